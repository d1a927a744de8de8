/*
 * Works the side panel of the main window, whose pages hold prices, vouchers and notes. The
 * constructor opens the panel, so a later click on btnPanel closes it or opens it again. Data
 * reaches the grids in two ways: a page reads when it comes to the front, and a write announced
 * through dm.write() refreshes the page being shown. The tests set up rows, turn to a page and
 * compare the grid's texts.
 */
#include "MainWindowTest.h"
#include "masterdata/stok/uStokUrunKayit.h"
#include "shell/notes/uNotKayit.h"

namespace {

// The values are page positions in pcPanelMain, so their order has to follow that of the pages.
enum Tab { Fiyatlar, Fisler, Notlar };

struct SidePanel : MainWindowTest {
    SidePanel() { user.click(&frmMain, "btnPanel"); }

    Pages* pages() { return child<Pages>(&frmMain, "pcPanelMain"); }
    // The grids go when the panel closes, so a pointer from here must not be kept across that.
    Grid* grid(const char* name) { return child<Grid>(&frmMain, name); }

    void addVoucher(const QString& code, FisTipi type, QDate due, bool binned = false)
    {
        // Announces the change, which execute() leaves undone; the open list of vouchers is
        // expected to follow without a click.
        dm.write(Changed::Fis, [&](Transaction& tx) {
            tx.insert("TBLFIS", {{"DONEMID", 1},
                                 {"KOD", code},
                                 {"FISTIPIID", type},
                                 {"FISDURUMID", FisDurum::Acik},
                                 {"GCKODID", GCKod::Cikis},
                                 {"VADESI", due},
                                 {"VADEDRMID", due.isValid()},
                                 {"SILINDIID", binned}});
        });
    }
};

TEST_F(SidePanel, OpensOnThePricesOfTheActiveGroupsWhichCanBeChanged)
{
    // Leaves the notes in front before the panel is closed, so that reopening can show that it
    // starts with the prices again.
    pages()->setCurrentIndex(Notlar);
    EXPECT_EQ(frmMain.action("btnPanel")->text(), "Panel Kapat");
    user.click(&frmMain, "barSagPanoAcKapa");
    EXPECT_EQ(frmMain.action("barSagPanoAcKapa")->text(), "Sağ Pano Aç");
    EXPECT_FALSE(frmMain.findChild<Grid*>());

    // Changed while the panel is closed, so the reopened grid reads it afresh. Group 1 is passive
    // now, which leaves "22 AYAR" in the first row.
    execute("UPDATE TBLSTOKURUN SET AKTIFPASIFID = 0 WHERE ID = 1");
    user.click(&frmMain, "btnPanel");
    EXPECT_EQ(pages()->currentIndex(), Fiyatlar);
    EXPECT_FALSE(child<QWidget>(&frmMain, "lcFiyatGuncelleme")->isVisible());
    Grid* prices = grid("grStokUrunFiyat");
    EXPECT_EQ(prices->text(0, "URUNGRUPADI"), "22 AYAR");

    // Emitting the signal stands for opening the row by hand.
    emit prices->activated();
    auto* form = shown<TfrmStokUrunKayit>();
    EXPECT_TRUE(child<QLineEdit>(form, "txtUrunGrupAdi")->isReadOnly());
    user.fill(form, "txtSatisFiyati", "3850,5");
    user.press("F2");
    // "3850,5" is typed with a decimal comma and shown with two decimals. The buying price was not
    // entered, and its cell stays blank.
    EXPECT_EQ(prices->text(0, "ALISFIYATI") + "|" + prices->text(0, "SATISFIYATI"), "|3.850,50 ₺");
    user.screenshot(&frmMain, "panel-prices");
}

TEST_F(SidePanel, ANewPriceLeavesTheActiveFlagsOfTheGroupAndItsItemsAlone)
{
    // The quarter coin has been sold, and its item put aside.
    execute("UPDATE TBLSTOK SET AKTIFPASIFID = 0 WHERE ID = 3");
    Grid* prices = grid("grStokUrunFiyat");
    // Chosen by id, so the test does not depend on the row the group stands in.
    prices->setCurrentId(seeded::urunCeyrek);
    emit prices->activated();
    auto* form = shown<TfrmStokUrunKayit>();
    user.fill(form, "txtSatisFiyati", "6800");
    user.press("F2");
    EXPECT_EQ(user.notice(), "Güncellendi...");
    // The price is saved while the group is active and its item is not. Had the save passed the
    // group's flag down, the last figure would be 1.
    EXPECT_EQ(rows("SELECT u.SATISFIYATI, u.AKTIFPASIFID, s.AKTIFPASIFID FROM TBLSTOK s "
                   "JOIN TBLSTOKURUN u ON u.ID = s.URUNID WHERE s.ID = 3"),
              QStringList{"6800|1|0"});
}

TEST_F(SidePanel, ListsVouchersByDueDateAndReadsThemOnlyWhileInFront)
{
    // Of these four only FK3 belongs in the list: the others are deleted, an opening entry and one
    // without a due date.
    addVoucher("FK3", FisTipi::Satis, {2026, 3, 1});
    addVoucher("binned", FisTipi::Alis, {2026, 1, 1}, true);
    addVoucher("opening", FisTipi::StokAcilis, {2026, 1, 1});
    addVoucher("not due", FisTipi::Satis, {});
    // The grid has no rows yet although the writes were announced, because its page is not in
    // front.
    EXPECT_EQ(grid("grFisMain")->rowCount(), 0);

    pages()->setCurrentIndex(Fisler);
    EXPECT_EQ(columnTexts(grid("grFisMain"), "FISTIPI"), QStringList({"Satış Fişi"}));
    // Entered later but due a month earlier, so it has to come before FK3.
    addVoucher("FK2", FisTipi::EmanetCikis, {2026, 2, 1});
    EXPECT_EQ(columnTexts(grid("grFisMain"), "KOD"), QStringList({"FK2", "FK3"}));
    // Nobody is to be chased for a sale that was deleted.
    dm.write(Changed::Fis, [&](Transaction& tx) { tx.execute({"UPDATE TBLFIS SET SILINDIID = 1 WHERE KOD = 'FK3'"}); });
    EXPECT_EQ(columnTexts(grid("grFisMain"), "KOD"), QStringList({"FK2"}));
    user.screenshot(&frmMain, "panel-vouchers");
}

TEST_F(SidePanel, ItsNoteButtonsWorkOnTheActiveNotes)
{
    pages()->setCurrentIndex(Notlar);
    // Without a note there is no row to edit, and the button must open nothing.
    user.click(&frmMain, "bntNotDuzenle");
    EXPECT_FALSE(findShown<TfrmNotKayit>());
    insert("TBLNOTLAR", {{"BASNOTU", "Kapandı"}, {"AKTIFPASIFID", 0}});
    insert("TBLNOTLAR", {{"UNVANSIRKET", "AYŞE YILDIZ"}, {"BASNOTU", "Kolye tamiri"}, {"VADESI", QDate(2026, 1, 1)}});

    user.click(&frmMain, "btnYeniNot");
    user.fill(shown<TfrmNotKayit>(), "txtBaslangicNotu", "Alyans siparişi");
    user.fill(shown<TfrmNotKayit>(), "txtVadeTarih", "1.2.2026");
    user.press("F2");
    shown<TfrmNotKayit>()->close();
    // The passive note is absent. Of the other two the later one comes first, the reverse of the
    // vouchers' order.
    EXPECT_EQ(columnTexts(grid("grNotMain"), "BASNOTU"), QStringList({"Alyans siparişi", "Kolye tamiri"}));
    user.screenshot(&frmMain, "panel-notes");

    // Acts on "Alyans siparişi", as the remaining row shows.
    user.click(&frmMain, "btnNotSil");
    user.click(shown<TfrmNotKayit>(), "barKayitSil");
    EXPECT_EQ(user.message(), "KAYIT SİLİNECEKTİR. SİLİNSİN Mİ?");
    EXPECT_EQ(columnTexts(grid("grNotMain"), "BASNOTU"), QStringList{"Kolye tamiri"});

    // A note that is being edited outlives the panel.
    user.click(&frmMain, "bntNotDuzenle");
    user.click(&frmMain, "btnPanel");
    EXPECT_EQ(shown<TfrmNotKayit>()->windowTitle(), "NOT KAYIT - DÜZENLE");
}

TEST_F(SidePanel, VouchersAndNotesTakeTheRightToRead)
{
    const QString refusal = "Kayıt OKUMA Yetkisine Sahip Değilsiniz..,Kayıt Okuma";
    // Withdrawn while the panel is open, so the right is examined at each change of page and not
    // just on opening.
    dm.login.YetkiOku = false;
    for (const Tab tab : {Fisler, Notlar}) {
        pages()->setCurrentIndex(tab);
        EXPECT_EQ(user.message(), refusal);
        // A refused page must not stay in front; the panel falls back to the prices.
        EXPECT_EQ(pages()->currentIndex(), Fiyatlar);
        EXPECT_TRUE(grid("grStokUrunFiyat")->isVisible());
    }
    user.click(&frmMain, "barNotlar");
    EXPECT_EQ(user.message(), refusal);
}

} // namespace
