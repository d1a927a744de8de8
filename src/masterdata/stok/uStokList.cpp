/*
 * Lists the stock items and adds three more pages: the statement of one item, the movements by
 * product group and the stock openings. The names and queries handed to StokListForm set up the
 * first two pages; the constructor then adds the others and shows the first. Opening a row leads
 * to the item's record form or, from the openings, to the voucher. The same form also serves as a
 * picker, cut down by restrictToPicking().
 */
#include "masterdata/stok/uStokList.h"

#include "masterdata/stok/HesapFilter.h"
#include "masterdata/stok/LineColumns.h"
#include "masterdata/stok/StokQueries.h"
#include "masterdata/stok/uStokKayit.h"
#include "masterdata/stok/uStokSec.h"
#include "ui/Windows.h"

namespace {

// HASKALAN alone is summed. The rows differ in HESAPBIRIM, so a total of KALAN would add grams to
// pieces.
std::vector<Column> itemColumns()
{
    return {
        col::brief("Stok Kod", "KOD", 90).hidden(),
        col::text("Stok Adı", "STOKADI", 240),
        col::text("Stok Grubu", "GRUPADI", 90),
        col::brief("Barkod", "BARKOD").hidden(),
        col::brief("Kare Kod", "QRKOD", 140).hidden(),
        col::number("Adeti", "ADETI", formats::pieces, 60).hidden(),
        col::number("Gramı", "GRAMI", formats::weight, 76),
        col::number("Alış İşçilik", "ALISISCILIK", formats::grams, 80).hidden(),
        col::number("Satış İşçilik", "SATISISCILIK", formats::grams, 80).hidden(),
        col::brief("Stok Yeri", "STOKYERI", 80).hidden(),
        // The lira is an item too, and its counters run into billions.
        col::amount("Giriş", "GIRIS").wide(116),
        col::amount("Çıkış", "CIKIS").wide(116),
        col::amount("Kalan", "KALAN").wide(116),
        col::amount("Has Kalan", "HASKALAN").wide(90).summed(),
        col::text("Ürün Grup Adı", "URUNGRUPADI", 130),
        col::money("Alış Fiyatı", "ALISFIYATI").wide(90),
        col::money("Satış Fiyatı", "SATISFIYATI").wide(90),
        col::brief("Birim", "HESAPBIRIM", 50),
        col::brief("Ürün Tipi", "URUNTIPI", 60),
        col::check("A/P", "AKTIFPASIFID"),
    };
}

} // namespace

TfrmStokList::TfrmStokList(UrunFilter filter)
    : StokListForm({.form = {"frmStokList", "Stok Liste"},
                    .pages = "pcStok",
                    .newCommand = {"barYeniStok", "Yeni Stok"},
                    .newIcon = "view-barcode-add",
                    .listPage = {"tsStokList", "Stok Listesi"},
                    .listGrid = "grStoklar",
                    .listQuery = QryStok,
                    .statementPage = {"tsStokEkstre", "Stok Ekstre"},
                    .statementGrid = "grStokEkstre",
                    .statementQuery = QryStokEkstre,
                    .chosen = {"txtSecilenStok", "Stok Seç"},
                    .table = "TBLSTOK",
                    .nameField = "STOKADI",
                    .chooseButton = {"btnStokSec", "Stok F9"},
                    .chooseCommand = {"barStokSec", "Stok Seç"},
                    .chooseShortcut = Qt::Key_F9},
                   filter)
{
    // The base class has already made these two grids from the names above; here they get their
    // columns. showFirstPage() stands last, when all pages have been added.
    grList->setColumns(itemColumns());
    grEkstre->setColumns(stokLineColumns());
    // The ID is that of the list's current row, not one read from the activated line.
    on(grEkstre, &Grid::activated, [this] { txtSecilen->setValue(grList->currentId()); });
    addMovementsPage();
    grStokAcilis->setColumns(acilisColumns("Hesap Grubu"));
    addPage("tsStokAcilisFisleri", "Açılış Fişleri", lay::column({grStokAcilis}), {grStokAcilis, QryStokAcilisList});
    showFirstPage();
}

// Adds the page that shows voucher lines next to a filter of product groups. A change in the
// filter lists the page again.
void TfrmStokList::addMovementsPage()
{
    grStokHrkt->setColumns(stokLineColumns());
    grStokHrkt->setFooterVisible(false);
    auto* groups = new HesapFilter("SH", grStokHrkt);
    on(groups, &HesapFilter::changed, [this] { listAgain(); });
    // The query is a lambda so that each listing takes the group chosen at that time, where 0
    // stands for all groups. The last lambda reads the groups of the filter anew.
    addPage(
        "tsStokHrkt", "Stok Hareket", lay::row({groups, lay::grow(grStokHrkt)}),
        {grStokHrkt, [groups] { return QryStokHrkt(DM->db, groups->urunId()); }, [groups] { groups->readGroups(); }});
}

int TfrmStokList::preselectedId() const
{
    // With item 12 current in the list the result is 12, and with the statement of item 5 in front
    // it is 5. The movements and the openings give 0.
    return isInFront(grList) ? grList->currentId() : isInFront(grEkstre) ? txtSecilen->value() : 0;
}

Grid* TfrmStokList::activeGrid() const
{
    // Callers must expect null while the openings are in front; the other pages are left to the
    // base class.
    return isInFront(grStokAcilis) ? nullptr : StokListForm::activeGrid();
}

void TfrmStokList::openNew()
{
    Windows::instance().runMenuItem("barYStokKyt");
}

void TfrmStokList::openCurrent(Mode mode)
{
    // This asks the front page for its grid and not activeGrid(), which is null for the openings.
    // Without a current row nothing opens, and neither does anything from the statement or the
    // movements.
    const std::optional<Record> row = frontPage().grid->current();
    if (row && isInFront(grList))
        showRecord<TfrmStokKayit>(this, mode, grList->currentId());
    else if (row && isInFront(grStokAcilis))
        Windows::instance().openVoucher(this, (*row)["FISID"].toInt(), mode);
}

void TfrmStokList::choose()
{
    (new TfrmStokSec(txtSecilen))->showModal(this);
}

// Leaves a picker with the list alone: its commands to add, edit and delete are hidden, and so is
// the choice of active or passive items.
void TfrmStokList::restrictToPicking()
{
    // Page 0 is the list itself and stays enabled.
    for (int page = 1; page < pages->count(); ++page)
        pages->setTabEnabled(page, false);
    for (QAction* command : {barYeni, barDuzenle, barSil})
        command->setVisible(false);
    gbAktifPasif->hide();
    // Refreshing stays possible just in a picker that shows all product types.
    barYenile->setEnabled(filter_ == UrunFilter::All);
}
