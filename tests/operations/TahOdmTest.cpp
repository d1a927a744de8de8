/*
 * Drives the window for collections and payments with simulated keys and clicks, then compares the
 * stored movements, balances and messages with expected text. The fixture fixes the prices and
 * gives one account a balance row in gold and one in dollars, so that the sums can be checked by
 * hand. Tests either type a new operation after begin() or store one with collect() and reopen it
 * with open(). The books are audited when the fixture is destroyed, so a test must leave them
 * consistent.
 */
#include "data/Posting.h"
#include "operations/tahodm/uTahOdmIslem.h"
#include "support/Audit.h"
#include "support/User.h"

namespace {

using enum IslemTipi;
using ledgers::cari, ledgers::kasa;

struct Collections : FormTest {
    // AYŞE's gold row is made first and so gets the ID 1 that totals() asks for. The expected sums
    // rest on these prices: a collection uses ALISFIYATI, as in 0,4 g × 2500 = 1000, and an
    // outgoing transfer uses SATISFIYATI, as in 10,5 × 42 = 441.
    Collections()
    {
        execute("UPDATE TBLSTOKURUN SET ALISFIYATI = 2500, SATISFIYATI = 2600 WHERE ID = 2");
        execute("UPDATE TBLSTOKURUN SET ALISFIYATI = 41.125, SATISFIYATI = 42 WHERE ID = 16");
        dm.db.write([&](Transaction& tx) {
            goldRow = balanceRow(tx, cari, ayse, seeded::urun22Ayar, HesapBirim::Gram);
            balanceRow(tx, cari, ayse, seeded::urunDolar, HesapBirim::Adet);
        });
    }
    ~Collections() override { EXPECT_THAT(audit(dm.db), testing::IsEmpty()); }

    /// A new operation for AYŞE in her product group that `group` finds.
    TfrmTahOdmIslem* begin(IslemTipi type, const QString& group)
    {
        auto* form = showRecord<TfrmTahOdmIslem>(nullptr, Mode::New, 0, type);
        // Fills in the register or bank account, which a save would otherwise ask for first.
        form->preselect(1);
        pick("AYŞE");
        user.type(group + "\n");
        return form;
    }

    void pick(const QString& account)
    {
        // The account is found by name in the list that F11 opens, so it must be one that this
        // list shows.
        user.press("F11");
        auto* grid = QApplication::activeWindow()->findChild<Grid*>();
        grid->setCurrentRow(int(columnTexts(grid, "UNVANSIRKET").indexOf(account)));
        grid->setFocus();
        user.press("Return");
    }

    /// 1000 lira in cash for 0,40 g.
    void collect()
    {
        // Goes past the window. On fresh books this becomes movement 1 in both ledgers, the ID
        // that open() relies on.
        dm.db.write([&](Transaction& tx) {
            insertTahOdm(tx, {KasaTahsilat, QDate(2026, 3, 5), QTime(0, 0), seeded::kasa, ayse, goldRow,
                              HesapBirim::Gram, 0, 0.4_d, 2500, 1000});
        });
    }

    TfrmTahOdmIslem* open(Mode mode, const Ledger& from = kasa)
    {
        // The ID 1 is looked up in the ledger `from`. The register's and the account's movement
        // belong to one operation, so either opens it.
        return showRecord<TfrmTahOdmIslem>(nullptr, mode, 1, KasaTahsilat, from);
    }

    /// The register's lira, the lira item's counters, and AYŞE's gold.
    QString totals()
    {
        // The tables are not joined. The IDs pin the lira item and AYŞE's gold, but nothing pins
        // the register, so this gives one row only while a single register balance exists.
        return row("SELECT k.GIRIS, k.KALAN, s.ADETGIRIS, s.ADETKALAN, c.ALACAK, c.BAKIYE "
                   "FROM TBLKASAURUN k, TBLSTOK s, TBLCARIURUN c WHERE s.ID = 10 AND c.ID = 1");
    }

    // Reads the text as displayed, so rounding and the currency sign are tested too.
    static QString figure(QWidget* form, const char* name) { return child<NumberEdit>(form, name)->shownText(); }

    // Set before the constructor's body runs, which needs this ID for the balance rows.
    int ayse = addCari("AYŞE");
    int goldRow = 0;
};

TEST_F(Collections, WriteTwoMovementsThatPointAtEachOther)
{
    // The movement tables of the register and the bank share these columns, so one list serves
    // both.
    const QString money =
        "SELECT HRKTKOD, ISLEMTIPIID, GCKODID, GIRISMIKTAR, CIKISMIKTAR, HESAPBIRIMID, URUNID, STOKID, "
        "CARIID, CARIHRKTID, ADETI, GRAMI, ACIKLAMA FROM ";
    const QString account = "SELECT HRKTKOD, BORCMIKTAR, ALACAKMIKTAR, HESAPBIRIMID, URUNID, CARIURUNID, KASAID, "
                            "KASAHRKTID, BNKHSPID, BNKHSPHRKTID, TUTAR, EVRAKNO, ILGILINOT FROM TBLCARIURUNHRKT";

    auto* form = begin(KasaTahsilat, "22");
    // The first Enter passes over the pieces, so 0,4 lands in the grams.
    user.type("\n0,4\n\n\nnişan için\tA-17");
    user.screenshot(form, "collection");
    user.press("F2");
    EXPECT_EQ(user.notice(), "Kaydedildi...");
    EXPECT_FALSE(findShown<TfrmTahOdmIslem>());
    EXPECT_EQ(totals(), "1000|1000|1000|1000|0,4|-0,4");

    begin(GidenEft, "DOLAR");
    user.type("\n10,5");
    user.press("F2");

    // CARIHRKTID here and KASAHRKTID or BNKHSPHRKTID in the account's rows hold each other's IDs.
    // The money side counts lira and the account side counts the product: 441 lira leave the bank,
    // while the account gets 10,5 dollars in BORCMIKTAR.
    EXPECT_EQ(row(money + "TBLKASAURUNHRKT"),
              "KH0000000001|23|1|1000|0|2|15|10|1|1|0|0,4|"
              "22 AYAR Adeti: 0,00 Gramı: 0,40 Birim Fiyatı: 2.500,000 ₺ Tutarı: 1.000,00 ₺");
    EXPECT_EQ(row(money + "TBLBNKHSPURUNHRKT"), "HH0000000001|34|2|0|441|2|15|10|1|2|10,5|0|"
                                                "DOLAR Adeti: 10,50 Birim Fiyatı: 42,000 ₺ Tutarı: 441,00 ₺");
    EXPECT_EQ(rows(account), QStringList({"CH0000000001|0|0,4|1|2|1|1|1|0|0|1000|A-17|nişan için",
                                          "CH0000000002|10,5|0|2|16|2|0|0|1|1|441||"}));
}

TEST_F(Collections, CalculateInTheDirectionLastChosen)
{
    auto* form = begin(KasaTahsilat, "22");
    // Of quantity and amount, the one typed last stays when the price changes, and the other
    // follows. With 3,5 g kept, a price of 2000 gives 7000; once 1000 lira is typed, a price of 3
    // gives 1000 / 3 = 333,33 g.
    const struct {
        const char* editor;
        const char* typed;
        const char* grams;
        const char* amount;
    } steps[] = {
        {"txtGrami", "3,5", "3,50", "8.750,00 ₺"},
        {"txtBirimFiyat", "2000", "3,50", "7.000,00 ₺"},
        {"txtTutar", "1000", "0,50", "1.000,00 ₺"},
        {"txtBirimFiyat", "3", "333,33", "1.000,00 ₺"},
        // 0,404957… and 0,00495 would both go up if they were first rounded to four decimals.
        {"txtBirimFiyat", "2469,4", "0,40", "1.000,00 ₺"},
        {"txtGrami", "0,01", "0,01", "24,69 ₺"},
        {"txtBirimFiyat", "100,495", "0,01", "1,00 ₺"},
    };
    // Each step starts from the figures the last one left, so the order matters. The last gives
    // 0,01 × 100,495 = 1,00495, shown as 1,00; by way of 1,0050 it would become 1,01.
    for (const auto& [editor, typed, grams, amount] : steps) {
        user.fill(form, editor, typed);
        EXPECT_EQ(figure(form, "txtGrami") + " " + figure(form, "txtTutar"), QString(grams) + " " + amount) << typed;
    }

    // Walking from the pieces to the price must not lose the direction.
    form = begin(GelenEft, "DOLAR");
    user.type("\n100\n40\n");
    EXPECT_EQ(figure(form, "txtTutar"), "4.000,00 ₺");
    EXPECT_TRUE(child<NumberEdit>(form, "txtGrami")->isReadOnly());
}

TEST_F(Collections, CentreThePiecesAndTheGramsAsATransferDoes)
{
    auto* form = begin(KasaOdeme, "22");
    user.type("\n2,75\n");
    for (const char* editor : {"txtAdeti", "txtGrami"})
        EXPECT_EQ(child<NumberEdit>(form, editor)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << editor;
    user.screenshot(form, "payment");
}

TEST_F(Collections, DropTheGramsOfAGroupThatWasChosenByMistake)
{
    auto* form = begin(KasaTahsilat, "22");
    user.fill(form, "txtGrami", "3,5");
    // Dollars are counted in pieces, so the 3,5 g must not be stored: 8 × 41,125 = 329 lira.
    user.fill(form, "txtTOSecilenCariUrun", "DOLAR\n");
    user.fill(form, "txtAdeti", "8");
    user.press("F2");
    EXPECT_EQ(row("SELECT ADETI, GRAMI, ALACAKMIKTAR, TUTAR FROM TBLCARIURUNHRKT"), "8|0|8|329");
}

TEST_F(Collections, AskForWhatIsMissingAndForgetThePreviousAccountsRow)
{
    addCari("VELİ");
    // Opened without begin(), whose preselection would keep the first complaint from appearing.
    auto* form = showRecord<TfrmTahOdmIslem>(nullptr, Mode::New, 0, KartOdeme);
    const auto complaint = [&] {
        user.click(form, "barKaydet");
        return user.message();
    };
    EXPECT_EQ(complaint(), "BANKA HESAP bilgisi yazılmalıdır...");
    // A refusal leaves the focus in the field it names, which is why this text and the date below
    // are typed without choosing an editor.
    user.type("pos\n");
    user.click(form, "chkAktifPasif");
    user.fill(form, "txtFisTarih", "");
    EXPECT_EQ(complaint(), "FİŞ TARİHİ bilgisi yazılmalıdır...");
    user.type("5.3.2026");
    EXPECT_EQ(complaint(), "CARİ bilgisi yazılmalıdır...");
    pick("AYŞE");
    user.screenshot(QApplication::activePopupWidget(), "collection-rows");
    user.type("\n");
    // VELİ has no product account to offer. The row taken for AYŞE must be cleared, or it could be
    // saved under the new account.
    pick("VELİ");
    user.press("Esc");
    EXPECT_EQ(child<LookupEdit>(form, "txtHesapBirim")->value(), 0);
    EXPECT_EQ(complaint(), "CARİ ÜRÜN bilgisi yazılmalıdır...");
}

TEST_F(Collections, AreEditedFromEitherSideAndKeepTheirCodes)
{
    collect();
    execute("UPDATE TBLCARI SET AKTIFPASIFID = 0");
    auto* form = open(Mode::Edit, cari);
    EXPECT_EQ(child<QLineEdit>(form, "txtFisKod")->text(), "CH0000000001");
    EXPECT_EQ(child<QLineEdit>(form, "txtTOSecilenCari")->text(), "AYŞE");
    EXPECT_THROW(user.click(form, "barCariSec"), Error);
    EXPECT_THROW(user.click(form, "btnCariEkle"), Error);
    // Typing another group has no effect in an edit: 1200 lira still become 1200 / 2500 = 0,48 g
    // of gold.
    user.fill(form, "txtTOSecilenCariUrun", "DOLAR\n");
    user.fill(form, "txtTutar", "1200");
    user.screenshot(form, "collection-edit");
    user.press("F2");
    EXPECT_EQ(user.notice(), "Kaydedildi...");
    EXPECT_EQ(totals(), "1200|1200|1200|1200|0,48|-0,48");
    EXPECT_EQ(row("SELECT k.HRKTKOD, k.SAAT, c.HRKTKOD, c.SAAT, c.TARIH FROM TBLKASAURUNHRKT k, TBLCARIURUNHRKT c"),
              "KH0000000001|null|CH0000000001|null|05.03.2026");
}

TEST_F(Collections, RefuseAWindowThatIsOutOfDate)
{
    // The cases share one record and depend on their order: the other window bins it, restores it,
    // bins it and restores it again, so it ends live with its first totals.
    const struct {
        Mode staleMode;
        const char* staleCommand;
        Mode otherMode;
        const char* otherCommand;
        const char* notice;
        bool staysOpen;
    } cases[] = {
        // A command that asks says so before its question, and writes nothing.
        {Mode::Edit, "barKaydet", Mode::Delete, "barKayitSil", "Dikkat Kaydedilmedi...", false},
        {Mode::Restore, "barGeriYukle", Mode::Restore, "barGeriYukle", "", true},
        {Mode::Delete, "barKayitSil", Mode::Delete, "barKayitSil", "", true},
        {Mode::Erase, "barTamSil", Mode::Restore, "barGeriYukle", "", true},
    };
    collect();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.staleCommand);
        // A window may be destroyed by its own command; the guarded pointer then turns null
        // instead of dangling.
        const QPointer stale = open(each.staleMode);
        user.click(open(each.otherMode), each.otherCommand);
        const QString before = totals();
        // Discards what the other window said, so that only the stale one's words are compared
        // below.
        user.messages();
        user.notice();
        user.click(stale, each.staleCommand);
        EXPECT_EQ(user.notice(), each.notice);
        EXPECT_THAT(user.message().toStdString(),
                    testing::StartsWith(each.notice[0] ? "Hata Mesajı :Kayıt, bu pencere" : "Kayıt, bu pencere"));
        EXPECT_EQ(totals(), before);
        EXPECT_EQ(!stale.isNull(), each.staysOpen);
        if (stale)
            user.click(stale, "barKapat");
    }
    EXPECT_EQ(totals(), "1000|1000|1000|1000|0,4|-0,4");
}

TEST_F(Collections, NeedTheLiraToBeSavedButNotToBeTakenBack)
{
    collect();
    execute("UPDATE TBLSTOK SET AKTIFPASIFID = 0 WHERE ID = 10");
    begin(GelenEft, "22");
    user.press("F2");
    EXPECT_THAT(user.message().toStdString(), testing::HasSubstr("\"TÜRK LİRASI\" ürün grubu ya da stok kaydı"));
    // The refused save must not leave an empty balance row behind either.
    EXPECT_EQ(count("TBLBNKHSPURUN"), 0);

    user.click(open(Mode::Delete), "barKayitSil");
    EXPECT_EQ(user.message(), "Kayıt Geri Dönüşüm Kutusuna Gönderilecektir. Gönderilsin mi?");
    EXPECT_EQ(totals(), "0|0|0|0|0|0");
}

} // namespace
