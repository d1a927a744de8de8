/*
 * Drives the report designer through its window, with clicks, keys and mouse drags, and judges it
 * by the layout file it saves or the text it previews. Two rows of data are bound to the report
 * before the window opens. Positions are written in a band's own coordinates and turned into
 * canvas pixels just before the mouse acts. The geometry checks save through the window's own
 * button and load the file again, so what is merely shown on the canvas cannot satisfy them. Each
 * open finds the window and its canvas afresh, and a layout has to be on disk before it.
 */
#include "report/designer/Designer.h"
#include "platform/ProgramFolder.h"
#include "report/LayoutFile.h"
#include "report/designer/Canvas.h"
#include "support/Reports.h"
#include "support/User.h"

#include <QComboBox>
#include <QDir>
#include <QTest>
#include <QTreeWidget>

using namespace report;

namespace {

class DesignerTest : public FormTest {
protected:
    DesignerTest()
    {
        report.bind("dbSatir",
                    RowSet::of({{{"AD", "YÜZÜK"}, {"TUTAR", 1250.5_d}}, {{"AD", "KÜPE"}, {"TUTAR", 20.25_d}}}));
    }

    void open()
    {
        Designer::open(&owner, report, "Deneme");
        designer = shown<Designer>();
        canvas = child<Canvas>(designer, "pnlSayfa");
    }

    /// A title with one text and a line along its lower edge, and an empty summary.
    void openSmallLayout()
    {
        // The line lies at y = 20, exactly the band's height, so that a test can see it follow the
        // lower edge when the band is resized.
        Band title{.height = 20, .items = {{.box = {10, 5, 40, 6}, .text = "Başlık"}}};
        title.items.push_back({.kind = Item::Kind::Line, .box = {0, 20, 60, 0}});
        saveLayout({.bands = {title, {.kind = Band::Kind::Summary}}}, report.layoutPath());
        open();
    }

    // The button's name ends in the number of the enum value, so reordering Band::Kind changes
    // which button is clicked.
    void addBand(Band::Kind kind) { user.click(designer, "barBant" + QString::number(int(kind))); }

    void addField(const QString& field, const QString& button)
    {
        // The fields sit below the top level of the tree, hence the recursive search; the exact
        // match keeps "AD" from finding a longer name.
        auto* list = child<QTreeWidget>(designer, "lstAlanlar");
        list->setCurrentItem(list->findItems(field, Qt::MatchExactly | Qt::MatchRecursive).value(0));
        user.click(designer, button);
    }

    void choose(const QString& editor, const QString& option)
    {
        // Qt emits activated only when a user picks an entry, not for setCurrentIndex, so the
        // signal is sent by hand. An option that is not in the list gives index -1.
        auto* box = child<QComboBox>(designer, editor);
        ASSERT_TRUE(box->isVisible());
        box->setCurrentIndex(box->findText(option));
        emit box->activated(box->currentIndex());
    }

    QPoint at(int band, double x, double y) const { return canvas->toCanvas(band, {x, y, 0, 0}).topLeft().toPoint(); }

    void drag(QPoint from, QPoint to)
    {
        // The stop half way gives the canvas a move before the final one, as a hand would.
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas, (from + to) / 2);
        QTest::mouseMove(canvas, to);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
    }

    /// Saves, and gives each band's height with the boxes of its items.
    QString savedGeometry()
    {
        // For the small layout this gives "20 10,5,40,6 0,20,60,0 | 10": the title's height and
        // two boxes, then the empty summary's height.
        user.click(designer, "barKaydet");
        QStringList bands;
        for (const Band& band : loadLayout(report.layoutPath()).bands) {
            bands << QString::number(band.height);
            for (const Item& item : band.items) {
                const QRectF& box = item.box;
                bands.last() += QString(" %1,%2,%3,%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
            }
        }
        return bands.join(" | ");
    }

    QWidget owner;
    Report report{"rpDeneme"};
    // Becomes null when the window is deleted, which is how the tests see that it has closed. The
    // canvas pointer beside it is a plain one and is valid only while the window lives.
    QPointer<Designer> designer;
    Canvas* canvas = nullptr;
};

TEST_F(DesignerTest, AListWithItsTotalIsBuiltFromNothing)
{
    open();
    user.screenshot(designer, "designer-empty");
    user.click(designer, "barMetin");
    user.type("Satış Listesi");
    addBand(Band::Kind::Data);
    addField("AD", "btnAlanEkle");
    addField("TUTAR", "btnAlanEkle");
    addBand(Band::Kind::Footer);
    addField("TUTAR", "btnToplamEkle");
    // The total that was just added is still selected, so the format, alignment, size and bold
    // settings go to it alone.
    choose("txtBicim", "1.234,50 ₺");
    choose("txtHiza", "Ortaya");
    user.fill(designer, "txtPunto", "14");
    user.click(designer, "chkKalin");
    user.click(designer, "barSayfa");
    choose("txtKagit", "A5 Yatay");

    user.click(designer, "barOnizle");
    // 1250.5 + 20.25 = 1270.75. Only the total carries the ₺ sign, and the preview shows the
    // layout before any file exists.
    EXPECT_EQ(previewText(), "Satış Listesi\nYÜZÜK 1.250,50\nKÜPE 20,25\n1.270,75 ₺\n\f");
    EXPECT_FALSE(QFile::exists(report.layoutPath()));

    user.click(designer, "barKaydet");
    const Layout saved = loadLayout(report.layoutPath());
    const Item& total = saved.bands.at(2).items.at(0);
    EXPECT_EQ(saved.paper, QSizeF(210, 148));
    EXPECT_TRUE(total.bold && total.size == 14 && total.align == Item::Align::Centre);
}

TEST_F(DesignerTest, EachGestureIsOneStepThatCanBeUndone)
{
    openSmallLayout();
    // The frame is drawn from right to left and ends at 29.9, just short of the line at 30. Both
    // the line and the pasted box, which it covers in part, are expected to go.
    const auto lassoAndDelete = [&] {
        drag(at(0, 100, 2), at(0, 30, 29.9));
        user.press("Del");
    };
    // Each step starts from what the one before left. The box at 10,5 moves by 15,2 to 25,7; its
    // corner at 65,13 is pulled by 10,2; two key presses shift it by 1 and count as one step; a
    // drag that would reach -34 stops at 0. A5 upright narrows x and width by 128 / 190, the paper
    // widths 148 and 210 less 20 each, so 50 becomes 33.6842.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[&] { drag(at(0, 20, 8), at(0, 35, 10)); }, "20 25,7,40,6 0,20,60,0 | 10"},
        {[&] { drag(at(0, 65, 13), at(0, 75, 15)); }, "20 25,7,50,8 0,20,60,0 | 10"},
        {[&] { user.press("Left"), user.press("Left"); }, "20 24,7,50,8 0,20,60,0 | 10"},
        {[&] { drag(at(0, 60, 9), at(0, 2, 9)); }, "20 0,7,50,8 0,20,60,0 | 10"},
        {[&] { drag(at(0, 150, 21), at(0, 150, 31)); }, "30 0,7,50,8 0,30,60,0 | 10"},
        {[&] { drag(at(0, 10, 9), at(1, 20, 3)); }, "30 0,30,60,0 | 10 10,1,50,8"},
        {[&] {
             // The click on an empty spot of the first band makes the paste land there, with the
             // box it was copied with.
             user.press("Ctrl+C"), QTest::mouseClick(canvas, Qt::LeftButton, {}, at(0, 150, 5)), user.press("Ctrl+V");
         },
         "30 0,30,60,0 10,1,50,8 | 10 10,1,50,8"},
        {lassoAndDelete, "30 | 10 10,1,50,8"},
        {[&] { user.click(designer, "barBantAsagi"); }, "10 10,1,50,8 | 30"},
        {[&] { user.press("Del"); }, "10 10,1,50,8"},
        {[&] { choose("txtKagit", "A5 Dikey"); }, "10 6.73684,1,33.6842,8"},
    };
    QStringList history{savedGeometry()};
    for (const auto& [gesture, expected] : steps) {
        gesture();
        ASSERT_EQ(savedGeometry(), expected);
        history << expected;
    }
    // The last entry is the present state, so the first undo must lead to the one before it. The
    // signed index lets the loop end after step 0.
    for (qsizetype step = history.size() - 2; step >= 0; --step) {
        user.press("Ctrl+Z");
        ASSERT_EQ(savedGeometry(), history[step]);
    }
    user.press("Ctrl+Y");
    EXPECT_EQ(savedGeometry(), history[1]);
}

TEST_F(DesignerTest, UnsavedChangesAreAskedAboutAndAFailedSaveKeepsBothFileAndWindow)
{
    const QString question = "Tasarımdaki değişiklikler kaydedilsin mi?";
    const auto retitle = [&](const QString& text) {
        // The point 20,8 lies inside the title text, whose box spans 10 to 50 and 5 to 11.
        QTest::mouseClick(canvas, Qt::LeftButton, {}, at(0, 20, 8));
        user.fill(designer, "txtMetin", text);
        user.click(designer, "barKapat");
    };
    const auto savedTitle = [&] { return loadLayout(report.layoutPath()).bands[0].items[0].text; };

    openSmallLayout();
    user.answerNo();
    retitle("Vazgeçilen");
    EXPECT_EQ(user.message(), question);
    EXPECT_FALSE(designer);

    open();
    retitle("[dbSatir.YOK]");
    // The question is answered with yes this time; the save then refuses the unknown field, so the
    // window stays and the file keeps its title.
    EXPECT_EQ(user.message(), question + " / Rapor tasarımında bilinmeyen alan: [dbSatir.YOK]");
    ASSERT_TRUE(designer);
    EXPECT_EQ(savedTitle(), "Başlık");

    const QString aside = ProgramYolu() + "aside.fr3";
    // A folder standing at the layout's path makes the save fail while the text itself is valid.
    ASSERT_TRUE(QFile::rename(report.layoutPath(), aside) && QDir().mkdir(report.layoutPath()));
    retitle("Yeni");
    EXPECT_TRUE(user.message().contains("Rapor dosyası kaydedilemedi"));
    ASSERT_TRUE(designer);

    // With the path free again, the same window still holds the new title, and closing it saves
    // that.
    QDir().rmdir(report.layoutPath());
    user.click(designer, "barKapat");
    EXPECT_EQ(user.message(), question);
    EXPECT_EQ(savedTitle(), "Yeni");

    open();
    user.click(designer, "barKapat");
    EXPECT_FALSE(designer);
}

} // namespace
