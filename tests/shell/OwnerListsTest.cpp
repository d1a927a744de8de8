/*
 * Checks the lists of accounts, cash desks and bank accounts, which share one form type and differ
 * by their ledger. Tests post movements straight into a ledger, open a list from the menu and
 * compare the grids with the expected text. Opening sets the list that the other helpers work on,
 * so it has to come before them. Binned movements leave the balance and the statement but stay in
 * the database, which several tests rely on.
 */
#include "MainWindowTest.h"
#include "data/Posting.h"
#include "masterdata/cari/uCariList.h"
#include "masterdata/cari/uCariSec.h"
#include "masterdata/money/uBankaHspList.h"
#include "masterdata/money/uKasaList.h"
#include "operations/giriscikis/uGirisCikisIslem.h"
#include "support/Reports.h"
#include "ui/RecordForm.h"

using testing::HasSubstr;
using testing::Not;

namespace {

using namespace seeded;

struct OwnerLists : MainWindowTest {
    /// A positive amount raises the balance.
    int post(const Ledger& ledger, int ownerId, int urunId, Decimal amount, int day = 10, const Record& more = {})
    {
        // Gold of 22 carats is posted by weight, the other products by piece.
        const HesapBirim unit = urunId == urun22Ayar ? HesapBirim::Gram : HesapBirim::Adet;
        int id = 0;
        dm.write(ledger.changed, [&](Transaction& tx) {
            // The amount is stored without its sign, in the plus or the minus column: -10.13 goes
            // to the minus column as 10.13. The hour falls as the day rises, with 20:00 on day 10,
            // 19:00 on day 11 and 18:00 on day 12, so sorting by time without the date would show
            // up as a wrong order.
            const Record movement{{ledger.ownerColumn, ownerId},
                                  {ledger.balanceColumn, balanceRow(tx, ledger, ownerId, urunId, unit)},
                                  {"URUNID", urunId},
                                  {"HESAPBIRIMID", unit},
                                  {"ISLEMTIPIID", IslemTipi::CariBorc},
                                  {"TARIH", QDate(2026, 3, day)},
                                  {"SAAT", QTime(20 - day % 10, 0)},
                                  {amount > 0 ? ledger.plusAmount : ledger.minusAmount, amount.abs()}};
            // The fields in `more` are laid over the defaults, so a test can give another kind of
            // movement.
            id = insertMovement(tx, ledger, movement.with(more));
        });
        return id;
    }

    void bin(const Ledger& ledger, int id)
    {
        dm.write(ledger.changed, [&](Transaction& tx) { binMovement(tx, ledger, id); });
    }

    void open(const char* menuItem)
    {
        user.click(&frmMain, menuItem);
        list = shown<LedgerListForm>();
    }

    void goTo(const char* page) { list->findChild<Pages*>()->setCurrentWidget(child<QWidget>(list, page)); }
    Grid* grid(const char* name) { return child<Grid>(list, name); }

    /// The rows as they are shown, these fields joined by "|".
    QStringList table(const char* name, const std::vector<const char*>& fields)
    {
        Grid* shown = grid(name);
        // Rows arrive bit by bit; without waiting for them, rowCount() would cover just a part.
        shown->finishLoading();
        QStringList rows;
        for (int row = 0; row < shown->rowCount(); ++row) {
            QStringList cells;
            for (const char* field : fields)
                cells << shown->text(row, field);
            rows << cells.join('|');
        }
        return rows;
    }

    void pressDeleteButton(const char* name)
    {
        // The column has to be visible before it can hold the current cell. Space then presses the
        // button in the current row.
        grid(name)->setColumnVisible("Sil", true);
        grid(name)->setCurrentField("Sil");
        grid(name)->setFocus();
        user.type(" ");
    }

    const int ali = addCari("ALİ"), veli = addCari("VELİ"), can = addCari("CAN");
    LedgerListForm* list = nullptr;
};

TEST_F(OwnerLists, EveryStatementRunsByDateAndEndsOnTheStoredBalance)
{
    const struct {
        const Ledger& ledger;
        const char *menuItem, *balanceRows, *lines;
    } lists[] = {{ledgers::cari, "barCariList", "grCariUrun", "grCUEkstre"},
                 {ledgers::kasa, "barKasaList", "grKasaUrun", "grKUEkstre"},
                 {ledgers::bnkHsp, "barBankaHspList", "grBnkHspUrun", "grBnkHspEkstre"}};
    for (const auto& [ledger, menuItem, balanceRows, lines] : lists) {
        SCOPED_TRACE(menuItem);
        const QString plus = ledger.plusSign, minus = ledger.minusSign;
        post(ledger, 1, urunLira, 500);
        post(ledger, 1, urun22Ayar, 10.125_d);
        // Posted by mistake on purpose: binning it later must take its 99 out of the balance
        // again.
        const int mistake = post(ledger, 1, urun22Ayar, 99);
        post(ledger, 1, urun22Ayar, 10.125_d);
        open(menuItem);
        user.type("\n");
        EXPECT_EQ(table(lines, {ledger.balance}), QStringList{"500,00"});
        grid(balanceRows)->setCurrentRow(1);

        bin(ledger, mistake);
        // Entered last but dated a day earlier, so it has to come first in the statement. Each
        // 10.125 counts as 10.13, so the balance runs -10.13, 0 and 10.13; adding the unrounded
        // amounts would end on 10.12.
        post(ledger, 1, urun22Ayar, -10.13_d, 9);
        EXPECT_EQ(table(lines, {ledger.plusAmount, ledger.minusAmount, ledger.balance, "BKYDURUM"}),
                  QStringList({"|10,13|-10,13|" + minus, "10,13|||", "10,13||10,13|" + plus}));
        const Record stored = grid(balanceRows)->current().value();
        EXPECT_EQ(stored[ledger.balance], 10.13_d);
        // The total kept with the balance row must agree with the sum of the lines on display.
        EXPECT_EQ(stored[ledger.plusTotal], grid(lines)->total(ledger.plusAmount));
    }
}

TEST_F(OwnerLists, BalancesAreFilteredAndTotalled)
{
    execute("UPDATE TBLSTOKURUN SET ALISFIYATI = 100, SATISFIYATI = 110");
    post(ledgers::cari, ali, urun22Ayar, 30.3_d);
    post(ledgers::cari, ali, urunCeyrek, -4);
    post(ledgers::cari, veli, urun22Ayar, -10.1_d);
    // The binned movement leaves a balance row of zero, which is listed with empty cells. CAN has
    // no balance row at all and is listed too.
    bin(ledgers::cari, post(ledgers::cari, veli, urunLira, 1));
    open("barCariList");
    goTo("tsCariBakiye");
    const auto balances = [&] { return table("grCariBky", {"UNVANSIRKET", "POZITIFBAKIYE", "BKYDURUM"}).join(' '); };
    EXPECT_EQ(balances(), "ALİ|30,30|(B) ALİ|4,00|(A) VELİ|10,10|(A) VELİ|| CAN||");
    grid("grCariBky")->setCurrentRow(3);
    user.press("F5");
    // The refresh must keep the zero row of VELİ selected, and with it the account that is
    // preselected for other forms.
    EXPECT_EQ(grid("grCariBky")->currentRow(), 3);
    EXPECT_EQ(list->preselectedId(), veli);

    // Each box replaces the filter of the one before. The filter for zero finds VELİ's row but not
    // CAN, who has no balance row.
    for (const auto& [box, expected] : {std::pair("chkAlacak", "ALİ|4,00|(A) VELİ|10,10|(A)"),
                                        std::pair("chkBorc", "ALİ|30,30|(B)"), std::pair("chkBakiyeSifir", "VELİ||")}) {
        user.click(list, box);
        EXPECT_EQ(balances(), expected);
    }
    user.click(list, "chkHesapFilterCB");
    user.press("Down");
    EXPECT_EQ(balances(), "ALİ|30,30|(B) VELİ|10,10|(A)");

    goTo("tsCariUrunTop");
    // A row here sums up a product over several accounts, so there is no single account to
    // preselect.
    EXPECT_EQ(list->preselectedId(), 0);
    // 30.30 and 10.10 lie on opposite sides; their sizes add up to 40.40, and the larger side
    // gives the (B). At prices of 100 and 110, that makes 4,040 and 4,444.
    EXPECT_EQ(table("grCariUrunTop", {"TOPLAMBORC", "TOPLAMALACAK", "TOPLAMPOZITIFBAKIYE", "TOPLAMHASBAKIYE",
                                      "BKYDURUM", "TL_ALISTUTARI", "TL_SATISTUTARI", "HESAPBIRIM"}),
              QStringList({"30,30|10,10|40,40|37,01|(B)|4.040,00 ₺|4.444,00 ₺|Gram",
                           "|4,00|4,00|6,41|(A)|400,00 ₺|440,00 ₺|Adet", "|||||||Adet"}));
}

TEST_F(OwnerLists, MovementsComeNewestFirstAndOpenNothing)
{
    post(ledgers::kasa, kasa, urun22Ayar, 1, 12, {{"CARIID", veli}, {"ISLEMTIPIID", IslemTipi::KasaGiris}});
    // This movement and the next have the same date and time, so the one entered later must come
    // first.
    post(ledgers::kasa, kasa, urunLira, 2, 11);
    post(ledgers::kasa, kasa, urun22Ayar, 3, 11);
    bin(ledgers::kasa, post(ledgers::kasa, kasa, urun22Ayar, 4));
    open("barKasaList");
    goTo("tsKasaHrkt");
    const auto movements = [&] { return table("grKasaHrkt", {"KASAADI", "GIRISMIKTAR", "UNVANSIRKET"}).join(' '); };
    EXPECT_EQ(movements(), "MERKEZ|1,00|VELİ MERKEZ|3,00| MERKEZ|2,00|");
    // The first product in the filter is 22 carat gold, so the lira row goes away.
    user.click(list, "chkHesapFilterKH");
    user.press("Down");
    EXPECT_EQ(movements(), "MERKEZ|1,00|VELİ MERKEZ|3,00|");
    user.fill(list, "barKayitBul", "veli");
    EXPECT_EQ(movements(), "MERKEZ|1,00|VELİ");
    user.click(list, "barDuzenle");
    EXPECT_FALSE(findShown<RecordForm>());
}

TEST_F(OwnerLists, ARefreshThatFailsKeepsTheRowsShownAndSaysSo)
{
    post(ledgers::kasa, kasa, urun22Ayar, 1, 12);
    post(ledgers::kasa, kasa, urunLira, 2, 11);
    // Over a server the connection can be cut while the list is open, which the test needs for its
    // failing refresh.
    moveToServer();
    open("barKasaList");
    goTo("tsKasaHrkt");
    const QStringList shownRows = table("grKasaHrkt", {"KASAADI", "GIRISMIKTAR"});
    ASSERT_EQ(shownRows.size(), 2);
    grid("grKasaHrkt")->setCurrentRow(1);

    stopServer();
    user.press("F5");
    EXPECT_THAT(user.message().toStdString(), HasSubstr("Liste yenilenemedi"));
    EXPECT_EQ(table("grKasaHrkt", {"KASAADI", "GIRISMIKTAR"}), shownRows);
    // The total is still 1 + 2, so the failed refresh emptied neither the rows nor the sums.
    EXPECT_EQ(grid("grKasaHrkt")->total("GIRISMIKTAR"), 3);
    EXPECT_EQ(grid("grKasaHrkt")->currentRow(), 1);
}

TEST_F(OwnerLists, AStatementLineOpensTheFormThatOwnsIt)
{
    const int second = insert("TBLKASA", {{"KASAKOD", "KS000002"}, {"KASAADI", "ŞUBE"}});
    post(ledgers::kasa, kasa, urunLira, 1);
    // A cash entry with a stock item is owned by the form for entries and withdrawals, which must
    // therefore open.
    const int entry =
        post(ledgers::kasa, second, urunLira, 5, 10, {{"ISLEMTIPIID", IslemTipi::KasaGiris}, {"STOKID", stokLira}});
    open("barKasaList");
    user.press("Down");
    // Moves from the list to the statement of the selected cash desk.
    user.press("Ctrl+Tab");
    EXPECT_EQ(list->preselectedId(), second);
    EXPECT_EQ(focusedName(), "grKUEkstreDBTableView1");
    user.type("\n");
    auto* form = shown<TfrmGirisCikisIslem>();
    EXPECT_EQ(form->id(), entry);
    EXPECT_TRUE(form->windowTitle().endsWith(" - DÜZENLE"));
    user.click(form, "barKapat");
    // The delete button opens the same form, this time for deleting, so the line is not removed
    // from the grid directly.
    pressDeleteButton("grKUEkstre");
    EXPECT_TRUE(shown<TfrmGirisCikisIslem>()->windowTitle().endsWith(" - SİL"));
}

TEST_F(OwnerLists, ABalanceRowIsRemovedOnlyWithoutMovementsLiveOrBinned)
{
    const int movement = post(ledgers::cari, ali, urunLira, 5);
    post(ledgers::cari, ali, urunDolar, 7);
    // The balance is zero now, but the binned movement still belongs to this row and must keep it
    // from being removed.
    bin(ledgers::cari, movement);
    open("barCariList");
    user.type("\n");
    dm.login.YetkiSil = false;
    pressDeleteButton("grCariUrun");
    EXPECT_EQ(user.message(), "Kayıt SİLME Yetkisine Sahip Değilsiniz..,Kayıt Silme");
    dm.login.YetkiSil = true;
    pressDeleteButton("grCariUrun");
    EXPECT_EQ(user.message(), "Hareketi olan CARI ÜRÜN Silinemez ...");

    // Erasing takes the movement out of the bin for good, and with it the last obstacle.
    dm.db.write([&](Transaction& tx) { eraseMovement(tx, ledgers::cari, movement); });
    pressDeleteButton("grCariUrun");
    EXPECT_EQ(user.message() + user.notice(), "Kayıt SİSTEMDEN TAMAMEN SİLİNECEKTİR. SİLİNSİN Mİ?Silindi...");
    EXPECT_EQ(table("grCariUrun", {"URUNGRUPADI"}) + table("grCUEkstre", {"BAKIYE"}), QStringList({"DOLAR", "7,00"}));
}

TEST_F(OwnerLists, ThePickerOffersActiveAccountsAndLeadsTheStatement)
{
    post(ledgers::cari, can, urunLira, 5);
    execute("UPDATE TBLCARI SET AKTIFPASIFID = 0 WHERE UNVANSIRKET = 'VELİ'");
    open("barCariList");
    // The second tab holds the passive accounts, so Enter chooses VELİ, whom the picker does not
    // offer.
    child<QTabBar>(list, "cxTabControl1")->setCurrentIndex(1);
    user.type("\n");
    auto* chosen = child<LookupEdit>(list, "txtSecilenCari");
    EXPECT_EQ(chosen->text(), "VELİ");

    user.press("F11");
    EXPECT_EQ(columnTexts(child<Grid>(shown<TfrmCariSec>(), "grCari"), "UNVANSIRKET"), QStringList({"ALİ", "CAN"}));
    user.screenshot(shown<TfrmCariSec>(), "cari-picker");
    // Moving through the picker already changes the statement behind it, and Esc leaves the
    // account reached last.
    user.press("Down");
    user.press("Down");
    user.press("Esc");
    EXPECT_EQ(table("grCUEkstre", {"BAKIYE"}), QStringList{"5,00"});

    user.press("F11");
    user.type("ali\n");
    EXPECT_FALSE(findShown<TfrmCariSec>());
    EXPECT_EQ(list->preselectedId(), ali);
    // ALİ has no movements, so both grids must be empty and keep nothing of CAN's.
    EXPECT_EQ(grid("grCariUrun")->rowCount() + grid("grCUEkstre")->rowCount(), 0);
}

TEST_F(OwnerLists, PrintsShowThePassiveAccountAndEachBalanceRowWithItsOwnLines)
{
    installLayouts();
    // Three lines a day from the 1st to the 30th: i = 0 gives day 1 and i = 89 gives day 30.
    // Together they make 90 × 1.5 = 135 and fill enough pages to test the page count.
    for (int i = 0; i < 90; ++i)
        post(ledgers::cari, ali, urun22Ayar, 1.5_d, 1 + i / 3, {{"ACIKLAMA", "bilezik"}});
    post(ledgers::cari, ali, urunLira, -700, 2, {{"ACIKLAMA", "kapora"}});
    post(ledgers::cari, veli, urunLira, 33);
    execute("UPDATE TBLCARI SET AKTIFPASIFID = 0");
    const auto print = [&](const char* command) {
        user.click(list, command);
        return previewText().toStdString();
    };
    open("barCariList");
    // Outside the statement page, the command just switches to that page and asks to be given
    // again.
    user.click(list, "barCariUrunBkyYaz");
    EXPECT_EQ(user.message(), "Cari Ekstre sekmesine geçip yazdırma komutlarını uygulayınız.");
    EXPECT_TRUE(grid("grCUEkstre")->isVisible());
    user.click(list, "barCariUrunBkyYaz");
    EXPECT_THROW(previewPdf(), Error) << "no account is chosen";

    goTo("tsCariBakiye");
    user.click(list, "chkAlacak");
    // VELİ's balance is a plus and so falls outside this filter; the print has to follow what the
    // grid shows.
    EXPECT_THAT(print("btnYazdir"), AllOf(HasSubstr("ALİ"), HasSubstr("700,00 (A)"), Not(HasSubstr("VELİ"))));

    // Activating the row leads to the statement of its account. Row 1 there is the lira balance,
    // the one the next prints start from.
    emit grid("grCariBky")->activated();
    grid("grCariUrun")->setCurrentRow(1);
    EXPECT_THAT(print("barCariUrunBkyYaz"),
                AllOf(HasSubstr("ALİ"), HasSubstr("135,00"), HasSubstr("123,66"), HasSubstr("700,00")));
    EXPECT_THAT(print("barCariUrunAyrYaz"),
                AllOf(HasSubstr("kapora 700,00 -700,00 (A)"), Not(HasSubstr("22 AYAR")), Not(HasSubstr("bilezik"))));
    // By date, the kapora of day 2 would stand among the bilezik lines. The pattern wants it under
    // its own balance row, after them, with no other line following.
    EXPECT_THAT(print("barCariUrunTumYaz"),
                AllOf(testing::ContainsRegex("bilezik 1,50 135,00 .*TÜRK LİRASI.*kapora 700,00 -700,00"),
                      Not(testing::ContainsRegex("kapora.*(bilezik|kapora)")), HasSubstr("Sayfa 3 / 3")));
    // Printing all balance rows must leave the statement on screen with the lines of the selected
    // one.
    EXPECT_EQ(table("grCUEkstre", {"ACIKLAMA"}), QStringList{"kapora"});
}

} // namespace
