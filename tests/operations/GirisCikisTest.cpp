/*
 * Enters, edits and saves cash and bank movements through their form and checks the stored row,
 * the balance and the item and group counters. Fields are reached by name, by function key or by
 * typing on from the field that has the focus. Each test ends with an audit of the books.
 */
#include "operations/giriscikis/uGirisCikisIslem.h"
#include "support/Audit.h"
#include "support/User.h"

namespace {

using enum IslemTipi;

struct Entries : FormTest {
    // Runs while the base class and its database connection still exist.
    ~Entries() override { EXPECT_THAT(audit(dm.db), testing::IsEmpty()); }

    /// The bank account's dollars, then the counters of the item and of its group.
    QString dollars()
    {
        // The tables are joined without a condition, so this relies on the bank having a single
        // balance row.
        return row("SELECT b.GIRIS, b.CIKIS, b.KALAN, s.ADETCIKIS, s.ADETKALAN, u.ADETCIKIS "
                   "FROM TBLBNKHSPURUN b, TBLSTOK s, TBLSTOKURUN u WHERE s.ID = 11 AND u.ID = 16");
    }
};

TEST_F(Entries, TakeACurrencyFromThePickerAndPostItsPieces)
{
    auto* form = showRecord<TfrmGirisCikisIslem>(nullptr, Mode::New, 0, HesapCikis);
    // This quantity is there to be overwritten: picking an item must reset it to 1 and put the
    // cursor back in the field.
    user.fill(form, "txtHAdeti", "7");
    user.press("F9");
    auto* items = child<Grid>(form, "grStoklar");
    EXPECT_EQ(columnTexts(items, "STOKADI"), QStringList({"TÜRK LİRASI", "DOLAR", "EURO"}));
    items->setCurrentId(seeded::stokDolar);
    user.click(form, "barKaydiAl");
    EXPECT_EQ(focusedName(), "txtHAdeti");
    EXPECT_EQ(child<NumberEdit>(form, "txtHAdeti")->value(), 1);
    // Enter moves on from quantity to description to note, and the spaces around Kira are trimmed
    // on saving.
    user.type("80\n Kira \nmart ayı");
    user.screenshot(form, "exit");
    user.click(form, "chkHAktifPasif");
    user.fill(form, "txtHSaat", "0000");
    user.press("F2");
    EXPECT_EQ(user.notice(), "Kaydedildi...");
    // The account had nothing, so the exit takes it to -80 instead of being refused.
    EXPECT_EQ(dollars(), "0|80|-80|80|-80|80");

    form = showRecord<TfrmGirisCikisIslem>(nullptr, Mode::Edit, 1, HesapCikis);
    EXPECT_THROW(user.click(form, "barStokSec"), Error);
    // Clearing the account's name does not detach the account: the save goes through and BNKHSPID
    // is still 1.
    user.fill(form, "txtHBnkHspAdi", "");
    user.fill(form, "txtHAdeti", "50");
    user.press("F2");
    EXPECT_EQ(user.notice(), "Kaydedildi...");
    // The edit takes back 80 and posts 50, so the figures show 50 and not 130.
    EXPECT_EQ(dollars(), "0|50|-50|50|-50|50");
    EXPECT_EQ(row("SELECT HRKTKOD, SAAT, ISLEMTIPIID, GCKODID, ADETI, ONCEKIADETI, GIRISMIKTAR, CIKISMIKTAR, BNKHSPID, "
                  "STOKID, URUNID, HESAPBIRIMID, ACIKLAMA, ILGILINOT, CARIID FROM TBLBNKHSPURUNHRKT"),
              "HH0000000001|null|32|2|50|50|0|50|1|11|16|2|Kira|mart ayı|null");
}

TEST_F(Entries, NameWhatIsMissing)
{
    // Without a default register the form starts with that field empty.
    dm.login.VarsayilanKasaID = 0;
    dm.login.YetkiEkle = false;
    showRecord<TfrmGirisCikisIslem>(nullptr, Mode::New, 0, KasaGiris);
    // The right to add is checked before the fields, and a refusal leaves the form open for
    // another try.
    user.press("F2");
    EXPECT_EQ(user.message(), "Kayıt EKLEME Yetkisine Sahip Değilsiniz..,Kayıt Ekleme");
    dm.login.YetkiEkle = true;
    user.press("F2");
    EXPECT_EQ(user.message(), "KASA bilgisi yazılmalıdır...");
    user.type("merkez\n");
    user.press("F2");
    // A missing item, unlike a missing register, surfaces as a failed save, which also closes the
    // form.
    EXPECT_EQ(user.notice(), "Dikkat Kaydedilmedi...");
    EXPECT_EQ(user.message(), "Hata Mesajı :STOK bilgisi yazılmalıdır...");
    EXPECT_FALSE(findShown<TfrmGirisCikisIslem>());
}

TEST_F(Entries, AreNotSavedOverAnotherWindowsEdit)
{
    dm.db.write([&](Transaction& tx) {
        insertGirisCikis(tx, {HesapCikis,
                              QDate::currentDate(),
                              {},
                              seeded::bnkHsp,
                              seeded::stokDolar,
                              seeded::urunDolar,
                              HesapBirim::Adet,
                              10.125_d});
    });
    // Both windows load the entry before either saves. The stale one is refused although nothing
    // was typed in it.
    auto* stale = showRecord<TfrmGirisCikisIslem>(nullptr, Mode::Edit, 1, HesapCikis);
    user.fill(showRecord<TfrmGirisCikisIslem>(nullptr, Mode::Edit, 1, HesapCikis), "txtHAdeti", "-3");
    user.press("F2");
    user.click(stale, "barKaydet");
    EXPECT_THAT(user.message().toStdString(), testing::HasSubstr("değiştirilmiş"));
    // A negative exit is accepted and turns the balance around: 0 - (-3) = 3.
    EXPECT_EQ(dollars(), "0|-3|3|-3|3|-3");
}

} // namespace
