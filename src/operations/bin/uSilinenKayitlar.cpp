/*
 * Shows the recycle bin as a row of tabs, each with a grid of its own. The tabs table drives it:
 * the constructor builds a page from each entry, pairing a query with the function that makes its
 * columns. The two are tied by field name, so a column renamed in a query must be renamed here as
 * well. openCurrent() uses the same table to decide which form a row opens in, and passes on
 * whether it is to be restored or erased.
 */
#include "operations/bin/uSilinenKayitlar.h"

#include "operations/OwningForm.h"
#include "operations/bin/BinQueries.h"
#include "ui/Theme.h"

namespace {

using Columns = std::vector<Column>;

// BORCMIKTAR and ALACAKMIKTAR are the amount columns of the account ledger; the cash and bank tabs
// have GIRISMIKTAR and CIKISMIKTAR in their place.
Columns cariColumns()
{
    return {
        col::text("Ünvan /Şirket", "UNVANSIRKET"),
        col::brief("Kod", "HRKTKOD"),
        col::moment("İşlem Tarihi", "ISLEMTARIH"),
        col::brief("İşlem Tipi", "ISLEMTIPI", 125),
        col::text("Açıklama", "ACIKLAMA"),
        col::amount("Borç Miktar", "BORCMIKTAR"),
        col::amount("Alacak Miktar", "ALACAKMIKTAR"),
        col::brief("Birim", "HESAPBIRIM", 60),
        col::text("Ürün Grup Adı", "URUNGRUPADI", 120),
        col::brief("Ürün Tipi", "URUNTIPI", 70),
    };
}

/// `owner`, followed by what cash and bank movements have in common.
Columns moneyColumns(Columns owner)
{
    // The caller's columns stay in front, so each tab starts with the account and the cash
    // register or bank account.
    owner.insert(owner.end(), {
                                  col::brief("Kod", "HRKTKOD"),
                                  col::moment("İşlem Tarihi", "ISLEMTARIH"),
                                  col::brief("Stok Adı", "STOKADI", 100),
                                  col::brief("İşlem Tipi", "ISLEMTIPI", 125),
                                  col::text("Açıklama", "ACIKLAMA"),
                                  col::amount("Adeti", "ADETI").wide(95),
                                  col::quantity("Gramı", "GRAMI").wide(70),
                                  col::quantity("İşçilik", "ISCILIK").wide(65),
                                  col::money("Birim Fiyat", "BIRIMFIYAT").wide(100),
                                  col::money("Tutar", "TUTAR"),
                                  col::quantity("Giriş Miktar", "GIRISMIKTAR"),
                                  col::quantity("Çıkış Miktar", "CIKISMIKTAR"),
                                  col::brief("Birim", "HESAPBIRIM", 60),
                                  col::text("Ürün Grup Adı", "URUNGRUPADI", 120),
                                  col::brief("Ürün Tipi", "URUNTIPI", 70),
                              });
    return owner;
}

Columns kasaColumns()
{
    return moneyColumns({col::text("Ünvan / Sirket", "UNVANSIRKET"), col::text("Kasa Adı", "KASAADI", 100)});
}

Columns bnkHspColumns()
{
    return moneyColumns({col::text("Ünvan /Şirket", "UNVANSIRKET"), col::text("Banka Adı", "BANKAADI", 100),
                         col::text("Hesap Adı", "HESAPADI", 100), col::text("İban No", "IBANNO", 120)});
}

/// What voucher lines and payment rows have in common, followed by `own`.
Columns voucherColumns(Columns own)
{
    // Put in front of the caller's columns; these fields come from the voucher and its account,
    // not from the row itself.
    own.insert(own.begin(), {col::text("Ünvan / Şirket", "UNVANSIRKET"), col::brief("Kod", "KOD"),
                             col::moment("İşlem Tarihi", "ISLEMTARIH"), col::brief("Fiş Tipi", "FISTIPI", 120)});
    return own;
}

Columns lineColumns()
{
    return voucherColumns({
        col::text("Açıklama", "ACIKLAMA", 120),
        col::text("Ürün Grup Adı", "URUNGRUPADI", 120),
        col::text("Stok Adı", "STOKADI"),
        col::amount("Adeti", "ADETI").wide(80),
        col::quantity("Gramı", "GRAMI").wide(70),
        col::quantity("İşçilik", "ISCILIK").wide(65),
        col::quantity("Miktar", "TOPMIKTAR"),
        col::money("Birim Fiyat", "BIRIMFIYAT").wide(100),
        col::money("Tutar", "TUTAR"),
    });
}

Columns paymentColumns()
{
    // ISLEMTIPI is the text that the query makes from the type's code, while ISLEMTIPADI is read
    // from the row as it is stored.
    return voucherColumns({
        col::brief("İşlem Tipi", "ISLEMTIPI"),
        col::text("Açıklama", "ACIKLAMA"),
        col::amount("Adeti", "ADETI").wide(80),
        col::quantity("Gramı", "GRAMI").wide(70),
        col::money("Birim Fiyat", "BIRIMFIYAT").wide(100),
        col::money("Tutar", "TUTAR"),
        col::brief("İşlem Tip Adı", "ISLEMTIPADI"),
    });
}

// An entry's position is also the index of its page, as openCurrent() looks the entry up by the
// current tab. Pages must therefore be added in the order of the table, with none in between.
struct Tab {
    const char* name;
    const char* caption;
    const char* icon;
    // The object name of the grid. resizeEvent() finds the cash and bank grids by it.
    const char* grid;
    // Also tells the two voucher tabs apart in openCurrent(), so each tab needs a query function
    // of its own.
    Query (*query)();
    Columns (*columns)();
    /// Null on the tabs that show rows of vouchers.
    const Ledger* ledger;
};

// clang-format off
constexpr Tab tabs[] = {
    {"tsCari", "Cari Hareketler", "im-user", "grCariSilHrkt", QryCariHrktSil, cariColumns, &ledgers::cari},
    {"tsKasa", "Kasa Hareketler", "wallet-open", "grKasaSilHrkt", QryKasaHrktSil, kasaColumns, &ledgers::kasa},
    {"tsBankaHesap", "Banka Hesap Hareketler", "view-bank", "grBnkHspSilHrkt", QryBnkHspHrktSil, bnkHspColumns, &ledgers::bnkHsp},
    {"tsFisHrkt", "Fiş Hareketler", "view-list-details", "grFisSilHrkt", QryFisHrktSil, lineColumns, nullptr},
    {"tsFisTahOdmHrkt", "Fiş Tahsilat ve Ödemeler", "view-financial-account-cash", "grFisSilTahOdm", QryFisTahOdmSil, paymentColumns, nullptr},
};
// clang-format on

} // namespace

TfrmSilinenKayitlar::TfrmSilinenKayitlar()
    : PagedListForm("frmSilinenKayitlar", "Silenen Kayıtlar", Changed::Silinenler, "pcSilinenKayitlar")
{
    addFindBox();
    addSeparator();
    addCommand("barGeriYukle", "&Geri Yükle", "edit-undo", [this] { openCurrent(Mode::Restore); });
    addCommand("barSil", "&Tam Sil", "edit-delete-shred", [this] { openCurrent(Mode::Erase); });
    addSeparator();
    addRefreshCommand();
    addCloseCommand();

    for (const Tab& tab : tabs) {
        auto* grid = new Grid(tab.grid, Grid::List & ~Grid::FilterRow);
        grid->setColumns(tab.columns());
        addPage(tab.name, tab.caption, lay::column({grid}), {grid, tab.query});
        // The page just added is the last one, hence count() - 1.
        pages->setTabIcon(pages->count() - 1, theme::icon(tab.icon));
    }
    showFirstPage();
}

/// All the columns of the cash and bank tabs need a wide screen. On a smaller one those that repeat others or say
/// little step back, so that the amounts stay in sight; the header's menu still offers them.
void TfrmSilinenKayitlar::resizeEvent(QResizeEvent* event)
{
    PagedListForm::resizeEvent(event);
    constexpr int fullWidth = 1900;
    const bool narrow = width() < fullWidth;
    // The exchange stores the new state and returns the old one, so the columns are touched only
    // when the width crosses the limit. Going from 1920 to 1910 changes nothing, going on to 1800
    // hides them. In between, a column that the user has shown or hidden by hand stays that way.
    // As narrow_ starts false, a form that opens wide leaves its columns alone.
    if (std::exchange(narrow_, narrow) == narrow)
        return;
    // The names must match those in the tabs table, since findChild() returns null for a name it
    // does not find.
    Grid* bank = findChild<Grid*>("grBnkHspSilHrkt");
    for (Grid* grid : {findChild<Grid*>("grKasaSilHrkt"), bank}) {
        for (const char* field : {"STOKADI", "ISCILIK", "TUTAR", "HESAPBIRIM", "URUNTIPI"})
            grid->setColumnVisible(field, !narrow);
    }
    // The cash grid has no such columns. HESAPADI stays, so the bank account can still be told.
    for (const char* field : {"BANKAADI", "IBANNO"})
        bank->setColumnVisible(field, !narrow);
}

void TfrmSilinenKayitlar::openCurrent(Mode mode)
{
    // Without a current row, as on an empty tab, the command does nothing.
    const std::optional<Record> row = activeGrid()->current();
    if (!row)
        return;
    const Tab& tab = tabs[pages->currentIndex()];
    // A movement of a ledger is opened by its own ID, in a form chosen from the ledger and that
    // ID.
    if (tab.ledger) {
        showOwningForm(this, *tab.ledger, (*row)["ID"].toInt(), mode);
        return;
    }
    // A row that was removed from its voucher on its own is an entry of its own.
    BinEntry entry;
    // Row 57 of voucher 12, binned on its own, opens voucher 12 with the entry {Line, 57} or
    // {Payment, 57}. Without the flag the entry stays as default-constructed and just the voucher
    // is named.
    if ((*row)["AYRISILINDIID"].toBool())
        entry = {tab.query == QryFisHrktSil ? BinEntry::Line : BinEntry::Payment, (*row)["ID"].toInt()};
    showVoucher(this, (*row)["FISID"].toInt(), mode, entry);
}
