// The print preview and the layout designer on the smallest screen the counter has.

#include "MainWindowTest.h"
#include "report/Preview.h"
#include "report/designer/Designer.h"
#include "shell/reports/uRaporDizayn.h"
#include "support/Reports.h"
#include "vouchers/FisBooks.h"
#include "vouchers/uFisKayit.h"

#include <QScreen>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

namespace {

struct ToolWindowsInSight : WithFisBooks<MainWindowTest> {
    ToolWindowsInSight()
    {
        // The previews need the print layouts, and outOfSight() needs the screen that moveTo()
        // picks, so both are set up before a test starts.
        installLayouts();
        moveTo(QSize(1024, 768));
    }

    void moveTo(QSize size)
    {
        // Cleared first, so that a size no screen has ends in the error below instead of going on
        // with the screen from an earlier call.
        screen = nullptr;
        for (QScreen* each : QGuiApplication::screens()) {
            if (each->size() == size)
                screen = each;
        }
        if (!screen)
            throw Error("No such screen");
        // setGeometry() places the window without its frame, so the top is moved down to leave
        // room for the title bar.
        frmMain.setGeometry(screen->availableGeometry().adjusted(0, 30, 0, 0));
        user.settle();
    }

    /// Each command of the window's tool bars that is not on a button or box in sight: hidden in the overflow, cut off
    /// by the window's edge, or in a window that is not on the screen.
    QStringList outOfSight(QWidget* window) const
    {
        QStringList hidden;
        // The frame is measured too, so a title bar beyond the edge of the screen counts as out of
        // sight.
        if (!screen->availableGeometry().contains(window->frameGeometry()))
            hidden << "the window itself";
        for (const QToolBar* bar : window->findChildren<QToolBar*>()) {
            for (QAction* action : bar->actions()) {
                const QWidget* widget = bar->widgetForAction(action);
                if (action->isSeparator() || !action->isVisible())
                    continue;
                // The button's rectangle is converted to window coordinates and must lie wholly
                // inside. In a window 1024 wide, a button 30 wide that starts at 1000 ends at 1030
                // and is reported, even though Qt calls it visible.
                const bool seen = widget && widget->isVisible() &&
                                  window->rect().contains(QRect(widget->mapTo(window, QPoint()), widget->size()));
                // Uses the first name there is, so that a failure tells which command is missing
                // even when its action has no object name.
                if (!seen)
                    hidden << (!action->objectName().isEmpty() ? action->objectName()
                               : widget                        ? widget->objectName()
                                                               : action->text());
            }
        }
        return hidden;
    }

    /// A sale of 90 bracelets, one a line: three pages of A4.
    TfrmFisKayit* longVoucher()
    {
        // twoLines() supplies a complete voucher, and its lines are then replaced by 90 copies of
        // one line. It is saved first because the form opens it by ID.
        FisInput input = twoLines(FisTipi::Satis);
        input.lines.assign(90, line(FisTipi::Satis, seeded::stokBilezik));
        return showRecord<TfrmFisKayit>(&frmMain, Mode::Edit, save(input), FisTipi::Satis, cari);
    }

    // text() is used instead of value() because it includes the suffix with the page count, as in
    // "2 / 3".
    QString page() { return child<QSpinBox>(shown<report::Preview>(), "txtSayfa")->text(); }

    QScreen* screen = nullptr;
};

TEST_F(ToolWindowsInSight, EveryCommandOfThePreviewsAndTheDesignerIsInSight)
{
    // Each round closes what it opened, so that shown() finds the windows of the current size and
    // not those left from the round before.
    for (const QSize size : {QSize(1024, 768), QSize(1366, 768)}) {
        moveTo(size);
        const int where = size.width();
        user.click(&frmMain, "btnGunlukRapor");
        user.click(&frmMain, "barYazdir");
        EXPECT_THAT(outOfSight(shown<report::Preview>()), testing::IsEmpty()) << "daily report at " << where;
        user.screenshot(shown<report::Preview>(), QString("daily-report-preview-%1").arg(where));
        user.press("Esc");
        child<QWidget>(&frmMain, "frmGunlukRapor")->close();

        user.click(longVoucher(), "barFisOnizle");
        EXPECT_THAT(outOfSight(shown<report::Preview>()), testing::IsEmpty()) << "voucher at " << where;
        user.screenshot(shown<report::Preview>(), QString("voucher-preview-%1").arg(where));
        user.press("Esc");
        shown<TfrmFisKayit>()->close();

        user.click(&frmMain, "barRaporDizayn");
        user.click(shown<TfrmRaporDizayn>(), "btnFisKayitli");
        EXPECT_THAT(outOfSight(shown<report::Designer>()), testing::IsEmpty()) << "designer at " << where;
        user.screenshot(shown<report::Designer>(), QString("designer-%1").arg(where));
        user.click(shown<report::Designer>(), "barKapat");
        shown<TfrmRaporDizayn>()->close();
    }
}

TEST_F(ToolWindowsInSight, PageDownAndPageUpTurnThePages)
{
    user.click(longVoucher(), "barFisOnizle");
    auto* preview = shown<report::Preview>();
    // The steps build on one another from page 1. Repeating a key at either end must stay on that
    // page, neither wrapping round nor leaving the range.
    const std::pair<const char*, const char*> steps[] = {
        {"PgDown", "2 / 3"}, {"PgDown", "3 / 3"}, {"PgDown", "3 / 3"}, {"PgUp", "2 / 3"},
        {"PgUp", "1 / 3"},   {"PgUp", "1 / 3"},   {"End", "3 / 3"},    {"Home", "1 / 3"},
    };
    for (const auto& [key, expected] : steps) {
        user.press(key);
        EXPECT_EQ(page(), QString(expected)) << key;
    }
    // The keys are in the tips, where people look for them, as the keyboard names them.
    const std::pair<const char*, const char*> tips[] = {{"barSonrakiSayfa", "Sonraki Sayfa (PgDown)"},
                                                        {"barOncekiSayfa", "Önceki Sayfa (PgUp)"},
                                                        {"barIlkSayfa", "İlk Sayfa (Home)"},
                                                        {"barSonSayfa", "Son Sayfa (End)"}};
    for (const auto& [command, tip] : tips)
        EXPECT_EQ(child<QAction>(preview, command)->toolTip(), QString(tip));
}

TEST_F(ToolWindowsInSight, AWindowMadeTooNarrowShowsTheArrowOfItsOverflow)
{
    user.click(longVoucher(), "barFisOnizle");
    auto* preview = shown<report::Preview>();
    // At this width the commands can't all fit, so the tool bar has to move some of them into its
    // overflow.
    preview->resize(400, preview->height());
    user.settle();
    // This is the object name Qt itself gives to the extension button of a tool bar.
    auto* arrow = child<QToolButton>(preview, "qt_toolbar_ext_button");
    ASSERT_TRUE(arrow->isVisible());
    const QImage picture = arrow->grab().toImage();
    // Counts the pixels darker than 160 on the grey scale of 0 to 255. A button that is visible
    // but drawn without its arrow would pass the check above and fail this one.
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            drawn += qGray(picture.pixel(x, y)) < 160;
    }
    EXPECT_GT(drawn, 10) << arrow->width() << "×" << arrow->height();
    user.screenshot(preview, "narrow-preview");
}

TEST_F(ToolWindowsInSight, TheToolBarWrapsExactlyWhereItNoLongerFitsOneRow)
{
    // The wider screen is needed because the widest size tried below must still fit on it, or
    // outOfSight() would report the window itself.
    moveTo(QSize(1366, 768));
    user.click(&frmMain, "barRaporDizayn");
    user.click(shown<TfrmRaporDizayn>(), "btnFisKayitli");
    auto* designer = shown<report::Designer>();
    const auto parts = designer->findChildren<QToolBar*>();
    ASSERT_EQ(parts.size(), 2);
    // The preferred widths decide where the bar wraps. With parts of 700 and 500, one row needs
    // 1200: at 1200 both still share it, and at 1199 the second part moves down. The wider part,
    // 700 here, is the narrowest size at which each part still fits a row of its own.
    const int oneRow = parts[0]->sizeHint().width() + parts[1]->sizeHint().width();
    const int widerPart = std::max(parts[0]->sizeHint().width(), parts[1]->sizeHint().width());
    for (const int width : {oneRow + 2, oneRow + 1, oneRow, oneRow - 1, oneRow - 2, widerPart}) {
        designer->resize(width, designer->height());
        user.settle();
        // Confirms that the window really took the width, since a minimum size could hold it wider
        // and the checks below would then test something else.
        EXPECT_EQ(designer->width(), width);
        EXPECT_THAT(outOfSight(designer), testing::IsEmpty()) << width;
        // The break must follow the width in both directions, so a wrap that comes one pixel too
        // early fails just like one that comes too late.
        EXPECT_EQ(designer->toolBarBreak(parts[1]), width < oneRow) << width;
    }
}

} // namespace
