/*
 * Drives one record form through the main window for the ledgers cari, kasa and bnkHsp, and
 * compares the rows it leaves in the database with the texts it shows. A test opens the form by
 * menu or with open(), types into it, saves with F2 and then reads the tables with SQL. Typed text
 * goes to whichever widget has the focus and a line break moves on, so the expected rows depend on
 * the order of the fields. Boxes and notices are joined into one string, which is why some
 * expected texts are two sentences run together.
 */
#include "masterdata/OwnerRecords.h"
#include "MainWindowTest.h"
#include "data/Posting.h"
#include "masterdata/OwnerRecordForm.h"
#include "masterdata/stok/uStokUrunList.h"

namespace {

const QString deleteQuestion = "KAYIT SİLİNECEKTİR. SİLİNSİN Mİ?";

struct OwnerRecords : MainWindowTest {
    OwnerRecordForm* open(const Ledger& ledger, Mode mode, int id = 0)
    {
        showOwnerRecord(&frmMain, ledger, mode, id);
        user.settle();
        return shown<OwnerRecordForm>();
    }

    QString save()
    {
        user.press("F2");
        // The box comes before the notice, so a refused bank account reads "Hata Mesajı :..." and
        // then "Dikkat Kaydedilmedi...".
        return user.message() + user.notice();
    }

    QString remove(const Ledger& ledger, int id)
    {
        // The click may close and destroy the form. A QPointer turns null when that happens, so
        // close() is called only on a form that still exists.
        const QPointer form = open(ledger, Mode::Delete, id);
        user.click(form, "barKayitSil");
        if (form)
            form->close();
        return user.message() + user.notice();
    }

    void addGroup(QWidget* form, const QString& name)
    {
        user.click(form, "btnHesapEkle");
        // The name goes to whatever has the focus once the button has opened it, and the line
        // break accepts the choice.
        user.type(name + "\n");
    }
};

TEST_F(OwnerRecords, AnAccountIsAddedEditedAndDeletedWhileItsListFollows)
{
    insert("TBLCARIGRUP", {{"GRUPADI", "Atölye"}});
    // The list is opened before the record exists. Nothing in the test refreshes it, so each
    // change it shows later has reached it from the form.
    user.click(&frmMain, "barCariList");
    auto* list = child<Grid>(&frmMain, "grCariListe");
    user.click(&frmMain, "barYeniCari");
    auto* form = shown<OwnerRecordForm>();
    EXPECT_EQ(form->windowTitle(), "YENİ CARİ KAYIT");
    EXPECT_EQ(save(), "CARİ ÜNVAN Bilgisini Belirtiniz...");
    // Six entries: name, type, group, one left blank, telephone and mail. "T" is stored as type 2
    // and "at" finds the group Atölye, id 1. The name is upper-cased the Turkish way (i to İ, ı to
    // I), the blanks around the mail address go, and the quote, percent sign and semicolon must
    // arrive as plain text.
    user.type("ali'nin %; ışığı\nT\nat\n\n5321234567\n a@b.c ");
    EXPECT_EQ(save(), "Kaydedildi...");
    EXPECT_EQ(row("SELECT KOD, UNVANSIRKET, CARITIPIID, CARIGRUPID, TELEFON, MAILADRES, AKTIFPASIFID FROM TBLCARI"),
              "CR000001|ALİ'NİN %; IŞIĞI|2|1|5321234567|a@b.c|1");
    EXPECT_EQ(child<TextEdit>(form, "txtCariKod")->text(), "CR000001");
    // The table holds the bare digits; the brackets and the dash belong to the list's display.
    EXPECT_EQ(columnTexts(list, "TELEFON"), QStringList{"(532)123-4567"});
    form->close();

    user.click(&frmMain, "barDuzenle");
    form = shown<OwnerRecordForm>();
    EXPECT_EQ(form->windowTitle(), "CARİ KAYIT - DÜZENLE");
    user.click(form, "chkAktifPasif");
    EXPECT_EQ(save(), "Güncellendi...");
    EXPECT_EQ(row("SELECT KOD, CARITIPIID, CARIGRUPID, TELEFON, MAILADRES, AKTIFPASIFID FROM TBLCARI"),
              "CR000001|2|1|5321234567|a@b.c|0");
    // The record still exists but is passive now, and the first tab drops it.
    EXPECT_EQ(list->rowCount(), 0);
    form->close();

    // barSil works on the row in the list, so the tab that shows the passive account has to be in
    // front.
    child<QTabBar>(&frmMain, "cxTabControl1")->setCurrentIndex(1);
    user.click(&frmMain, "barSil");
    form = shown<OwnerRecordForm>();
    user.screenshot(form, "cari-delete");
    EXPECT_FALSE(child<QWidget>(form, "txtCariUnvan")->isEnabled());
    user.click(form, "barKayitSil");
    EXPECT_EQ(user.message() + user.notice(), deleteQuestion + "Silindi...");
    EXPECT_EQ(list->rowCount(), 0);
}

TEST_F(OwnerRecords, OnlyAnAccountGivesUpItsNameWhenPassive)
{
    addCari("ÖZ ALTIN");
    open(ledgers::cari, Mode::New);
    // Case and accent do not make a name different: "oz altın" collides with "ÖZ ALTIN".
    user.type("oz altın\n");
    EXPECT_EQ(save(), "CARİ ÜNVAN tanımlıdır. Farklı bir CARİ ÜNVAN bilgisi yazılmalıdır.");
    EXPECT_EQ(focusedName(), "txtCariUnvan");
    // The form stays open with the same entries; only the other account's flag changes, so the
    // flag alone decides that the second save passes.
    execute("UPDATE TBLCARI SET AKTIFPASIFID = 0");
    EXPECT_EQ(save(), "Kaydedildi...");
    EXPECT_EQ(count("TBLCARI WHERE CARIGRUPID IS NULL AND CARITIPIID = 1 AND AKTIFPASIFID = 1"), 1);

    // The opposite rule for a kasa: a passive one still occupies its name.
    execute("UPDATE TBLKASA SET AKTIFPASIFID = 0");
    open(ledgers::kasa, Mode::New);
    user.type("merkez");
    EXPECT_EQ(save(), "KASA ADI tanımlıdır. Farklı bir KASA ADI bilgisi yazılmalıdır.");
    // The focus is still behind the refused text, so "merkez" grows to "merkez 2", which is free.
    user.type(" 2\n ");
    EXPECT_EQ(save(), "Kaydedildi...");
    // Saving a record under its unchanged name must not count the record itself as the duplicate.
    open(ledgers::kasa, Mode::Edit, seeded::kasa);
    EXPECT_EQ(save(), "Güncellendi...");
    EXPECT_EQ(rows("SELECT KASAKOD, KASAADI, KULLANICIID, AKTIFPASIFID, VARSAYDRMID FROM TBLKASA ORDER BY ID"),
              QStringList({"KS000001|MERKEZ|1|0|1", "KS000002|MERKEZ 2|null|1|1"}));
}

TEST_F(OwnerRecords, ABankAccountNeedsABankAndKeepsItsEntriesMeanwhile)
{
    user.click(&frmMain, "barYBankaHspKyt");
    auto* form = shown<OwnerRecordForm>();
    EXPECT_EQ(focusedName(), "txtBankaAdi");
    // The leading line break passes over the bank and leaves it empty, which the first save must
    // refuse.
    user.type("\nvadesiz\n TR12 \nTCZBTR2A");
    EXPECT_EQ(save(), "Hata Mesajı :BANKA ADI Bilgisini Belirtiniz...Dikkat Kaydedilmedi...");
    // The bank is inserted, chosen by its id and then deleted, so the form holds an id without a
    // row, as when someone else removes the bank meanwhile.
    child<LookupEdit>(form, "txtBankaAdi")->setValue(insert("TBLBANKA", {{"BANKAADI", "KAPANAN"}}));
    execute("DELETE FROM TBLBANKA WHERE BANKAADI = 'KAPANAN'");
    EXPECT_EQ(save(), "Hata Mesajı :Seçilen banka silinmiş...Dikkat Kaydedilmedi...");

    user.click(form, "btnBankaEkle");
    user.click(QApplication::activeWindow(), "barKaydiAl");
    EXPECT_EQ(save(), "Kaydedildi...");
    // HESAPADI, IBANNO and SWIFTKODU were typed before the two refused saves and the visit to the
    // bank window, and are stored from that first typing.
    EXPECT_EQ(row("SELECT BNKHSPKOD, BANKAID, HESAPADI, IBANNO, SWIFTKODU, VARSAYDRMID FROM TBLBNKHSP WHERE ID > 1"),
              "HS000002|1|VADESİZ|TR12|TCZBTR2A|0");
    user.screenshot(form, "bank-record");

    // The form has saved once and now stands for an existing record. With the row gone its next
    // save has to report that, not insert the account again.
    execute("DELETE FROM TBLBNKHSP WHERE ID > 1");
    EXPECT_THAT(save().toStdString(), testing::StartsWith("Hata Mesajı :Kayıt bulunamadı."));
}

TEST_F(OwnerRecords, AddedGroupsAreStoredOnceAndOnlyWhileTheBoxIsChecked)
{
    auto* form = open(ledgers::cari, Mode::New);
    user.type("veli");
    user.click(form, "chkHesapEkle");
    // A group needs the id of a stored owner, so the button is refused until the first save.
    user.click(form, "btnHesapEkle");
    EXPECT_EQ(user.message(), "CARİ KAYITLI OLMALIDIR...");
    save();
    addGroup(form, "çeyrek");
    addGroup(form, "çeyrek");
    EXPECT_EQ(user.message(), "Hesap kaydı mevcuttur. Ayn hesap tekrar eklenemez...");
    addGroup(form, "has");
    // A voucher at another station gets there first.
    dm.db.write([&](Transaction& tx) { balanceRow(tx, ledgers::cari, form->id(), 1, HesapBirim::Gram); });
    // Group 1 already has its balance row by now. The save must take that row as it is: the table
    // ends with one row for 1, from the voucher, followed by one for 7.
    EXPECT_EQ(save(), "Güncellendi...");
    addGroup(form, "dolar");
    user.screenshot(form, "cari-record");
    // Unchecking the box before the save discards "dolar", which was only pending, and leaves the
    // two stored rows alone.
    user.click(form, "chkHesapEkle");
    save();
    EXPECT_EQ(rows("SELECT DONEMID, CARIID, URUNID, HESAPBIRIMID, BAKIYE FROM TBLCARIURUN ORDER BY ID"),
              QStringList({"1|1|1|1|0", "1|1|7|2|0"}));
    EXPECT_EQ(columnTexts(child<Grid>(form, "grCariHesap"), "URUNGRUPADI"),
              QStringList({"HAS (GRAM) ALTIN", "ÇEYREK"}));

    form = open(ledgers::kasa, Mode::Edit, seeded::kasa);
    user.screenshot(form, "kasa-record");
    user.click(form, "chkHesapEkle");
    user.click(form, "btnHesapEkle");
    // For a kasa the same button offers nothing but the three currencies.
    EXPECT_EQ(columnTexts(child<Grid>(shown<TfrmStokUrunList>(), "grSUrunList"), "URUNGRUPADI"),
              QStringList({"TÜRK LİRASI", "DOLAR", "EURO"}));
}

TEST_F(OwnerRecords, OneThatABalanceRowOrAVoucherOnHoldNamesIsNotDeleted)
{
    addCari("VELİ");
    const Record voucher{{"DONEMID", 1}, {"KOD", "FK1"}, {"FISTIPIID", 3}, {"FISDURUMID", 4}, {"GCKODID", 2}};
    const Record payment{{"FISID", 1}, {"HESAPBIRIMID", 2}, {"ISLEMTIPIID", 51}};
    const Record line{{"FISID", 1},        {"URUNID", 16}, {"STOKID", 11},
                      {"HESAPBIRIMID", 2}, {"GCKODID", 2}, {"URUNTIPIID", 2}};
    const Record balance{{"DONEMID", 1}, {"URUNID", 15}, {"HESAPBIRIMID", 2}};
    using Referrers = std::vector<std::pair<QString, Record>>;
    // A kasa or a bank account is named by payments and voucher lines, an account by the voucher
    // itself.
    const Referrers ofMoney{{"TBLFISTAHODM", payment}, {"TBLFISHRKT", line}};
    // Taken by value because the elements of an initializer list are const, and the loop appends
    // the balance table to its own copy.
    for (auto [ledger, title, referrers] :
         {std::tuple(&ledgers::cari, "CARİ", Referrers{{"TBLFIS", voucher}}),
          std::tuple(&ledgers::kasa, "KASA", ofMoney), std::tuple(&ledgers::bnkHsp, "BANKA HESAP", ofMoney)}) {
        referrers.emplace_back(ledger->balanceTable, balance);
        for (const auto& [table, columns] : referrers) {
            // One referring row exists at a time and is deleted before the next, so each refusal
            // can come only from the table just filled.
            insert(table, columns.with({{ledger->ownerColumn, 1}}));
            EXPECT_EQ(remove(*ledger, 1), QString(title) + " ÜRÜN TABLOSUNDA İşlem Gören Kayıt Silinemez...");
            execute("DELETE FROM " + table);
        }
        // With no referrer left the same delete succeeds, which shows that the rows, and nothing
        // else, had blocked it.
        EXPECT_EQ(remove(*ledger, 1), deleteQuestion + "Silindi...");
        EXPECT_EQ(count(ledger->ownerTable), 0);
    }
}

} // namespace
