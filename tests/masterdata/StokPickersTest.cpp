/*
 * Drives the item and item group pickers by keyboard and button and compares the rows handed to
 * the callback. Every opening passes a callback from noting(), which appends one field of the
 * chosen row to picked, so the final list shows both what was chosen and that a cancelled picker
 * added nothing.
 */
#include "masterdata/stok/uStokList.h"
#include "masterdata/stok/uStokUrunList.h"
#include "support/User.h"

namespace {

struct StokPickers : FormTest {
    StokPickers() { owner.show(); }

    std::function<void(const Record&)> noting(const char* field)
    {
        return [this, field](const Record& row) {
            // The picker has to be gone before its callback runs.
            EXPECT_FALSE(findShown<StokListForm>());
            picked << row[field].toString();
        };
    }

    QWidget owner;
    QStringList picked;
};

TEST_F(StokPickers, TypingANameAndEnterPicksItEvenAmongRowsYetToArrive)
{
    // The triple cross join multiplies the groups: 19 of them give 19 * 19 * 19 = 6859 rows,
    // enough for the wanted one to be still unloaded when Enter arrives.
    execute("INSERT INTO TBLSTOK (KOD, URUNID, STOKADI, STOKYERIID, HESAPBIRIMID) "
            "SELECT 'X', 2, 'YÜZÜK', 1, 1 FROM TBLSTOKURUN a, TBLSTOKURUN b, TBLSTOKURUN c");
    insert("TBLSTOK", {{"KOD", "X"}, {"URUNID", 2}, {"STOKADI", "İNCİ %5'Lİ"}, {"STOKYERIID", 1}, {"HESAPBIRIMID", 1}});
    pickStok(&owner, UrunFilter::All, noting("STOKADI"));
    // Nothing matches, so Enter must leave the picker open. The next search then has to take % and
    // ' literally and match i with İ.
    user.type("yok\n");
    user.fill(shown<TfrmStokList>(), "barKayitBul", "inci %5'\n");

    pickStok(&owner, UrunFilter::All, noting("URUNTIPIID"));
    user.type("dolar\n");

    pickStok(&owner, UrunFilter::All, noting("STOKADI"));
    user.type("hurda");
    user.screenshot(shown<TfrmStokList>(), "stok-picker");
    user.press("Down");
    user.press("Down");
    user.press("Return");

    pickStok(&owner, UrunFilter::All, noting("STOKADI"));
    user.press("Esc");
    EXPECT_EQ(picked, QStringList({"İNCİ %5'Lİ", "2", "18 AYAR HURDA ALTIN"}));
    EXPECT_FALSE(findShown<TfrmStokList>());
}

TEST_F(StokPickers, OfferOnlyActiveRowsOfTheAskedKind)
{
    // This switches off items, not their groups, so EURO is still expected among the groups below.
    execute("UPDATE TBLSTOK SET AKTIFPASIFID = 0 WHERE STOKADI IN ('EURO', 'ATA ALTIN')");
    const auto offered = [&](auto pick, UrunFilter filter, const char* grid, const char* field) {
        pick(&owner, filter, noting(field));
        const QStringList names = columnTexts(child<Grid>(shown<StokListForm>(), grid), field);
        user.screenshot(shown<StokListForm>(), QString(grid) + "-picker");
        user.click(shown<StokListForm>(), "barKaydiAl");
        return names;
    };
    EXPECT_EQ(offered(pickStok, UrunFilter::OnlyDoviz, "grStoklar", "STOKADI"), QStringList({"TÜRK LİRASI", "DOLAR"}));
    EXPECT_EQ(offered(pickStok, UrunFilter::NotDoviz, "grStoklar", "URUNTIPI"), QStringList(8, "Altın"));
    EXPECT_EQ(offered(pickStokUrun, UrunFilter::All, "grSUrunList", "URUNGRUPADI").size(), 19);
    EXPECT_EQ(offered(pickStokUrun, UrunFilter::OnlyDoviz, "grSUrunList", "URUNGRUPADI"),
              QStringList({"TÜRK LİRASI", "DOLAR", "EURO"}));
    // No row was selected before barKaydiAl, so each entry is the first row offered.
    EXPECT_EQ(picked, QStringList({"TÜRK LİRASI", "Altın", "HAS (GRAM) ALTIN", "TÜRK LİRASI"}));
}

} // namespace
