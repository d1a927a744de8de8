#include "MainWindowTest.h"
#include "ui/Form.h"
#include "ui/Pages.h"
#include "vouchers/FisBooks.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace {

/// The main window on a screen of 1024 × 768, where a form wider or taller than the screen scrolls.
struct FocusInSight : WithFisBooks<MainWindowTest> {
    FocusInSight()
    {
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen->size() == QSize(1024, 768))
                small = screen;
        }
        if (!small)
            throw Error("No screen of 1024 × 768");
        frmMain.setGeometry(small->availableGeometry().adjusted(0, 30, 0, 0));
        user.settle();
    }

    /// The scroll area that holds a form's panel.
    static QScrollArea* panelOf(const QWidget* form)
    {
        return static_cast<QScrollArea*>(child<QWidget>(form, "gbZemin")->parentWidget()->parentWidget());
    }

    /// Whatever the form's panel can show of the focused control, and of a grid's current cell, is on the screen and
    /// in the panel's viewport. Names the control and where it is when it is not.
    QString outOfSight() const
    {
        const QWidget* control = QApplication::focusWidget();
        if (!control)
            return "no focus";
        // A list that drops down is a window of its own.
        const QWidget* panel = control;
        while (panel && panel->objectName() != "gbZemin" && !panel->isWindow())
            panel = panel->parentWidget();
        if (panel->objectName() != "gbZemin")
            return {};
        const QWidget* viewport = panelOf(control->window())->viewport();
        const QRect seen = viewport->rect();
        const auto inSight = [&](const QRect& place) {
            const QRect shown = place & seen;
            return shown.width() == std::min(place.width(), seen.width()) &&
                   shown.height() == std::min(place.height(), seen.height());
        };
        QRect place(control->mapTo(viewport, QPoint()), control->size());
        bool shown = small->geometry().contains(QRect(viewport->mapToGlobal(QPoint()), viewport->size()));
        // A grid wider or taller than the view shows its current cell; neither the grid's own scrolling nor the
        // panel's may leave a part of the cell out.
        if (const auto* grid = qobject_cast<const QAbstractItemView*>(control);
            grid && grid->currentIndex().isValid()) {
            if (place.width() <= seen.width() && place.height() <= seen.height())
                shown = shown && inSight(place);
            const QRect cell = grid->visualRect(grid->currentIndex());
            const QRect inGrid = cell & grid->viewport()->rect();
            place = QRect(grid->viewport()->mapTo(viewport, cell.topLeft()), cell.size());
            shown = shown && inSight(place) && inGrid.width() == std::min(cell.width(), grid->viewport()->width()) &&
                    inGrid.height() == std::min(cell.height(), grid->viewport()->height());
        } else {
            shown = shown && inSight(place);
        }
        if (shown)
            return {};
        return QString("%1 at %2,%3 %4×%5 in %6×%7")
            .arg(control->objectName())
            .arg(place.x())
            .arg(place.y())
            .arg(place.width())
            .arg(place.height())
            .arg(seen.width())
            .arg(seen.height());
    }

    /// Walks the form's fields with the keys of the counter, back with ↑ and forwards with Enter, and names each
    /// control that the focus reached out of sight. Buttons take ↓ (Enter would press them) and a grid Tab (it keeps
    /// Enter and the arrows); where the key leaves the focus, or opens a list, ↓ and then Tab go on.
    QStringList walk(QWidget* form)
    {
        const auto moveOn = [&](const QWidget* before, const char* key) {
            if (form->focusWidget() != before)
                return;
            if (QApplication::activePopupWidget())
                user.press("Escape");
            user.press(key);
        };
        QStringList hidden;
        for (const bool forward : {false, true}) {
            const QWidget* start = form->focusWidget();
            for (int step = 0; step < 40; ++step) {
                const QWidget* before = form->focusWidget();
                const bool grid = qobject_cast<const QAbstractItemView*>(before);
                const bool button = qobject_cast<const QAbstractButton*>(before);
                if (forward) {
                    user.press(grid ? "Tab" : button ? "Down" : "Return");
                    moveOn(before, "Down");
                    moveOn(before, "Tab");
                } else {
                    user.press(grid ? "Backtab" : "Up");
                    moveOn(before, "Backtab");
                }
                if (QApplication::activePopupWidget())
                    user.press("Escape");
                if (const QString where = outOfSight(); !where.isEmpty())
                    hidden << where;
                if (form->focusWidget() == start || form->focusWidget() == before)
                    break;
            }
        }
        return hidden;
    }

    QScreen* small = nullptr;
};

TEST_F(FocusInSight, UpFromTheBarcodeBoxShowsCariSec)
{
    user.press("Shift+3");
    auto* form = shown<Form>();
    EXPECT_EQ(focusedName(), "txtBarKareKod");
    EXPECT_GT(panelOf(form)->widget()->width(), panelOf(form)->viewport()->width()) << "it no longer scrolls";
    user.press("Up");
    EXPECT_EQ(focusedName(), "btnCariSec");
    EXPECT_EQ(outOfSight(), "");
    user.screenshot(form, "cari-sec-in-sight");
}

TEST_F(FocusInSight, EveryFormThatMayScrollKeepsItsFocusInSight)
{
    // clang-format off
    for (const char* item : {
             "barYSatisFisKyt", "barYAlisFisKyt", "barYNakitSatisFisKyt", "barYNakitAlisFisKyt",
             "barYEmanetCikisKyt", "barYEmanetCikisIadeKyt", "barYEmanetGirisKyt", "barYEmanetGirisIadeKyt",
             "barKasaTahsilat", "barKasaOdeme", "barBnkHspGelenEFT", "barBnkHspGidenEFT", "barBnkHspKKTahsilat",
             "barBnkHspKKOdeme",
             "barKasaGiris", "barKasaCikis", "barBnkHspGiris", "barBnkHspCikis",
             "barCariVirman", "barKasaVirman", "barBnkHspVirman", "barKasadanHesabaVirman", "barHesaptanKasayaVirman",
             "barCariAcilisFisi", "barKasaAcilisFisi", "barBnkHspAcilisFisi", "barUrunGrupAcilisFisi",
             "barTanimKyt"}) {
        // clang-format on
        user.click(&frmMain, item);
        auto* form = shown<Form>();
        EXPECT_EQ(outOfSight(), "") << item;
        EXPECT_THAT(walk(form), testing::IsEmpty()) << item;
        // Each page that a tab shows, as a click on its tab brings it.
        for (Pages* pages : form->findChildren<Pages*>()) {
            for (int page = 1; page < pages->count() && pages->tabBar()->isVisible(); ++page) {
                if (!pages->isTabEnabled(page) || !pages->isTabVisible(page))
                    continue;
                pages->setCurrentIndex(page);
                user.settle();
                EXPECT_THAT(walk(form), testing::IsEmpty()) << item << " " << pages->tabText(page).toStdString();
            }
        }
        EXPECT_EQ(user.message(), "") << item;
        form->close();
        user.settle();
    }
}

TEST_F(FocusInSight, AScanIntoAButtonBringsTheBarcodeBoxBack)
{
    user.press("Shift+3");
    auto* form = shown<Form>();
    // Made narrow by the cashier, and scrolled to the account's button.
    form->resize(600, form->height());
    user.press("Up");
    QScrollBar* across = panelOf(form)->horizontalScrollBar();
    across->setValue(across->maximum());
    user.settle();
    ASSERT_EQ(focusedName(), "btnCariSec");
    ASSERT_EQ(outOfSight(), "");

    user.type("8691\n");
    EXPECT_EQ(child<Grid>(form, "grFisHrkt")->rowCount(), 1);
    EXPECT_EQ(focusedName(), "txtBarKareKod");
    EXPECT_EQ(outOfSight(), "");
    user.screenshot(form, "scan-in-sight");
}

TEST_F(FocusInSight, AStockPickedByADoubleClickShowsTheQuantityOfItsLine)
{
    user.press("Shift+3");
    auto* form = shown<Form>();
    form->resize(600, form->height());
    QScrollBar* across = panelOf(form)->horizontalScrollBar();
    across->setValue(across->maximum());
    user.press("F9");
    QWidget* picker = QApplication::activeWindow();
    auto* stock = child<Grid>(picker, "grStoklar");
    stock->finishLoading();
    const QRect first = stock->view()->visualRect(stock->view()->model()->index(0, 0));
    QTest::mouseDClick(picker->windowHandle(), Qt::LeftButton, {},
                       stock->view()->viewport()->mapTo(picker, first.center()));
    user.settle();
    EXPECT_EQ(child<Grid>(form, "grFisHrkt")->rowCount(), 1);
    EXPECT_EQ(focusedName(), "grFisHrktDBTableView1");
    EXPECT_EQ(outOfSight(), "");
}

TEST_F(FocusInSight, TheCurrentCellOfAGridStaysInSightAlongALine)
{
    user.press("Shift+3");
    auto* form = shown<Form>();
    user.type("8691\n");
    auto* lines = child<Grid>(form, "grFisHrkt");
    ASSERT_EQ(lines->rowCount(), 1);
    user.press("Down");
    ASSERT_EQ(focusedName(), "grFisHrktDBTableView1");
    ASSERT_EQ(outOfSight(), "");
    const std::string first = lines->currentField();

    // Each cell on the way along the line and back, as the arrow keys move to it.
    const auto along = [&](const char* key, const std::string& until) {
        QStringList hidden;
        for (int step = 0; step < 30 && lines->currentField() != until; ++step) {
            user.press(key);
            if (const QString where = outOfSight(); !where.isEmpty())
                hidden << QString::fromStdString(lines->currentField()) + ": " + where;
        }
        EXPECT_EQ(lines->currentField(), until) << key;
        return hidden;
    };
    // The panel scrolls alone; then, with "Stok Adı" widened by the user, the grid scrolls its own columns too.
    for (const bool widened : {false, true}) {
        if (widened) {
            lines->view()->horizontalHeader()->resizeSection(0, 500);
            user.settle();
            ASSERT_GT(lines->view()->horizontalScrollBar()->maximum(), 0);
        }
        EXPECT_THAT(along("Right", "KAZANCTUTAR"), testing::IsEmpty()) << widened;
        if (!widened)
            user.screenshot(form, "kar-tutari-in-sight");
        EXPECT_THAT(along("Left", first), testing::IsEmpty()) << widened;
        user.press("End");
        EXPECT_EQ(lines->currentField(), "KAZANCTUTAR") << widened;
        EXPECT_EQ(outOfSight(), "") << widened;
        user.press("Home");
        EXPECT_EQ(outOfSight(), "") << widened;
    }

    // A click on the cell that the view cuts off leaves the panel where the pointer saw it.
    lines->view()->horizontalHeader()->resizeSection(0, 170);
    QScrollBar* across = panelOf(form)->horizontalScrollBar();
    across->setValue(0);
    user.settle();
    const QWidget* viewport = panelOf(form)->viewport();
    const QPoint edge(viewport->width() - 3, lines->view()->viewport()->mapTo(viewport, QPoint(0, 10)).y());
    const QPoint point = viewport->mapTo(form, edge);
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, point);
    user.settle();
    QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, point);
    user.settle();
    EXPECT_EQ(lines->currentField(), "KAZANCTUTAR");
    EXPECT_EQ(across->value(), 0);
}

TEST_F(FocusInSight, AClickAtTheEdgeOfTheViewPressesTheButtonThere)
{
    user.press("Shift+3");
    auto* form = shown<Form>();
    auto* button = child<QPushButton>(form, "btnCariSec");
    const QWidget* viewport = panelOf(form)->viewport();
    // Close to the edge of the view, on the part of the button that is in sight; as the window system delivers it.
    const QPoint edge(viewport->width() - 3, button->mapTo(viewport, QPoint()).y() + 5);
    ASSERT_TRUE(button->rect().contains(button->mapFrom(viewport, edge)));
    ASSERT_GT(button->mapTo(viewport, QPoint(button->width(), 0)).x(), viewport->width()) << "in sight whole";
    const QPoint point = viewport->mapTo(form, edge);
    QTest::mousePress(form->windowHandle(), Qt::LeftButton, {}, point);
    user.settle();
    QTest::mouseRelease(form->windowHandle(), Qt::LeftButton, {}, point);
    user.settle();
    QWidget* picker = QApplication::activeWindow();
    ASSERT_EQ(picker ? picker->objectName() : "", "frmCariSec") << "the click was lost";
    picker->close();
}

} // namespace
