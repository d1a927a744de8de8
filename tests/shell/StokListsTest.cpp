/*
 * Checks the item and product group lists of the main window together with the statements,
 * movements and pickers opened from them. The tests share one small set of vouchers, written
 * straight to the database before a page is opened, and then work by keyboard and compare voucher
 * codes in display order. Statements run from the newest voucher to the oldest, and deleted lines
 * must not appear in them. Some tests write while a page is open, to tell apart what F5 reads and
 * what an announced change refreshes by itself.
 */
#include "VoucherRowsTest.h"
#include "masterdata/stok/uStokList.h"
#include "masterdata/stok/uStokSec.h"

namespace {

struct StokLists : VoucherRowsTest {
    /// "Giriş", "Çıkış", "Kalan" and "Has Kalan" of one row.
    QString figures(const QString& name, int id)
    {
        // The row is found by record ID, so the sort order of the grid doesn't matter. A blank
        // cell leaves nothing between its bars, as in "300,00||300,00|".
        grid(name)->setCurrentId(id);
        QStringList cells;
        for (const char* field : {"GIRIS", "CIKIS", "KALAN", "HASKALAN"})
            cells << grid(name)->text(grid(name)->currentRow(), field);
        return cells.join(u'|');
    }

    // The number after the type is the voucher's age in days, so newest first gives sale,
    // purchase, coin, opening. The sale and the purchase share a day and are ordered by their
    // time. The binned line is there to be left out of each list.
    void addLines()
    {
        addFis("opening", FisTipi::StokAcilis, 9, "08:00", {}, {{"TOPMIKTAR", 100}});
        addFis("sale", FisTipi::NakitSatis, 1, "16:00", {}, {{"ISCILIK", 0.5_d}, {"ISKORAN", 6}});
        addFis("purchase", FisTipi::Alis, 1, "09:00", {}, {{"ISCILIK", 0.25_d}});
        addFis("binned", FisTipi::Alis, 0, "09:00", {}, binned);
        addFis("coin", FisTipi::Satis, 2, "09:00", {}, ceyrek);
    }
};

TEST_F(StokLists, ShowTheCounterInUseAndTheFineGold)
{
    // Fine gold is the remaining weight times the purity: 1000 g × 0.916 = 916.00 for the
    // bracelet, and -10 pieces × 1.75 g × 0.916 = -16.03 for the quarter coin. The dollar has no
    // fine gold, so its cell stays blank. The last case has both counters filled and shows
    // neither, but still gets 10 g × 0.916 = 9.16.
    const struct {
        int stok, urun;
        const char* counters;
        const char* shown;
    } cases[] = {
        {seeded::stokBilezik, seeded::urun22Ayar, "GRAMGIRIS = 1500, GRAMCIKIS = 500, GRAMKALAN = 1000",
         "1.500,00|500,00|1.000,00|916,00"},
        {seeded::stokCeyrek, seeded::urunCeyrek, "ADETCIKIS = 10, ADETKALAN = -10", "|10,00|-10,00|-16,03"},
        {seeded::stokDolar, seeded::urunDolar, "ADETGIRIS = 300, ADETKALAN = 300", "300,00||300,00|"},
        {7, 11, "GRAMGIRIS = 10, GRAMKALAN = 10, ADETGIRIS = 1, ADETKALAN = 1", "|||9,16"},
    };
    // Items and product groups keep their own counters, so both tables get the same figures. This
    // happens before the pages are opened, because execute() announces no change to them.
    for (const auto& c : cases) {
        execute(QString("UPDATE TBLSTOK SET %1 WHERE ID = %2").arg(c.counters).arg(c.stok));
        execute(QString("UPDATE TBLSTOKURUN SET %1 WHERE ID = %2").arg(c.counters).arg(c.urun));
    }
    user.press("Ctrl+4");
    user.press("Ctrl+5");
    for (const auto& c : cases) {
        EXPECT_EQ(figures("grStoklar", c.stok), c.shown);
        EXPECT_EQ(figures("grSUrunList", c.urun), c.shown);
    }
    // 916.00 - 16.03 + 9.16 = 909.13, so the blank cell of the dollar adds nothing.
    EXPECT_EQ(grid("grStoklar")->total("HASKALAN"), 909.13_d);
    EXPECT_EQ(grid("grSUrunList")->total("HASKALAN"), 909.13_d);
}

TEST_F(StokLists, TheStatementStartsWithTheCurrentRowAndFollowsItsPicker)
{
    addLines();
    user.press("Ctrl+4");
    user.press("Return");
    EXPECT_EQ(codes("grStokEkstre"), "sale purchase opening");
    EXPECT_EQ(columnTexts(grid("grStokEkstre"), "ALISISCILIK"), QStringList({"", "0,25", ""}));
    EXPECT_EQ(columnTexts(grid("grStokEkstre"), "SATISISCILIK"), QStringList({"0,50", "", ""}));
    // The total of this column is an average and not a sum: 6 on the sale over three rows gives 2.
    EXPECT_EQ(grid("grStokEkstre")->total("ISKORAN"), Decimal(2));

    // The statement follows the picker's current row while the picker is still open, and Esc keeps
    // that choice instead of going back to the earlier item.
    user.press("F9");
    user.type("çeyrek");
    user.press("Down");
    EXPECT_EQ(codes("grStokEkstre"), "coin");
    user.screenshot(shown<TfrmStokSec>(), "stok-sec");
    user.press("Esc");
    EXPECT_EQ(shown<TfrmStokList>()->preselectedId(), seeded::stokCeyrek);
    // Enter inside the statement brings back the lines of the item it started with.
    grid("grStokEkstre")->setFocus();
    user.type("\n");
    EXPECT_EQ(codes("grStokEkstre"), "sale purchase opening");

    user.press("Ctrl+5");
    user.press("Down");
    user.press("Return");
    EXPECT_EQ(codes("grUrunEkstre"), "sale purchase opening");
    user.click(&frmMain, "btnStokUrunSec");
    // Here the newline takes the found group and closes the picker, unlike the Esc above.
    user.type("çeyrek\n");
    EXPECT_FALSE(findShown<TfrmStokUrunSec>());
    EXPECT_EQ(codes("grUrunEkstre"), "coin");
}

TEST_F(StokLists, TheProductGroupStatementIsReadAgainByF5AndAfterEveryCommit)
{
    addLines();
    user.press("Ctrl+5");
    user.press("Down");
    user.press("Return");
    EXPECT_EQ(codes("grUrunEkstre"), "sale purchase opening");
    // Written by another station, which announces nothing here.
    addFis("evening", FisTipi::NakitSatis, 0, "23:00");
    user.press("F5");
    EXPECT_EQ(codes("grUrunEkstre"), "evening sale purchase opening");
    // Naming the kind of change makes the open statement read its rows again without F5. The line
    // marked as deleted then takes its sale out of the list.
    dm.write(Changed::Fis, [](Transaction& tx) {
        tx.execute({"UPDATE TBLFISHRKT SET SILINDIID = 1 WHERE FISID = (SELECT ID FROM TBLFIS WHERE KOD = 'sale')"});
    });
    user.settle();
    EXPECT_EQ(codes("grUrunEkstre"), "evening purchase opening");
}

TEST_F(StokLists, EveryPickerShowsItsFindBoxProminentlyWithTheKeyboardInIt)
{
    addCari("ALİ");
    const struct {
        const char* list;
        const char* picker;
        const char* findBox;
    } pickers[] = {
        {"Ctrl+4", "F9", "grSecBul"},
        {"Ctrl+5", "F9", "grSecBul"},
        {"Ctrl+1", "F11", "grCariBul"},
    };
    for (const auto& p : pickers) {
        user.press(p.list);
        user.press("Return");
        user.press(p.picker);
        QWidget* picker = QApplication::activeWindow();
        // This has to stop the test, because without a picker the find box would be searched for
        // in the main window.
        ASSERT_NE(picker, &frmMain) << p.list;
        EXPECT_EQ(focusedName(), p.findBox) << p.list;
        auto* findBox = child<QLineEdit>(picker, p.findBox);
        EXPECT_TRUE(findBox->font().bold()) << p.list;
        const QImage drawn = findBox->grab().toImage();
        // The pixel lies 8 from the right edge at half height, where an empty box shows its plain
        // background and neither border nor cursor.
        EXPECT_EQ(drawn.pixelColor(drawn.width() - 8, drawn.height() / 2), QColor(0xff, 0xff, 0xe1)) << p.list;
        user.screenshot(picker, picker->objectName());
        user.press("Esc");
    }
}

TEST_F(StokLists, ALongStatementHasTheSameRowsAndOrderAsAShortOne)
{
    addLines();
    // The triple cross join makes as many lines as the cube of the number of product groups. All
    // of them are marked as deleted, so the table becomes long while the statement must stay the
    // same.
    execute("INSERT INTO TBLFISHRKT (FISID, URUNID, STOKID, HESAPBIRIMID, GCKODID, URUNTIPIID, SILINDIID) "
            "SELECT 4, 2, 1, 1, 1, 1, 1 FROM TBLSTOKURUN a, TBLSTOKURUN b, TBLSTOKURUN c");
    user.press("Ctrl+4");
    user.press("Return");
    EXPECT_EQ(codes("grStokEkstre"), "sale purchase opening");
}

TEST_F(StokLists, APassiveItemHasItsStatementAndAnEmptyListAnEmptyOne)
{
    addLines();
    user.press("Ctrl+4");
    // The second tab lists the passive items. There are none yet, so there is no current row and
    // the statement is empty.
    child<QTabBar>(&frmMain, "cxTabControl1")->setCurrentIndex(1);
    showPage("pcStok", "tsStokEkstre");
    EXPECT_EQ(codes("grStokEkstre"), "");

    // The item changes behind the window's back, and going back to the list page is enough for it
    // to turn up under the passive tab.
    execute("UPDATE TBLSTOK SET AKTIFPASIFID = 0 WHERE ID = 3");
    showPage("pcStok", "tsStokList");
    user.press("Return");
    EXPECT_EQ(child<QLineEdit>(&frmMain, "txtSecilenStok")->text(), "ÇEYREK ALTIN");
    EXPECT_EQ(codes("grStokEkstre"), "coin");
}

TEST_F(StokLists, TheMovementsAreNarrowedToTheCurrentProductGroup)
{
    addLines();
    user.press("Ctrl+4");
    showPage("pcStok", "tsStokHrkt");
    // Without the filter the movements of all items are listed, the coin's among them, and no item
    // counts as chosen.
    EXPECT_EQ(codes("grStokHrkt"), "sale purchase coin opening");
    EXPECT_EQ(shown<TfrmStokList>()->preselectedId(), 0);
    // The check box ties the movements to the current row of the group grid, and Down moves that
    // row to the group whose lines are expected below.
    user.click(&frmMain, "chkHesapFilterSH");
    user.press("Down");
    user.press("F5");
    EXPECT_EQ(codes("grStokHrkt"), "sale purchase opening");
    // The edit command opens nothing from the movements page, so the main window stays the active
    // one. On the page of opening vouchers, at the end of this test, the same command opens the
    // voucher.
    user.click(&frmMain, "barDuzenle");
    EXPECT_EQ(QApplication::activeWindow(), &frmMain);

    // The announced change reloads the groups. The current row has to survive this, or the filter
    // would jump to another group and show other lines.
    dm.write(Changed::StokUrun, [](Transaction& tx) {
        tx.update("TBLSTOKURUN", seeded::urun22Ayar, {{"URUNGRUPADI", "916"}});
    });
    auto* groups = child<Grid>(shown<TfrmStokList>(), "grStokUrun");
    EXPECT_EQ(groups->text(groups->currentRow(), "URUNGRUPADI"), "916");
    EXPECT_EQ(codes("grStokHrkt"), "sale purchase opening");

    showPage("pcStok", "tsStokAcilisFisleri");
    EXPECT_EQ(codes("grStokAcilis"), "opening");
    EXPECT_EQ(grid("grStokAcilis")->total("TOPMIKTAR"), Decimal(100));
    user.click(&frmMain, "barDuzenle");
    EXPECT_EQ(QApplication::activeWindow()->windowTitle(), "STOK AÇILIŞ KAYIT - DÜZENLE");
}

} // namespace
