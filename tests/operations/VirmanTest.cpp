/*
 * Drives the transfer window and checks the pair of movements behind a transfer: one out of the
 * first owner's product account and one into the second's. The pair lies in one ledger or in two,
 * and the kind of transfer tells which ledger and which editors belong to each side. Tests fill
 * the window with choose() or enter(), send a command with run(), and compare what the user is
 * told with the balances from totals(). Others store a transfer directly and then open it from
 * either side. The books are audited after each test.
 */
#include "data/Posting.h"
#include "operations/virman/uVirmanIslem.h"
#include "support/Audit.h"
#include "support/User.h"
#include "vouchers/uFisKayit.h"
#include "vouchers/uFisTahOdmKayit.h"

namespace {

using namespace seeded;
using ledgers::cari;
using testing::HasSubstr;

/// Two owners in each ledger, with the IDs 1 and 2, each with a product account in dollars and one in 22-carat gold.
struct Transfers : FormTest {
    Transfers()
    {
        addCari("AHMET YILMAZ");
        addCari("VELİ KUYUMCULUK");
        // The first register and the first bank account come with the seeded books, so only the
        // second of each is added.
        insert("TBLKASA", {{"KASAKOD", "KS000002"}, {"KASAADI", "ŞUBE"}});
        insert("TBLBNKHSP", {{"BNKHSPKOD", "HS000002"}, {"BANKAID", 1}, {"HESAPADI", "VADESİZ"}});
        dm.db.write([](Transaction& tx) {
            // The product editors offer the accounts an owner already has, so these rows must
            // exist before a test can choose a group.
            for (const Ledger* ledger : {&cari, &ledgers::kasa, &ledgers::bnkHsp}) {
                for (const int owner : {1, 2}) {
                    balanceRow(tx, *ledger, owner, urunDolar, HesapBirim::Adet);
                    balanceRow(tx, *ledger, owner, urun22Ayar, HesapBirim::Gram);
                }
            }
        });
    }
    // Runs after the test body, so a test that damages a record on purpose has to mend it before
    // it ends.
    void TearDown() override { EXPECT_THAT(audit(dm.db), testing::IsEmpty()); }

    // Looked up anew on each call, because tests open and close several of these windows.
    static TfrmVirmanIslem* form() { return shown<TfrmVirmanIslem>(); }
    static LookupEdit* lookup(const QString& name) { return child<LookupEdit>(form(), name); }

    void choose(const VirmanTuru& kind, GCKod side, int owner, const QString& group)
    {
        // The owner has to come first, since a new owner empties the product field.
        lookup(kind.ownerEditor(side))->setValue(owner);
        user.settle();
        lookup(kind.productEditor(side))->setFocus();
        user.type(group + "\n");
    }
    void enter(const VirmanTuru& kind, const QString& group, const QString& amountEditor, const QString& amount)
    {
        // Sets up a transfer from owner 1 to owner 2 in the same group and leaves the saving to
        // the caller.
        showNewVirman(nullptr, kind);
        choose(kind, GCKod::Cikis, 1, group);
        choose(kind, GCKod::Giris, 2, group);
        user.fill(form(), amountEditor, amount);
    }
    /// What the user is told.
    QString run(const char* command)
    {
        // Messages stand before the bar and the notice after it, so "|Kaydedildi..." means that
        // the save went through without a message.
        user.click(form(), command);
        return user.messages().join(" / ") + "|" + user.notice();
    }
    QString totals(const Ledger& ledger, int owner, int urun)
    {
        // The ledger supplies the column names, so one query serves all three. The plus total
        // grows on the receiving side: moving 8 gives 0|8|-8 for the giver and 8|0|8 for the
        // receiver.
        return row(
            QString("SELECT %1, %2, %3 FROM %4 WHERE %5 = %6 AND URUNID = %7")
                .arg(ledger.plusTotal, ledger.minusTotal, ledger.balance, ledger.balanceTable, ledger.ownerColumn)
                .arg(owner)
                .arg(urun));
    }
    /// Ten grams from the first account to the second: the movements 1 and 2.
    void saveGoldTransfer()
    {
        // Stored without the window. On books that have no movements yet, the out side gets the ID
        // 1 and the in side the ID 2, and tests open the transfer by these.
        dm.db.write([](Transaction& tx) {
            insertVirman(tx, {&virmanTurleri::cari, {2025, 3, 5}, {9, 30}, {1, urun22Ayar}, {2, urun22Ayar}, 0, 10});
        });
    }
};

TEST_F(Transfers, EveryKindIsSavedEditedBinnedRestoredAndErased)
{
    // The expected rows are those left after the edit from 8 to 5. Each description names the
    // partner and not the row's own owner. Within one ledger the pair takes two codes in a row;
    // across two ledgers each side gets the first code of its own.
    const struct {
        const VirmanTuru& kind;
        QString amountEditor, subject, outRow, inRow;
    } cases[] = {
        {virmanTurleri::cari, "txtCVAdeti", "CARİ VİRMAN",
         "CH0000000001|14|2|0|5|5|0|0|VELİ KUYUMCULUK DOLAR Adeti: 5,00",
         "CH0000000002|15|1|5|0|5|0|0|AHMET YILMAZ DOLAR Adeti: 5,00"},
        {virmanTurleri::kasa, "txtKVAdeti", "KASA VİRMAN", "KH0000000001|25|2|0|5|5|0|0|ŞUBE DOLAR Adeti: 5,00",
         "KH0000000002|28|1|5|0|5|0|0|MERKEZ DOLAR Adeti: 5,00"},
        {virmanTurleri::hesap, "txtHVAdeti", "BANKA HESAP VİRMAN",
         "HH0000000001|37|2|0|5|5|0|0|VADESİZ DOLAR Adeti: 5,00",
         "HH0000000002|40|1|5|0|5|0|0|POS HESAP DOLAR Adeti: 5,00"},
        {virmanTurleri::kasadanHesaba, "txtKHVAdeti", "KASADAN HESABA VİRMAN",
         "KH0000000001|27|2|0|5|5|0|0|VADESİZ DOLAR Adeti: 5,00",
         "HH0000000001|27|1|5|0|5|0|0|MERKEZ DOLAR Adeti: 5,00"},
        {virmanTurleri::hesaptanKasaya, "txtHKVAdeti", "HESAPTAN KASAYA VİRMAN",
         "HH0000000001|39|2|0|5|5|0|0|POS HESAP DOLAR Adeti: 5,00",
         "KH0000000001|39|1|5|0|5|0|0|ŞUBE DOLAR Adeti: 5,00"},
    };
    for (const auto& [kind, amountEditor, subject, outRow, inRow] : cases) {
        SCOPED_TRACE(kind.page);
        const Ledger& out = kind.ledger(GCKod::Cikis);
        const Ledger& in = kind.ledger(GCKod::Giris);
        const auto both = [&] { return totals(out, 1, urunDolar) + " " + totals(in, 2, urunDolar); };
        // The transfer is saved in period 1 and edited while period 2 is active. The filter on
        // period 1 finds the rows only if the edit has left their period alone.
        const auto stored = [&](const Ledger& ledger, int id) {
            return row(QString("SELECT HRKTKOD, ISLEMTIPIID, GCKODID, %1, %2, ONCEKIADETI, GRAMI, STOKID, ACIKLAMA "
                               "FROM %3 WHERE DONEMID = 1 AND ID = %4")
                           .arg(ledger.plusAmount, ledger.minusAmount, ledger.movementTable)
                           .arg(id));
        };

        dm.login.AktifDonemID = 1;
        enter(kind, "dol", amountEditor, "8");
        EXPECT_EQ(form()->windowTitle(), "YENİ " + subject);
        user.screenshot(form(), kind.page);
        EXPECT_EQ(run("barKaydet"), "|Kaydedildi...");
        EXPECT_EQ(both(), "0|8|-8 8|0|8");
        // The out side is inserted first, so in a shared table it has the lower ID and the in side
        // the higher. In separate tables each side is the only row. Both hold only because every
        // round ends with empty tables.
        const int outId = scalar(QString("SELECT MIN(ID) FROM ") + out.movementTable).toInt();
        const int inId = scalar(QString("SELECT MAX(ID) FROM ") + in.movementTable).toInt();

        dm.login.AktifDonemID = 2;
        showVirman(nullptr, in, inId, Mode::Edit);
        EXPECT_EQ(form()->windowTitle(), subject + " KAYIT - DÜZENLE");
        // The amount has the focus and typing replaces the old 8, so no editor is named.
        user.type("5");
        EXPECT_EQ(run("barKaydet"), "|Kaydedildi...");
        EXPECT_EQ(both(), "0|5|-5 5|0|5");
        EXPECT_EQ(stored(out, outId), outRow);
        EXPECT_EQ(stored(in, inId), inRow);

        // The remaining commands are sent from the out side and from the in side. Both balances
        // must follow whichever side the window was opened from.
        showVirman(nullptr, out, outId, Mode::Delete);
        EXPECT_EQ(form()->windowTitle(), subject + " KAYIT - SİL");
        EXPECT_EQ(run("barKayitSil"), "Kayıt Geri Dönüşüm Kutusuna Gönderilecektir. Gönderilsin mi?|Silindi...");
        EXPECT_EQ(both(), "0|0|0 0|0|0");

        showVirman(nullptr, in, inId, Mode::Restore);
        // A binned transfer between accounts names the side in its title; the other kinds do not.
        EXPECT_EQ(form()->windowTitle(), subject + (in == cari ? " GİRİŞ - SİL" : " KAYIT - SİL"));
        EXPECT_EQ(run("barGeriYukle"), "Kayıt SİSTEME TEKRAR EKLENECEKTİR. EKLENSİN Mİ?|Güncellendi...");
        EXPECT_EQ(both(), "0|5|-5 5|0|5");
        // Audited here as well, because the round ends with no movements left for the final audit
        // to look at.
        EXPECT_THAT(audit(dm.db), testing::IsEmpty());

        // Erasing needs a binned transfer, and the restored one is live, so it goes to the bin
        // again.
        showVirman(nullptr, in, inId, Mode::Delete);
        run("barKayitSil");
        showVirman(nullptr, out, outId, Mode::Erase);
        EXPECT_EQ(form()->windowTitle(), subject + (in == cari ? " ÇIKIŞ - SİL" : " KAYIT - SİL"));
        EXPECT_EQ(run("barTamSil"), "Kayıt SİSTEMDEN TAMAMEN SİLİNECEKTİR. SİLİNSİN Mİ?|Silindi...");
        EXPECT_EQ(both(), "0|0|0 0|0|0");
        EXPECT_EQ(count(out.movementTable) + count(in.movementTable), 0);
        EXPECT_FALSE(findShown<TfrmVirmanIslem>());
    }
}

TEST_F(Transfers, GoldMovesBetweenAccountsByKeyboardAlone)
{
    showNewVirman(nullptr, virmanTurleri::cari);
    // The first turn fills the out side and the second the in side. No editor is named, so the
    // focus has to move on by itself.
    for (const char* account : {"ahmet", "veli"}) {
        user.press("Return");
        user.type(account + QString("\n\n"));
        user.type("\n22\n\n");
    }
    EXPECT_EQ(focusedName(), "txtCVGrami");
    // The point is read as a decimal separator, and the space after the note is not stored.
    user.type("15.4\nemanet ");
    user.click(form(), "chkAktifPasif");
    // A time of 0 ends up as null in both movements.
    user.fill(form(), "txtVirSaat", "0");
    user.press("F2");

    EXPECT_EQ(totals(cari, 1, urun22Ayar), "0|15,4|-15,4");
    EXPECT_EQ(totals(cari, 2, urun22Ayar), "15,4|0|15,4");
    // CONVIRMANID crosses over: movement 1 holds 2 and movement 2 holds 1.
    EXPECT_EQ(rows("SELECT CONVIRMANID, SAAT, ONCEKIGRAMI, BORCMIKTAR, ALACAKMIKTAR, KASAID, ILGILINOT, ACIKLAMA "
                   "FROM TBLCARIURUNHRKT ORDER BY ID"),
              QStringList({"2|null|15,4|0|15,4|0|emanet|VELİ KUYUMCULUK 22 AYAR Adeti: 0,00 Gramı: 15,40",
                           "1|null|15,4|15,4|0|0|emanet|AHMET YILMAZ 22 AYAR Adeti: 0,00 Gramı: 15,40"}));
}

TEST_F(Transfers, DropTheGramsOfAGroupThatWasChosenByMistake)
{
    // The 10 g are typed while gold is chosen. Both sides then change to dollars, and only the 8
    // pieces may reach the movements.
    enter(virmanTurleri::cari, "22", "txtCVGrami", "10");
    choose(virmanTurleri::cari, GCKod::Cikis, 1, "dol");
    choose(virmanTurleri::cari, GCKod::Giris, 2, "dol");
    user.fill(form(), "txtCVAdeti", "8");
    EXPECT_EQ(run("barKaydet"), "|Kaydedildi...");
    EXPECT_EQ(rows("SELECT ADETI, GRAMI FROM TBLCARIURUNHRKT"), QStringList({"8|0", "8|0"}));
}

TEST_F(Transfers, TheLiraThatAVoucherPaysInIsCountedInPiecesAndMovesOn)
{
    execute("UPDATE TBLSTOK SET BARKOD = '8691', GRAMI = 10 WHERE ID = 1");
    execute("UPDATE TBLSTOKURUN SET SATISFIYATI = 2000 WHERE ID = 2");
    // The second register needs a lira account to receive the transfer at the end. The first
    // register and the bank account are to get theirs from the sale.
    dm.db.write([](Transaction& tx) { balanceRow(tx, ledgers::kasa, 2, urunLira, HesapBirim::Adet); });
    auto* sale = showRecord<TfrmFisKayit>(nullptr, Mode::New, 0, FisTipi::Satis, 1);
    user.type("8691\n");
    user.press("Shift+F1");
    // 2,5 g at 2000 bring 5000 lira into the register, the sum that the transfer below draws on.
    user.fill(shown<TfrmFisTahOdmKayit>(), "txtKGrami", "2,5");
    user.press("F2");
    user.press("Shift+F2");
    user.fill(shown<TfrmFisTahOdmKayit>(), "txtHTutar", "15000");
    user.press("F2");
    // The two earlier F2 each confirmed a payment; this one saves the voucher itself.
    user.press("F2");
    EXPECT_EQ(user.notice(), "Kaydedildi...");
    user.click(sale, "barKapat");
    // Bank accounts appear with negative IDs to keep them apart from the registers. The unit has
    // to be 2, pieces, in all three rows, because a transfer is refused when the units of its two
    // sides differ.
    EXPECT_EQ(rows("SELECT KASAID, HESAPBIRIMID FROM TBLKASAURUN WHERE URUNID = 15 UNION ALL "
                   "SELECT -BNKHSPID, HESAPBIRIMID FROM TBLBNKHSPURUN WHERE URUNID = 15 ORDER BY 1"),
              QStringList({"-1|2", "1|2", "2|2"}));

    enter(virmanTurleri::kasa, "türk", "txtKVAdeti", "1000");
    EXPECT_EQ(run("barKaydet"), "|Kaydedildi...");
    EXPECT_EQ(totals(ledgers::kasa, 1, urunLira) + " " + totals(ledgers::kasa, 2, urunLira),
              "5000|1000|4000 1000|0|1000");
}

TEST_F(Transfers, DropTheGramsTypedBeforeAPieceGroupWasChosen)
{
    showNewVirman(nullptr, virmanTurleri::cari);
    // No group is chosen yet, so the editor still accepts grams. Choosing dollars must lock it and
    // also keep the 10 out of the movements.
    user.fill(form(), "txtCVGrami", "10");
    choose(virmanTurleri::cari, GCKod::Cikis, 1, "dol");
    choose(virmanTurleri::cari, GCKod::Giris, 2, "dol");
    EXPECT_TRUE(child<NumberEdit>(form(), "txtCVGrami")->isReadOnly());
    user.fill(form(), "txtCVAdeti", "8");
    EXPECT_EQ(run("barKaydet"), "|Kaydedildi...");
    // In each row one of the two amounts is zero, so their sum is the quantity moved, whichever
    // side the row is.
    EXPECT_EQ(rows("SELECT ADETI, GRAMI, ONCEKIGRAMI, ALACAKMIKTAR + BORCMIKTAR, ACIKLAMA FROM TBLCARIURUNHRKT"),
              QStringList({"8|0|0|8|VELİ KUYUMCULUK DOLAR Adeti: 8,00", "8|0|0|8|AHMET YILMAZ DOLAR Adeti: 8,00"}));
}

TEST_F(Transfers, AnEditChangesTheAmountButNotTheSides)
{
    saveGoldTransfer();
    // Opened from the in side. The totals of owner 1 below show that the edit reached the partner
    // too.
    showVirman(nullptr, cari, 2, Mode::Edit);
    user.type("12");
    user.screenshot(form(), "virman-edit");
    for (const char* button : {"bntCVCikisCari", "bntCVGirisCari", "btnCariHesapEkle"})
        EXPECT_FALSE(child<QWidget>(form(), button)->isEnabled());
    // The disabled buttons are not the only way to a change: a list dropped down by key would also
    // let the group be exchanged.
    lookup("txtCVCariGirisUrun")->setFocus();
    user.press("F4");
    EXPECT_FALSE(QApplication::activePopupWidget());
    user.press("F2");
    EXPECT_EQ(totals(cari, 1, urun22Ayar), "0|12|-12");
    // Both movements must carry the new amount and keep the date and time that saveGoldTransfer()
    // gave them.
    EXPECT_EQ(count("TBLCARIURUNHRKT WHERE ONCEKIGRAMI = 12 AND TARIH = '2025-03-05' AND SAAT = '09:30'"), 2);
}

TEST_F(Transfers, ARegisterMovesGoldByItsOneAmountWhateverItsSign)
{
    // This kind takes even gold through its Adeti editor. A negative amount turns the direction
    // round: the minus total becomes -2,55 and the balance 0 − (−2,55) = 2,55.
    enter(virmanTurleri::kasadanHesaba, "22", "txtKHVAdeti", "-2,55");
    user.press("F2");
    EXPECT_EQ(totals(ledgers::kasa, 1, urun22Ayar), "0|-2,55|2,55");
    showVirman(nullptr, ledgers::bnkHsp, 1, Mode::Delete);
    user.screenshot(form(), "virman-delete");
    run("barKayitSil");
    EXPECT_EQ(totals(ledgers::bnkHsp, 2, urun22Ayar), "0|0|0");
}

TEST_F(Transfers, WhatIsMissingIsRefusedInOrder)
{
    const VirmanTuru& kind = virmanTurleri::kasa;
    const auto refusal = [&] {
        // With no notice, the text from run() ends in the bar, so the name of the focused editor
        // follows it directly.
        const QString told = run("barKaydet");
        return told + focusedName();
    };
    // The permission is missing from the start, yet it is reported only once the input checks have
    // passed.
    dm.login.YetkiEkle = false;
    showNewVirman(nullptr, kind);
    user.click(form(), "chkAktifPasif");
    user.fill(form(), "txtVirTarih", "");
    EXPECT_EQ(refusal(), "TARİH bilgisi yazılmalıdır...|txtVirTarih");
    // Lands in the date, where the refusal has put the focus.
    user.type("5.3");
    choose(kind, GCKod::Cikis, 1, "dol");
    EXPECT_EQ(refusal(), "Giriş ve Çıkış için Kasa Kayıt seçilmelidir...|txtKVKasaCikis");
    // Owner and group are both unsuitable here, and the owner is the one complained about.
    choose(kind, GCKod::Giris, 1, "22");
    EXPECT_EQ(refusal(), "Giriş ve Çıkış için Kasalar farklı olmalıdır....|txtKVKasaCikis");
    choose(kind, GCKod::Giris, 2, "22");
    const QString groupsDiffer = "Giriş ve Çıkış için Kasa Ürün bilgisi eşit olmalıdır....|txtKVKasaCikisUrun";
    EXPECT_EQ(refusal(), groupsDiffer);
    choose(kind, GCKod::Giris, 2, "dol");
    EXPECT_EQ(run("barKaydet"), "Kayıt EKLEME Yetkisine Sahip Değilsiniz..,Kayıt Ekleme|");
    dm.login.YetkiEkle = true;
    // The group is still the same on both sides, but register 2 now counts it in another unit,
    // which is refused in the same words.
    execute("UPDATE TBLKASAURUN SET HESAPBIRIMID = 1 WHERE KASAID = 2");
    EXPECT_EQ(refusal(), groupsDiffer);

    // Other owners have other product accounts, so both sides are empty again.
    lookup("txtKVKasaCikis")->setValue(2);
    lookup("txtKVKasaGiris")->setValue(1);
    EXPECT_EQ(lookup("txtKVKasaCikisUrun")->text() + lookup("txtKVGirisBirim")->text(), "");
    // Two empty products do not differ, so the comparison of the groups lets them pass. The write
    // then fails, closes the window and stores nothing.
    EXPECT_EQ(run("barKaydet"), "Hata Mesajı :Çıkış Ürün ve Giriş Ürün seçilmemiş.|Dikkat Kaydedilmedi...");
    EXPECT_FALSE(findShown<TfrmVirmanIslem>());
    EXPECT_EQ(count("TBLKASAURUNHRKT"), 0);
}

TEST_F(Transfers, AWindowThatIsOutOfDateWritesNothing)
{
    saveGoldTransfer();
    // The steps share one transfer and depend on their order: it is binned, restored, binned and
    // restored, so each window opens on the state that its mode needs.
    const struct {
        Mode mode;
        const char* command;
        void (*meanwhile)(Transaction&, const StoredVirman&);
        bool staysOpen;
        const char* totals;
    } steps[] = {
        // The save fails in its transaction; the others say so before their question, and stay open.
        {Mode::Edit, "barKaydet", binVirman, false, "0|0|0"},
        {Mode::Restore, "barGeriYukle", restoreVirman, true, "10|0|10"},
        {Mode::Delete, "barKayitSil", binVirman, true, "0|0|0"},
        {Mode::Erase, "barTamSil", restoreVirman, true, "10|0|10"},
    };
    for (const auto& step : steps) {
        showVirman(nullptr, cari, 1, step.mode);
        // The window holds movement 1, while the change is loaded from movement 2. A change made
        // from the partner's side must make the window stale too.
        dm.db.write([&](Transaction& tx) { step.meanwhile(tx, loadVirman(tx, cari, 2)); });
        EXPECT_THAT(run(step.command).toStdString(),
                    testing::StartsWith(step.staysOpen ? "Kayıt, bu pencere" : "Hata Mesajı :Kayıt, bu pencere"));
        EXPECT_EQ(findShown<TfrmVirmanIslem>() != nullptr, step.staysOpen);
        EXPECT_EQ(totals(cari, 2, urun22Ayar), step.totals);
        if (step.staysOpen)
            user.click(form(), "barKapat");
    }
}

TEST_F(Transfers, OneWithoutItsPartnerOpensButCannotBeWritten)
{
    saveGoldTransfer();
    // Cuts the link on the in side only; movement 1 still points at 2.
    execute("UPDATE TBLCARIURUNHRKT SET CONVIRMANID = NULL WHERE ID = 2");
    // The first entry is spelled out as a pair to give the list its element type; the others
    // convert to it.
    for (const auto& [mode, command] : {std::pair(Mode::Edit, "barKaydet"),
                                        {Mode::Delete, "barKayitSil"},
                                        {Mode::Restore, "barGeriYukle"},
                                        {Mode::Erase, "barTamSil"}}) {
        showVirman(nullptr, cari, 2, mode);
        // The out side stays blank because no partner is found, while the movement's own owner is
        // still shown.
        EXPECT_EQ(lookup("txtCVCariCikis")->text() + "|" + lookup("txtCVCariGiris")->text(), "|VELİ KUYUMCULUK");
        EXPECT_THAT(run(command).toStdString(), HasSubstr("Virmanın karşı hareketi bulunamadı."));
        user.click(form(), "barKapat");
    }
    EXPECT_EQ(totals(cari, 2, urun22Ayar), "10|0|10");
    // Mends the link before TearDown() audits the books.
    execute("UPDATE TBLCARIURUNHRKT SET CONVIRMANID = 1 WHERE ID = 2");
}

TEST_F(Transfers, TheRecordButtonOpensTheInOwnerEvenIfPassive)
{
    execute("UPDATE TBLCARI SET AKTIFPASIFID = 0 WHERE ID = 2");
    showNewVirman(nullptr, virmanTurleri::cari);
    // With no in owner chosen there is no record to open, so the button does nothing.
    user.click(form(), "btnCariHesapEkle");
    EXPECT_FALSE(form()->findChild<RecordForm*>());
    lookup("txtCVCariGiris")->setValue(2);
    user.click(form(), "btnCariHesapEkle");
    EXPECT_EQ(child<RecordForm>(form(), "frmCariKayit")->windowTitle(), "CARİ KAYIT - DÜZENLE");
    EXPECT_EQ(child<TextEdit>(form(), "txtCariUnvan")->value(), "VELİ KUYUMCULUK");
}

} // namespace
