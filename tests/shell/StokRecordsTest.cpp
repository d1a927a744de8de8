/*
 * Covers the forms that add, edit and delete items and product groups, mostly by typing as a user
 * would and then comparing the stored row. Each save or deletion is judged by the text the user is
 * told, and the database is read afterwards to see what was really written. The tests count on a
 * freshly seeded database: the first new group gets ID 20 and the first new item ID 13, and
 * several queries name those numbers. Groups and items depend on each other, so active flags,
 * deletions and failed saves are tested across both.
 */
#include "VoucherRowsTest.h"
#include "data/Posting.h"
#include "masterdata/stok/uStokKayit.h"
#include "masterdata/stok/uStokUrunKayit.h"

namespace {

const QString deleteQuestion = "KAYIT SİLİNECEKTİR. SİLİNSİN Mİ?";

struct StokRecords : VoucherRowsTest {
    // Saves without the form, so a test can start from a group that already exists. The ID is
    // handed out of the transaction through the captured variable.
    int addGroup(const QString& name)
    {
        int id = 0;
        dm.db.write([&](Transaction& tx) { id = saveStokUrun(tx, {.adi = name, .tipi = UrunTipi::Elmas}); });
        return id;
    }

    // The stock group is fixed at 2 because the tests that use this don't look at it.
    int addItem(const QString& name, int urunId)
    {
        int id = 0;
        dm.db.write([&](Transaction& tx) { id = saveStok(tx, {.urunId = urunId, .adi = name, .grupId = 2}); });
        return id;
    }

    /// What the user is told after F2.
    QString save()
    {
        // A text can arrive as a message or as a notice. Joining the two lets a test compare one
        // string, and an unexpected second text makes the comparison fail.
        user.press("F2");
        return user.message() + user.notice();
    }

    template <typename FormType>
    QString remove(int id)
    {
        // QPointer becomes null if the form destroys itself after a deletion, and deleting null
        // does nothing. After a refusal the form is still there and has to go before the next one
        // is opened.
        const QPointer form = showRecord<FormType>(&frmMain, Mode::Delete, id);
        user.click(form, "barKayitSil");
        delete form;
        return user.message() + user.notice();
    }

    template <typename FormType>
    void toggleActive(int id)
    {
        // Flips whatever state is stored, so calling it twice on the same record brings that
        // record's own flag back.
        auto* form = showRecord<FormType>(&frmMain, Mode::Edit, id);
        user.click(form, "chkAktifPasif");
        EXPECT_EQ(save(), "Güncellendi...");
        form->close();
    }
};

TEST_F(StokRecords, AProductGroupIsAddedEditedAndDeletedByKeyboard)
{
    user.press("Ctrl+5");
    user.click(&frmMain, "barYeniSUrun");
    auto* form = shown<TfrmStokUrunKayit>();
    EXPECT_EQ(save(), "ÜRÜN GRUP ADI Bilgisini Belirtiniz...");
    // Enter moves from the name to the purity. The name is one that a seeded group already has,
    // but this is only reported once the required fields are filled.
    user.type("çeyrek\n875");
    EXPECT_EQ(save(), "ÜRÜN TİPİ Bilgisini Belirtiniz...");
    // A chooses the type, the two Enters pass on to the buying price, and the price is typed with
    // a decimal point.
    user.type("A\n\n2750.1234\n");
    EXPECT_EQ(save(), "STOK ÜRÜN ADI tanımlıdır. Farklı bir STOK ÜRÜN ADI bilgisi yazılmalıdır.");
    // A refused name gets the focus back, so the focused field is the one to fill. The apostrophe,
    // semicolon and percent sign must pass through saving and searching as plain text.
    user.fill(form, focusedName(), "21'lik; %");
    EXPECT_EQ(save(), "Kaydedildi...");
    // After the first save the form holds an existing record, so a second F2 updates it. The query
    // below would return two rows if it inserted again.
    EXPECT_EQ(save(), "Güncellendi...");
    EXPECT_EQ(child<QLineEdit>(form, "txtKod")->text(), "SU0000020");
    // The name is stored in Turkish capitals, where i becomes İ, and the selling price that was
    // never typed is 0.
    EXPECT_EQ(rows("SELECT KOD, URUNGRUPADI, MILYEMDEGERI, URUNTIPIID, HESAPBIRIMID, ALISFIYATI, SATISFIYATI, "
                   "AKTIFPASIFID FROM TBLSTOKURUN WHERE ID > 19"),
              QStringList{"SU0000020|21'LİK; %|875|1|1|2750,1234|0|1"});
    user.screenshot(form, "urun-kayit");
    user.click(form, "barKapat");

    // The search leaves the new group as the single row, so Del acts on it and the list is empty
    // afterwards.
    user.fill(&frmMain, "barKayitBul", "'lik\n");
    user.press("Del");
    EXPECT_EQ(shown<TfrmStokUrunKayit>()->windowTitle(), "STOK ÜRÜN KAYIT - SİL");
    user.screenshot(shown<TfrmStokUrunKayit>(), "urun-sil");
    user.click(shown<TfrmStokUrunKayit>(), "barKayitSil");
    EXPECT_EQ(user.message(), deleteQuestion);
    EXPECT_EQ(grid("grSUrunList")->rowCount(), 0);
}

TEST_F(StokRecords, ThePriceViewChangesOnlyThePrices)
{
    auto* form = showRecord<TfrmStokUrunKayit>(&frmMain, Mode::Edit, seeded::urunCeyrek);
    form->lockAllButPrices();
    // With the other fields locked, Enter goes round between the two prices: 5000 is typed as the
    // buying price, 5200 as the selling price, and 5100 then replaces the 5000.
    user.type("5000\n5200\n5100");
    EXPECT_EQ(save(), "Güncellendi...");
    EXPECT_EQ(row("SELECT URUNGRUPADI, MILYEMDEGERI, ADETGRAMI, HESAPBIRIMID, ALISFIYATI, SATISFIYATI, VRSYLNID "
                  "FROM TBLSTOKURUN WHERE ID = 7"),
              "ÇEYREK|916|1,75|2|5100|5200|1");
    user.screenshot(form, "urun-fiyat");
}

TEST_F(StokRecords, APurityIsAWholeNumberFromNoughtToAThousand)
{
    auto* form = showRecord<TfrmStokUrunKayit>(&frmMain, Mode::Edit, seeded::urun22Ayar);
    const auto purity = [&] { return scalar("SELECT MILYEMDEGERI FROM TBLSTOKURUN WHERE ID = 2").toString(); };
    const QString outside = "MİLYEM DEĞERİ 0 ile 1000 arasında olmalıdır...";
    // Both limits are allowed, so 0 and 1000 are stored while -1 and 1001 are refused. A fraction
    // is refused with either separator, but a trailing comma adds nothing and "917," is saved as
    // 917. The refused values come first, so the stored purity must still be 916 after each of
    // them.
    const struct {
        const char* typed;
        QString told;
        const char* stored;
    } cases[] = {
        {"916,5", "Bu alana tam sayı yazınız...", "916"},
        {"916.5", "Bu alana tam sayı yazınız...", "916"},
        {"1001", outside, "916"},
        {"-1", outside, "916"},
        {"1000", "Güncellendi...", "1000"},
        {"0", "Güncellendi...", "0"},
        {"917,", "Güncellendi...", "917"},
    };
    for (const auto& [typed, told, stored] : cases) {
        SCOPED_TRACE(typed);
        user.fill(form, "txtMilyemDegeri", typed);
        EXPECT_EQ(save(), told);
        EXPECT_EQ(purity(), stored);
        EXPECT_EQ(focusedName(), "txtMilyemDegeri");
    }
    // Leaving the field must not round the fraction or cut it off, so saving still refuses it.
    user.fill(form, "txtMilyemDegeri", "916,5");
    user.press("Tab");
    user.screenshot(form, "urun-milyem");
    EXPECT_EQ(save(), "Bu alana tam sayı yazınız...");
}

TEST_F(StokRecords, AnItemIsAddedEditedAndDeletedByKeyboard)
{
    user.press("Ctrl+4");
    user.click(&frmMain, "barYeniStok");
    auto* form = shown<TfrmStokKayit>();
    EXPECT_EQ(save(), "STOK ÜRÜN GRUP Bilgisini Belirtiniz...");
    user.type("18 ayar\n");
    // Keeps the chosen product group for later new items, which the end of this test relies on.
    user.click(form, "btnStokGrupKaydet");
    EXPECT_EQ(save(), "STOK ADI Bilgisini Belirtiniz...");
    user.type("dolar");
    EXPECT_EQ(save(), "STOK GRUP Bilgisini Belirtiniz...");
    // In order these are the stock group, a field passed over, the barcode, the QR code, the
    // weight, the buying and selling labour and the place. The weight is typed with a point and
    // the labour with a comma, and both are read as decimals.
    user.type("adetli\n\n869\nQR-1\n3.125\n0,2\n0,45\nK");
    // Nobody typed the calculation type: it came with the stock group.
    EXPECT_EQ(child<QComboBox>(form, "txtHesaplamaTipi")->currentText(), "Adet");
    EXPECT_EQ(save(), "STOK ADI tanımlıdır. Farklı bir STOK ADI bilgisi yazılmalıdır.");
    user.fill(form, focusedName(), "inci yüzük");
    EXPECT_EQ(save(), "Kaydedildi...");
    const QString stored = "SELECT KOD, URUNID, STOKADI, STOKGRUPID, BARKOD, QRKOD, ADETI, GRAMI, ALISISCILIK, "
                           "SATISISCILIK, STOKYERIID, HESAPBIRIMID FROM TBLSTOK WHERE ID > 12";
    EXPECT_EQ(rows(stored), QStringList{"ST0000013|3|İNCİ YÜZÜK|8|869|QR-1|1|3,125|0,2|0,45|2|2"});
    user.screenshot(form, "stok-kayit");
    user.click(form, "barKapat");

    user.fill(&frmMain, "barKayitBul", "inci\n");
    user.click(&frmMain, "barDuzenle");
    user.click(shown<TfrmStokKayit>(), "btnStokGrupEkle");
    // Takes the picker's current row, which is stock group 1. The unit changes along with it, from
    // 2 to 1 in the stored row.
    user.click(QApplication::activeWindow(), "barKaydiAl");
    EXPECT_EQ(save(), "Güncellendi...");
    EXPECT_EQ(rows(stored), QStringList{"ST0000013|3|İNCİ YÜZÜK|1|869|QR-1|1|3,125|0,2|0,45|2|1"});
    // The list behind the form shows the new group name while the form is still open.
    EXPECT_EQ(columnTexts(grid("grStoklar"), "GRUPADI"), QStringList{"Bilezik"});
    user.click(shown<TfrmStokKayit>(), "barKapat");

    user.press("Del");
    user.screenshot(shown<TfrmStokKayit>(), "stok-sil");
    user.click(shown<TfrmStokKayit>(), "barKayitSil");
    EXPECT_EQ(user.message(), deleteQuestion);
    EXPECT_EQ(grid("grStoklar")->rowCount(), 0);

    // A new form starts with the product group kept earlier, so the focus goes straight to the
    // name.
    user.click(&frmMain, "barYStokKyt");
    EXPECT_EQ(child<QLineEdit>(shown<TfrmStokKayit>(), "txtUrunGrup")->text(), "18 AYAR");
    EXPECT_EQ(focusedName(), "txtStokAdi");
}

TEST_F(StokRecords, EditsPassTheActiveFlagBetweenAGroupAndItsItems)
{
    const int group = addGroup("PIRLANTA");
    const int ring = addItem("TEKTAŞ", group);
    addItem("BEŞTAŞ", group);
    // Gives one "group|item" pair for each item of group 20, in the order they were added.
    const auto flags = [&] {
        return rows("SELECT u.AKTIFPASIFID, s.AKTIFPASIFID FROM TBLSTOK s JOIN TBLSTOKURUN u ON u.ID = s.URUNID "
                    "WHERE u.ID = 20 ORDER BY s.ID")
            .join(u' ');
    };
    // Making one item passive also makes its group passive, but leaves the other item active.
    toggleActive<TfrmStokKayit>(ring);
    EXPECT_EQ(flags(), "0|0 0|1");
    // The group passes its own new flag to all of its items, so the item that was still active
    // ends up the same as the other.
    toggleActive<TfrmStokUrunKayit>(group);
    EXPECT_EQ(flags(), "1|1 1|1");
    toggleActive<TfrmStokUrunKayit>(group);
    EXPECT_EQ(flags(), "0|0 0|0");

    // The names of passive rows are free, and a new item leaves its group alone.
    addGroup("PIRLANTA");
    addItem("TEKTAŞ", group);
    EXPECT_EQ(flags(), "0|0 0|0 0|1");
}

TEST_F(StokRecords, WhatIsBuiltInOrInUseIsNotDeleted)
{
    const QString inUse = "İşlem Gören Kayıt Silinemez...";
    EXPECT_EQ(remove<TfrmStokUrunKayit>(seeded::urunLira), "Varsayılan kayıtlar silinemez...");
    EXPECT_EQ(remove<TfrmStokKayit>(seeded::stokLira), "Varsayılan kayıtlar silinemez...");

    const int group = addGroup("PIRLANTA");
    const int item = addItem("TEKTAŞ", group);
    // The line lies in the bin, yet it still counts as use of both the item and the group.
    addFis("binned", FisTipi::Alis, 0, "10:00", binned, binned.with({{"STOKID", item}, {"URUNID", group}}));
    EXPECT_EQ(remove<TfrmStokKayit>(item), inUse);
    EXPECT_EQ(remove<TfrmStokUrunKayit>(group), "STOK TABLOSUNDA " + inUse);
    // The checks report the first table that still refers to the group. Moving the item to another
    // group clears that reason and brings up the voucher lines.
    execute("UPDATE TBLSTOK SET URUNID = 2 WHERE ID = 13");
    EXPECT_EQ(remove<TfrmStokUrunKayit>(group), "FİŞ HAREKET TABLOSUNDA " + inUse);

    // With the voucher lines gone, a cash desk movement is what remains. It holds the item by its
    // STOKID, and the balance row made for it holds the group.
    execute("DELETE FROM TBLFISHRKT");
    dm.db.write([&](Transaction& tx) {
        insertMovement(tx, ledgers::kasa,
                       {{"KASAID", seeded::kasa},
                        {"KASAURUNID", balanceRow(tx, ledgers::kasa, seeded::kasa, group, HesapBirim::Adet)},
                        {"URUNID", group},
                        {"STOKID", item},
                        {"ISLEMTIPIID", IslemTipi::KasaGiris},
                        {"HESAPBIRIMID", 2}});
    });
    EXPECT_EQ(remove<TfrmStokKayit>(item), inUse);
    EXPECT_EQ(remove<TfrmStokUrunKayit>(group), "KASA ÜRÜN TABLOSUNDA " + inUse);
}

TEST_F(StokRecords, SavingFailsWhenTheRecordOrItsGroupWasDeletedMeanwhile)
{
    // The form must be open and filled in before this runs, because the row is deleted behind it
    // and F2 is what finds out. The pattern has to match the whole text, so both the reason and
    // the closing notice are required.
    const auto expectFailure = [&](const char* deletion) {
        execute(deletion);
        EXPECT_THAT(save().toStdString(),
                    testing::MatchesRegex("Hata Mesajı :Kayıt bulunamadı.*Dikkat Kaydedilmedi..."));
    };
    const int group = addGroup("PIRLANTA");
    showRecord<TfrmStokKayit>(&frmMain, Mode::Edit, addItem("TEKTAŞ", group));
    expectFailure("DELETE FROM TBLSTOK WHERE ID = 13");

    showRecord<TfrmStokKayit>(&frmMain, Mode::New);
    // The group is picked while it still exists and deleted afterwards, so the new item would
    // point at nothing.
    user.type("pırlanta\n\nbeştaş\nyüzük\n");
    expectFailure("DELETE FROM TBLSTOKURUN WHERE ID = 20");
    // Twelve is the number of seeded items, so the failed save left no new row.
    EXPECT_EQ(count("TBLSTOK"), 12);

    showRecord<TfrmStokUrunKayit>(&frmMain, Mode::Edit, addGroup("YAKUT"));
    // The ID is 21 although group 20 is gone, because a deleted group's number is not given out
    // again.
    expectFailure("DELETE FROM TBLSTOKURUN WHERE ID = 21");
}

} // namespace
