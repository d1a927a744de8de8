/*
 * Opens balances for accounts, registers, bank accounts and stock through the real windows, then
 * edits and deletes them and compares rows, counters and messages. The first three go through
 * showNewAcilis and showAcilis with a ledger; stock has its own pair of calls and is stored as a
 * voucher. The helpers act on whichever opening window is shown, so a test must close or finish
 * one before it opens the next. After each test the audit of the books must come back empty.
 */
#include "operations/acilis/BakiyeAcilis.h"
#include "operations/acilis/StokAcilis.h"
#include "operations/acilis/uAcilisKayit.h"
#include "operations/giriscikis/uGirisCikisIslem.h"
#include "operations/virman/Virman.h"
#include "support/Audit.h"
#include "support/User.h"

namespace {

using namespace seeded;
using ledgers::cari;
using testing::HasSubstr;

// These are in the form told() returns: the message before the bar, the notice after it. A refusal
// therefore ends with a bare bar, and a plain save starts with one.
const QString erased = "Kayıt SİSTEMDEN TAMAMEN SİLİNECEKTİR. SİLİNSİN Mİ?|Silindi...";
const QString onlyOne = "Açılış Fişi her ürün için bir tane açılabilir|";
const QString tooLateToDelete = "Açılış Fişi SİLME işlemi ilk kayıtta yapılır.|";

struct Openings : FormTest {
    Openings()
    {
        addCari("AHMET YILMAZ");
        addCari("VELİ KUYUMCULUK");
    }
    // Counters changed by hand in a test must be put back before this runs, since no movement
    // accounts for them.
    void TearDown() override { EXPECT_THAT(audit(dm.db), testing::IsEmpty()); }

    static TfrmAcilisKayit* form() { return shown<TfrmAcilisKayit>(); }
    static Grid* grid() { return form()->findChild<Grid*>(); }
    QString told() { return user.message() + "|" + user.notice(); }
    QString run(const char* command)
    {
        user.click(form(), command);
        return told();
    }
    QString removeLine()
    {
        // The line is removed from the keyboard: Space on the Sil cell of the current row.
        grid()->setCurrentField("Sil");
        grid()->setFocus();
        user.press("Space");
        return told();
    }
    void pick(const QString& item)
    {
        // After the pick the cursor stands in the quantity, so callers type the amount straight
        // away.
        user.press("F9");
        user.type(item + "\n");
    }
    /// The counters of an item, which must equal those of its group.
    QString counters(int stok, int urun)
    {
        const QString select = "SELECT GRAMGIRIS, GRAMCIKIS, GRAMKALAN, ADETGIRIS, ADETKALAN FROM %1 WHERE ID = %2";
        const QString item = row(select.arg("TBLSTOK").arg(stok));
        EXPECT_EQ(row(select.arg("TBLSTOKURUN").arg(urun)), item);
        return item;
    }
    QString goldTotals() { return row("SELECT BORC, ALACAK, BAKIYE FROM TBLCARIURUN WHERE CARIID = 1 AND URUNID = 2"); }
    void transferGold(int from, int to, Decimal grams)
    {
        dm.db.write([&](Transaction& tx) {
            // Both accounts need a balance row for the group before the transfer posts to them.
            for (const int account : {from, to})
                balanceRow(tx, cari, account, urun22Ayar, HesapBirim::Gram);
            insertVirman(tx, {&virmanTurleri::cari, {2025, 3, 5}, {}, {from, urun22Ayar}, {to, urun22Ayar}, 0, grams});
        });
    }
};

TEST_F(Openings, AnAccountOpensSeveralGroupsUnderOneCode)
{
    // Owner 0 opens the window without an account, which is then chosen by keyboard.
    showNewAcilis(nullptr, cari, 0);
    user.press("F11");
    user.type("ahmet\n\n");
    pick("burmal");
    user.type("100");
    pick("çeyrek");
    EXPECT_EQ(grid()->text(1, "GRAMI"), "1,75");
    // One coin weighs 1.75 grams, and the pieces are rounded half to even before weighing: 2.5
    // becomes 2 and gives 3.5 grams, 3.5 becomes 4 and gives 7.
    for (const auto& [pieces, grams] : {std::pair("2,5", "3,5"), {"2,4", "3,5"}, {"3,5", "7"}}) {
        grid()->setCurrentField("ADETI");
        user.type(pieces + QString("\n"));
        EXPECT_EQ(grid()->text(1, "GRAMI"), grams);
    }
    user.screenshot(form(), "acilis-cari");
    EXPECT_EQ(run("barKaydet"), "|Kaydedildi...");
    // Both lines share one code. The second keeps 3.5 as its amount although its weight of 7 grams
    // was worked out from 4 pieces.
    EXPECT_EQ(rows("SELECT HRKTKOD, ISLEMTIPIID, GCKODID, STOKID, ONCEKIADETI, ONCEKIGRAMI, BORCMIKTAR, ALACAKMIKTAR, "
                   "ACIKLAMA FROM TBLCARIURUNHRKT ORDER BY ID"),
              QStringList({"CH0000000001|11|2|1|1|100|100|0|Cari Açılış İşlemi",
                           "CH0000000001|11|2|3|3,5|7|3,5|0|Cari Açılış İşlemi"}));
    // An account's opening is a debt, not goods, so the stock counters stay at zero.
    EXPECT_EQ(counters(stokBilezik, urun22Ayar), "0|0|0|0|0");

    showAcilis(nullptr, cari, 1, Mode::Edit);
    EXPECT_EQ(form()->windowTitle(), "CARİ AÇILIŞ KAYIT - DÜZENLE");
    // Neither the item nor the side may change once saved: the picker button must be hidden and
    // the side box disabled.
    EXPECT_FALSE(child<QAction>(form(), "barStokSec")->isVisible() || child<QWidget>(form(), "chkBorc")->isEnabled());
    user.type("80,25");
    EXPECT_EQ(run("barKaydet"), "|Kaydedildi...");
    EXPECT_EQ(goldTotals(), "80,25|0|80,25");

    showAcilis(nullptr, cari, 1, Mode::Delete);
    user.screenshot(form(), "acilis-delete");
    EXPECT_EQ(run("barKayitSil"), erased);
    EXPECT_EQ(goldTotals(), "0|0|0");
    // Deleting the first line leaves the other line of the same code in place.
    EXPECT_EQ(rows("SELECT ID FROM TBLCARIURUNHRKT"), QStringList{"2"});
}

TEST_F(Openings, RegistersAndBankAccountsCountTheirCurrencyToTheCent)
{
    // Both rounds use the dollar item, so each has to bring its counters back to zero before the
    // next one starts.
    const struct {
        const Ledger& ledger;
        QString subject, stored;
    } cases[] = {{ledgers::kasa, "KASA", "KH0000000001|26|1|1200|Kasa Açılış İşlemi"},
                 {ledgers::bnkHsp, "BANKA HESAP", "HH0000000001|38|1|1200|Hesap Açılış İşlemi"}};
    for (const auto& [ledger, subject, stored] : cases) {
        const auto totals = [&] {
            // There is no WHERE on the balance table: the round has a single balance row, the one
            // this opening creates.
            return row(QString("SELECT GIRIS, KALAN FROM ") + ledger.balanceTable) + " " +
                   counters(stokDolar, urunDolar);
        };
        const auto edit = [&](const QString& pieces) {
            showAcilis(nullptr, ledger, 1, Mode::Edit);
            user.type(pieces);
            user.press("F2");
            return totals();
        };
        showNewAcilis(nullptr, ledger, 0);
        EXPECT_EQ(form()->windowTitle(), "YENİ " + subject + " AÇILIŞ KAYIT");
        EXPECT_EQ(run("barKaydet"), subject + " bilgisi yazılmalıdır...|");
        // The refused save leaves the cursor in the owner field, which these keys fill.
        user.type(" \n");
        user.press("F9");
        // Registers and bank accounts hold money, so the picker offers the three currencies and no
        // gold.
        EXPECT_EQ(child<Grid>(QApplication::activeWindow(), "grStoklar")->rowCount(), 3);
        user.type("dolar\n1000");
        user.screenshot(form(), "acilis-" + subject);
        EXPECT_EQ(run("barKaydet"), "|Kaydedildi...");
        EXPECT_EQ(totals(), "1000|1000 0|0|0|1000|1000");
        EXPECT_EQ(edit("1200"), "1200|1200 0|0|0|1200|1200");
        EXPECT_EQ(
            row(QString("SELECT HRKTKOD, ISLEMTIPIID, GCKODID, GIRISMIKTAR, ACIKLAMA FROM ") + ledger.movementTable),
            stored);
        // Currency pieces keep their fraction in the counters, unlike coins, whose counters hold
        // whole pieces.
        EXPECT_EQ(edit("3,5"), "3,5|3,5 0|0|0|3,5|3,5");
        EXPECT_EQ(edit("1000,25"), "1000,25|1000,25 0|0|0|1000,25|1000,25");
        // The audit runs here as well because the deletion below would remove what it has to look
        // at.
        EXPECT_THAT(audit(dm.db), testing::IsEmpty());
        showAcilis(nullptr, ledger, 1, Mode::Delete);
        EXPECT_EQ(run("barKayitSil"), erased);
        EXPECT_EQ(totals(), "0|0 0|0|0|0|0");
    }
}

TEST_F(Openings, TheCentsOfARegistersOpeningLeaveWithTheMoney)
{
    showNewAcilis(nullptr, ledgers::kasa, kasa);
    pick("türk");
    user.type("1000,50");
    EXPECT_EQ(run("barKaydet"), "|Kaydedildi...");
    // The item counter has to hold the half lira too. If it were rounded, taking out the same
    // 1000.50 could not be relied on to bring it to zero with the register.
    EXPECT_EQ(counters(stokLira, urunLira), "0|0|0|1000,5|1000,5");

    auto* exit = showRecord<TfrmGirisCikisIslem>(nullptr, Mode::New, 0, IslemTipi::KasaCikis);
    user.press("F9");
    child<Grid>(exit, "grStoklar")->setCurrentId(stokLira);
    user.click(exit, "barKaydiAl");
    user.type("1000,50");
    user.press("F2");
    EXPECT_EQ(user.notice(), "Kaydedildi...");
    EXPECT_EQ(row("SELECT GIRIS, CIKIS, KALAN FROM TBLKASAURUN") + " " + counters(stokLira, urunLira),
              "1000,5|1000,5|0 0|0|0|1000,5|0");
}

TEST_F(Openings, ANewOneNeedsADateASideAndOneLineForEachGroup)
{
    showNewAcilis(nullptr, cari, 1);
    // The second burmal repeats a group on purpose. It is refused last, after the date and the
    // side have been put right, since the save names one fault at a time.
    pick("çeyrek");
    pick("burmal");
    pick("burmal");
    user.click(form(), "chkAktifPasif");
    user.fill(form(), "txtFisTarih", "");
    EXPECT_EQ(run("barKaydet"), "FİŞ TARİHİ bilgisi yazılmalıdır...|");
    user.type("1.1");
    // The debit box starts ticked, so this click clears it and leaves neither side chosen.
    user.click(form(), "chkBorc");
    EXPECT_EQ(run("barKaydet"), "BORÇ veya ALACAK seçilmelidir...|");
    user.click(form(), "chkAlacak");
    EXPECT_EQ(run("barKaydet"), onlyOne);
    EXPECT_EQ(count("TBLCARIURUN") + count("TBLCARIURUNHRKT"), 0);
    // A line that was never saved goes without a question or a notice.
    EXPECT_EQ(removeLine(), "|");
    EXPECT_EQ(run("barKaydet"), "|Kaydedildi...");

    // This time the duplicate is not in the window but in the opening saved just before.
    showNewAcilis(nullptr, cari, 1);
    pick("çeyrek");
    EXPECT_EQ(run("barKaydet"), onlyOne);
    // With its last line gone the window has nothing to hold and closes.
    removeLine();
    EXPECT_FALSE(findShown<TfrmAcilisKayit>());
}

TEST_F(Openings, BesideOtherMovementsOneAddsAndCanOnlyBeRemovedAsALine)
{
    // Each transfer writes a movement for both accounts, so these two take ids 1 to 4 and the
    // opening below becomes 5.
    transferGold(2, 1, 30);
    transferGold(1, 2, 20);
    showNewAcilis(nullptr, cari, 1);
    user.click(form(), "chkAlacak");
    EXPECT_FALSE(child<QCheckBox>(form(), "chkBorc")->isChecked());
    pick("burmal");
    user.type("100");
    user.press("F2");
    // Debit is the 30 received; credit is the 20 given plus the opening of 100, and 30 - 120 =
    // -90.
    EXPECT_EQ(goldTotals(), "30|120|-90");

    // Binned movements still count as later activity: the opening can be neither deleted nor
    // edited as a whole even after both transfers are in the bin.
    dm.db.write([](Transaction& tx) {
        for (const int id : {1, 3})
            binVirman(tx, loadVirman(tx, cari, id));
    });
    // Takes the notice of the F2 save off the queue so that it does not turn up in the next
    // told().
    user.notice();
    showAcilis(nullptr, cari, 5, Mode::Delete);
    EXPECT_EQ(run("barKayitSil"), tooLateToDelete);
    user.click(form(), "barKapat");
    showAcilis(nullptr, cari, 5, Mode::Edit);
    EXPECT_TRUE(child<QCheckBox>(form(), "chkAlacak")->isChecked());
    EXPECT_EQ(run("barKaydet"), "Açılış Fişi üzerinde düzenleme ilk kayıtta yapılır.|");
    // Removing the single line is still allowed and erases the opening for good.
    EXPECT_EQ(removeLine(), erased);
    EXPECT_EQ(goldTotals(), "0|0|0");
    EXPECT_FALSE(findShown<TfrmAcilisKayit>());
}

TEST_F(Openings, StockInGramsIsAVoucherThatRaisesTheInCounter)
{
    // Item and group are set alike, since counters() expects them to be equal.
    const auto shiftCounters = [&](const char* by) {
        for (const char* table : {"TBLSTOK SET %1 WHERE ID = 1", "TBLSTOKURUN SET %1 WHERE ID = 2"})
            execute("UPDATE " + QString(table).arg(by));
    };
    // Starting from figures above zero shows that an opening adds to the in counter instead of
    // overwriting it: 50 + 10 = 60 in, 60 - 20 = 40 left.
    shiftCounters("GRAMGIRIS = 50, GRAMCIKIS = 20, GRAMKALAN = 30");
    // The voucher must still land in period 1, as the DONEMID read below shows, whatever period is
    // active.
    dm.login.AktifDonemID = 2;
    showNewStokAcilis(nullptr, 0);
    EXPECT_EQ(run("barKaydet"), "STOK ADI bilgisi yazılmalıdır...|");
    pick("burmal");
    user.type("10");
    user.click(form(), "chkAktifPasif");
    user.fill(form(), "txtFisSaat", "0");
    user.screenshot(form(), "acilis-stok");
    EXPECT_EQ(run("barKaydet"), "|Kaydedildi...");
    EXPECT_EQ(counters(stokBilezik, urun22Ayar), "60|20|40|0|0");

    showStokAcilis(nullptr, 1, Mode::Edit);
    user.type("12");
    EXPECT_EQ(run("barKaydet"), "|Kaydedildi...");
    // The edit takes back 10 and adds 12, so the in counter goes from 60 to 62.
    EXPECT_EQ(counters(stokBilezik, urun22Ayar), "62|20|42|0|0");
    EXPECT_EQ(
        row("SELECT DONEMID, CARIID, KOD, FISTIPIID, ACIKLAMA, FISDURUMID, GCKODID FROM TBLFIS WHERE SAAT = '00:00'"),
        "1|0|FK0000000001|9|Stok Açılış Fişi|1|1");
    EXPECT_EQ(
        row("SELECT URUNID, ONCEKISTOKID, ADETI, ONCEKIGRAMI, TOPMIKTAR, ONCEKITOPMIKTAR, URUNTIPIID FROM TBLFISHRKT"),
        "2|1|1|12|12|12|1");

    showStokAcilis(nullptr, 1, Mode::Delete);
    EXPECT_EQ(form()->windowTitle(), "STOK AÇILIŞ KAYIT - SİL");
    EXPECT_EQ(run("barKayitSil"), erased);
    EXPECT_EQ(counters(stokBilezik, urun22Ayar), "50|20|30|0|0");
    EXPECT_EQ(count("TBLFIS") + count("TBLFISHRKT"), 0);
    // No movement stands behind these figures, so they go back to zero for the audit in TearDown.
    shiftCounters("GRAMGIRIS = 0, GRAMCIKIS = 0, GRAMKALAN = 0");
}

TEST_F(Openings, StockInPiecesIsWeighedAndOpensOnlyOnceAndFirst)
{
    const auto grams = [] { return child<NumberEdit>(form(), "txtStokGrami")->text(); };
    // A currency is turned away here because its opening belongs to a register or a bank account;
    // picking a coin in the same window then replaces it.
    showNewStokAcilis(nullptr, stokDolar);
    EXPECT_EQ(run("barKaydet"), "Stok Ürün Tipi DÖVİZ ise açılış fişi KASA veya BANKA HESAP üzerinden yapılır...|");
    pick("çeyrek");
    user.type("3");
    EXPECT_EQ(grams(), "5,25");
    EXPECT_EQ(run("barKaydet"), "|Kaydedildi...");
    showStokAcilis(nullptr, 1, Mode::Edit);
    // 4.5 * 1.75 = 7.875 grams, shown as 7,88 but stored in full. The counter takes 4.5 pieces as
    // 4, half to even, while the line keeps 4.5.
    user.type("4,5");
    EXPECT_EQ(grams(), "7,88");
    EXPECT_EQ(run("barKaydet"), "|Kaydedildi...");
    EXPECT_EQ(counters(stokCeyrek, urunCeyrek), "0|0|0|4|4");
    EXPECT_EQ(row("SELECT GRAMI, TOPMIKTAR FROM TBLFISHRKT"), "7,875|4,5");

    showNewStokAcilis(nullptr, stokCeyrek);
    EXPECT_EQ(run("barKaydet"), onlyOne);
    user.click(form(), "barKapat");

    // The sale and its line are written straight into the tables as already binned, so no counter
    // moves, yet their existence is enough to lock the opening.
    const int sale = insert("TBLFIS", {{"DONEMID", 1},
                                       {"KOD", "FK0000000002"},
                                       {"FISTIPIID", FisTipi::NakitSatis},
                                       {"FISDURUMID", 1},
                                       {"GCKODID", 2},
                                       {"SILINDIID", 1}});
    insert("TBLFISHRKT", {{"FISID", sale},
                          {"URUNID", urunCeyrek},
                          {"STOKID", stokCeyrek},
                          {"HESAPBIRIMID", 2},
                          {"GCKODID", 2},
                          {"URUNTIPIID", 1},
                          {"SILINDIID", 1}});
    showStokAcilis(nullptr, 1, Mode::Edit);
    EXPECT_EQ(run("barKaydet"), onlyOne);
    user.click(form(), "barKapat");
    showStokAcilis(nullptr, 1, Mode::Delete);
    EXPECT_EQ(run("barKayitSil"), tooLateToDelete);
}

TEST_F(Openings, AWindowThatIsOutOfDateWritesNothing)
{
    const BakiyeAcilis cash{kasa, {2025, 1, 1}, {}, GCKod::Giris, {{stokDolar, urunDolar, HesapBirim::Adet, 5}}};
    const StokAcilis stock{{2025, 1, 1}, {}, {stokBilezik, urun22Ayar, HesapBirim::Gram, 1, 10.125_d}, UrunTipi::Altin};
    dm.db.write([&](Transaction& tx) {
        insertAcilis(tx, ledgers::kasa, cash);
        insertStokAcilis(tx, stock);
    });
    // A save fails in its transaction and closes the form; a delete is not asked for at all.
    const auto failsAfterChangeOf = [&](const QString& table, const char* command) {
        // The change touches the row but no counter, so the window is out of date while the totals
        // stay right.
        execute("UPDATE " + table + " SET ADETI = ADETI + 0.01");
        const QString told = run(command);
        // The QString makes this a comparison of text; two const char pointers would be compared
        // by address.
        if (command == QString("barKaydet")) {
            EXPECT_THAT(told.toStdString(), HasSubstr("Hata Mesajı :Kayıt, bu pencere açıldıktan sonra"));
            EXPECT_FALSE(findShown<TfrmAcilisKayit>());
        } else {
            EXPECT_THAT(told.toStdString(), testing::StartsWith("Kayıt, bu pencere açıldıktan sonra"));
            EXPECT_THAT(told.toStdString(), testing::EndsWith("|"));
            user.click(form(), "barKapat");
        }
    };
    // The refused save writes nothing, so the same records can be opened again for the delete
    // round.
    for (const auto& [mode, command] : {std::pair(Mode::Edit, "barKaydet"), {Mode::Delete, "barKayitSil"}}) {
        showAcilis(nullptr, ledgers::kasa, 1, mode);
        failsAfterChangeOf("TBLKASAURUNHRKT", command);
        showStokAcilis(nullptr, 1, mode);
        failsAfterChangeOf("TBLFISHRKT", command);
    }
    // 10.125 grams count as 10.13: grams round up at the half, where pieces of a coin go to the
    // even number. The figure is still that of the first insert.
    EXPECT_EQ(counters(stokBilezik, urun22Ayar), "10,13|0|10,13|0|0");
}

} // namespace
