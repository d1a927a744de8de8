/*
 * Lists the product groups with their totals and, on a second page, the statement of one group.
 * Nearly all behaviour comes from StokListForm, which gets the names, the queries and the table
 * here; the overrides say how a group is opened, added and chosen. As a picker the form keeps more
 * or fewer of its commands, depending on its filter.
 */
#include "masterdata/stok/uStokUrunList.h"

#include "masterdata/stok/LineColumns.h"
#include "masterdata/stok/StokQueries.h"
#include "masterdata/stok/uStokSec.h"
#include "masterdata/stok/uStokUrunKayit.h"
#include "ui/Windows.h"

namespace {

// The totals in grams and in pieces are hidden at first, next to the visible ones in the group's
// own unit. HASKALAN alone is summed, since the units differ from row to row.
std::vector<Column> groupColumns()
{
    return {
        col::brief("Ürün Kod", "KOD"),
        col::text("Ürün Grup Adı", "URUNGRUPADI", 220),
        col::money("Alış Fiyatı", "ALISFIYATI").hidden(),
        col::money("Satış Fiyatı", "SATISFIYATI").hidden(),
        col::number("Milyem", "MILYEMDEGERI", formats::whole, 80),
        col::brief("Ürün Tipi", "URUNTIPI"),
        col::number("Gram Giriş", "GRAMGIRIS", formats::grams).hidden(),
        col::number("Gram Çıkış", "GRAMCIKIS", formats::grams).hidden(),
        col::number("Gram Kalan", "GRAMKALAN", formats::grams).hidden(),
        col::number("Adet Giriş", "ADETGIRIS", formats::pieces).hidden(),
        col::number("Adet Çıkış", "ADETCIKIS", formats::pieces).hidden(),
        col::number("Adet Kalan", "ADETKALAN", formats::pieces).hidden(),
        col::amount("Giriş", "GIRIS").wide(130),
        col::amount("Çıkış", "CIKIS").wide(130),
        col::amount("Kalan", "KALAN").wide(130),
        col::amount("Has Kalan", "HASKALAN").summed(),
        col::brief("Birim", "HESAPBIRIM", 70),
        col::check("A/P", "AKTIFPASIFID"),
    };
}

} // namespace

TfrmStokUrunList::TfrmStokUrunList(UrunFilter filter)
    : StokListForm({.form = {"frmStokUrunList", "Stok Ürün Liste"},
                    .pages = "pcStokUrun",
                    .newCommand = {"barYeniSUrun", "Yeni Ürün"},
                    .newIcon = "tag-new",
                    .listPage = {"tsStokUrunList", "Stok Ürün Listesi"},
                    .listGrid = "grSUrunList",
                    .listQuery = QryStokUrun,
                    .statementPage = {"tsStokUrunEkstre", "Stok Ürün Ekstre"},
                    .statementGrid = "grUrunEkstre",
                    .statementQuery = QryStokUrunEkstre,
                    .chosen = {"txtSecilenStokUrun", "Ürün Seç"},
                    .table = "TBLSTOKURUN",
                    .nameField = "URUNGRUPADI",
                    .chooseButton = {"btnStokUrunSec", "Ürün F9"},
                    .chooseCommand = {"barStokUrunSec", "Stok Ürün"},
                    .chooseShortcut = Qt::Key_F9},
                   filter)
{
    // The grids come from the base class, so their columns are set before the first page is shown.
    grList->setColumns(groupColumns());
    grEkstre->setColumns(stokUrunLineColumns());
    showFirstPage();
}

// Adds a group in one of two ways. A picker shows the record form itself, with this window as its
// parent; otherwise the main menu's own command is run.
void TfrmStokUrunList::openNew()
{
    // A picker blocks every window but its own.
    if (isPicker())
        showRecord<TfrmStokUrunKayit>(this, Mode::New);
    else
        Windows::instance().runMenuItem("barYUrunGrupKyt");
}

void TfrmStokUrunList::openCurrent(Mode mode)
{
    // An ID of 0 means that the list has no current row. From the statement nothing is opened, as
    // its lines are not groups.
    if (isInFront(grList) && grList->currentId() != 0)
        showRecord<TfrmStokUrunKayit>(this, mode, grList->currentId());
}

void TfrmStokUrunList::choose()
{
    (new TfrmStokUrunSec(txtSecilen))->showModal(this);
}

// Narrows the form in two steps. Deleting is disabled in a picker of either kind. With
// UrunFilter::All the rest stays usable, so a missing group can still be added while picking.
void TfrmStokUrunList::restrictToPicking()
{
    barSil->setEnabled(false);
    if (filter_ == UrunFilter::All)
        return;
    // Page 1 is the statement. With it closed and the commands disabled, a filtered picker can do
    // no more than choose from the list.
    pages->setTabEnabled(1, false);
    for (QAction* command : {barYeni, barDuzenle, barYenile})
        command->setEnabled(false);
}
