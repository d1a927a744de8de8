/*
 * Lists vouchers on four pages: those of one day, those between two dates, the single voucher
 * lines between two dates, and the opening vouchers. A page hands addPage its grid and a query
 * and, except for the opening vouchers, a step that first sets the dates or groups the query
 * needs. The queries are functions that look at the editors when they run, so a changed date or
 * group only has to call listAgain. The open commands and an activated row both end in
 * openCurrent, which takes the voucher's id from the grid in front.
 */
#include "vouchers/uFisList.h"

#include "data/uDm.h"
#include "masterdata/stok/HesapFilter.h"
#include "masterdata/stok/LineColumns.h"
#include "masterdata/stok/StokQueries.h"
#include "ui/Windows.h"
#include "vouchers/FisListQueries.h"
#include "vouchers/uFisKayit.h"

namespace {

// Shared by the day page and the range page, whose queries must therefore both return these
// fields.
std::vector<Column> voucherColumns()
{
    return {
        col::brief("Fiş Kodu", "KOD"),
        col::moment("İşlem Tarihi", "ISLEMTARIH"),
        col::brief("Fiş Tipi", "FISTIPI", 130),
        col::text("Açıklama", "ACIKLAMA", 220),
        col::text("Ünvan /Şirket", "UNVANSIRKET", 220),
        col::money("Fiş Tutar", "FISTUTAR").wide(140).summed(),
        col::money("Kar Tutarı", "KAZANCTUTAR").wide(130).summed(),
        col::brief("Fiş Durum", "FISDURUM", 90),
    };
}

std::vector<Column> fisLineColumns()
{
    std::vector<Column> columns = lineColumns({
        summedFigure("Adeti", "ADETI", formats::whole, 60),
        summedFigure("Gramı", "GRAMI", formats::quantity, 60),
        summedFigure("İşçilik", "ISCILIK", formats::quantity, 60),
        summedFigure("Miktar", "TOPMIKTAR", formats::quantity),
        col::number("Birim Fiyat", "BIRIMFIYAT", formats::unitPrice, 80),
        col::money("Tutar", "TUTAR").wide(110).summed(),
        col::number("İsk.%", "ISKORAN", {1, 1, true, " %"}, 60).hidden(),
        col::money("İskonto", "ISKTUTAR").wide(100).hidden(),
        col::number("Kdv", "KDVORAN", formats::wholeRate, 50).hidden(),
        col::money("Kdv Tutar", "KDVTUTAR").wide(100).hidden(),
        col::money("Net Tutar", "NETTUTAR").wide(110).summed(),
        col::money("Alış Fiyatı", "ALISFIYAT").wide(86),
        col::money("Alış Tutarı", "ALISTUTAR").wide(100),
        col::money("Kar Tutarı", "KAZANCTUTAR").wide(100).summed(),
    });
    // KOD and ACIKLAMA are not in the list above but come from lineColumns. The |= hides them here
    // and leaves hidden what was already hidden, such as ISKORAN; a plain assignment would bring
    // those back into sight.
    for (Column& column : columns)
        column.isHidden |= column.field == "KOD" || column.field == "ACIKLAMA";
    return columns;
}

} // namespace

TfrmFisList::TfrmFisList() : PagedListForm("frmFisList", "Fiş Liste", Changed::Fis, "pcFis")
{
    addNewCommands();
    addOpenCommands([this](Mode mode) { openCurrent(mode); });
    addRefreshCommand();
    addFindBox();
    addCloseCommand();

    addDayPage();
    addRangePage();
    addLinesPage();
    grFisAcilis->setColumns(acilisColumns("Ürün Grup Adı"));
    addPage("tsFisAcilis", "Açılış Fişleri", lay::column({grFisAcilis}), {grFisAcilis, QryStokAcilisList});
    // grFisHrkt is left out because its rows are lines, not vouchers; openCurrent turns them away
    // as well when an open command is used.
    for (Grid* grid : {grFisGunluk, grFisTumu, grFisAcilis})
        on(grid, &Grid::activated, [this] { openCurrent(Mode::Edit); });
    showFirstPage();
}

void TfrmFisList::addNewCommands()
{
    const struct {
        const char* name;
        const char* caption;
        const char* icon;
        const char* menuItem;
    } kinds[] = {
        {"barYeniNakitSatis", "Yeni Nakit Satış", "view-financial-account-cash", "barYNakitSatisFisKyt"},
        {"barYeniNakitAlis", "Yeni Nakit Alış", "view-currency-list", "barYNakitAlisFisKyt"},
        {"barYeniCariSatis", "Yeni Satış Fişi", "document-export", "barYSatisFisKyt"},
        {"barYeniCariAlis", "Yeni Alış Fişi", "document-import", "barYAlisFisKyt"},
        {"barYeniEmanetCikis", "Yeni Emanet Çıkış", "arrow-up-double", "barYEmanetCikisKyt"},
        {"barYeniEmanetGiris", "Yeni Emanet Giriş", "arrow-down-double", "barYEmanetGirisKyt"},
    };
    QMenu* pmFisIslem = addMenuCommand("barYeniFisMenu", "Yeni Fiş", "list-add");
    // The lambda copies the pointer to the literal, which lives as long as the program. Capturing
    // `kind` by reference would leave it pointing into the local array after this method returns.
    for (const auto& kind : kinds)
        addMenuItem(pmFisIslem, kind.name, kind.caption, kind.icon,
                    [item = kind.menuItem] { Windows::instance().runMenuItem(item); });
}

// The query takes day_ and not the current date, so listing again after midnight still shows the
// same day until the prepare step runs anew.
void TfrmFisList::addDayPage()
{
    grFisGunluk->setColumns(voucherColumns());
    addPage("tsFisGunluk", "Günlük Fişler", lay::column({grFisGunluk}),
            {grFisGunluk, [this] { return QryFisGunluk(day_); }, [this] { day_ = QDate::currentDate(); }});
}

// Range holds nothing but pointers, so the copies in the two lambdas work on the same editors that
// the user sees.
void TfrmFisList::addRangePage()
{
    grFisTumu->setColumns(voucherColumns());
    const Range range = makeRange("txtF", "", "btnFisListele", "Fiş Listele");
    addPage("tsFisTumu", "Tüm Fişler", lay::column({range.row, lay::grow(grFisTumu)}),
            {grFisTumu, [range] { return QryFis(range.first->value(), range.last->value()); },
             [range] { range.startWithLastWeek(); }});
}

void TfrmFisList::addLinesPage()
{
    grFisHrkt->setColumns(fisLineColumns());
    const Range range = makeRange("txtFH", "f", "btnFisHrktListele", "Fiş Harket Listele");
    auto* groups = new HesapFilter("FH", grFisHrkt);
    on(groups, &HesapFilter::changed, [this] { listAgain(); });
    // Dates and product group are read each time the query runs, not when the page is built.
    const auto query = [=] {
        return QryFisHrktList(DM->db, range.first->value(), range.last->value(), groups->urunId());
    };
    const auto prepare = [=] {
        range.startWithLastWeek();
        groups->readGroups();
    };
    addPage("tsFisHrkt", "Fiş Haraketleri",
            lay::row({groups, lay::grow(lay::column({range.row, lay::grow(grFisHrkt)}))}), {grFisHrkt, query, prepare});
}

// Builds the editors, their buttons and the row for one page. With "txtFH" and "f" the names
// become txtFHBaslamaTarih and btnOncekiTf; the two pages need different arguments to keep their
// names apart.
TfrmFisList::Range TfrmFisList::makeRange(const QString& prefix, const QString& suffix, const QString& listName,
                                          const QString& listCaption)
{
    const auto dateEdit = [&](const char* name, const char* placeholder) {
        auto* editor = new DateEdit(prefix + name);
        editor->setPlaceholderText(placeholder);
        on(editor, &DateEdit::valueChanged, [this] { listAgain(); });
        return editor;
    };
    // The movers only widen the range: the back buttons move the first date, the forward buttons
    // the last. From 10 to 12 March, a week back gives 3 to 12 March. To narrow it, a date is
    // entered by hand or "Bugün" is pressed.
    const auto mover = [&](const char* name, const char* hint, const char* icon, DateEdit* editor, int days) {
        QPushButton* result = button(name + suffix, {}, icon, [=] { editor->setValue(editor->value().addDays(days)); });
        result->setToolTip(hint);
        result->setFocusPolicy(Qt::NoFocus);
        return result;
    };
    DateEdit* first = dateEdit("BaslamaTarih", "Başlama");
    DateEdit* last = dateEdit("BitisTarih", "Bitiş");
    // Signals stay on here, unlike in startWithLastWeek, because no reading of the page follows by
    // itself; the editors' valueChanged has to bring it about.
    const auto today = [=] {
        first->setValue(QDate::currentDate());
        last->setValue(QDate::currentDate());
    };
    return {first, last,
            lay::row({
                mover("btnOncekiTT", "Bir Hafta Geri", "arrow-left-double", first, -7),
                mover("btnOncekiT", "Önceki Gün", "arrow-left", first, -1),
                first,
                last,
                mover("btnSonrakiT", "Sonraki Gün", "arrow-right", last, +1),
                mover("btnSonrakiTT", "Bir Hafta İleri", "arrow-right-double", last, +7),
                button("btnBugun" + suffix, "Bugün", "go-jump-today", today),
                button(listName, listCaption, "view-list-details", [this] { listAgain(); }),
                lay::space,
            })};
}

// Fills the dates only while the first one is empty, so a range the user has chosen survives
// leaving the page and coming back. On 15 March it gives 8 to 15 March. A cleared first date
// causes the last one to be replaced too.
void TfrmFisList::Range::startWithLastWeek() const
{
    if (!first->isEmpty())
        return;
    // The page is read next in any case.
    const QSignalBlocker quietFirst(first), quietLast(last);
    first->setValue(QDate::currentDate().addDays(-7));
    last->setValue(QDate::currentDate());
}

// Does nothing without a current row. The opening list carries the voucher's id in FISID, whereas
// in the other two lists ID is the voucher itself. Vouchers opened from the day list show a
// consignment without its labour; from the range list they show it.
void TfrmFisList::openCurrent(Mode mode)
{
    const Grid* grid = frontPage().grid;
    const std::optional<Record> row = grid->current();
    if (!row || grid == grFisHrkt)
        return;
    if (grid == grFisAcilis)
        return Windows::instance().openVoucher(this, (*row)["FISID"].toInt(), mode);
    auto* form = showRecord<TfrmFisKayit>(this, mode, (*row)["ID"].toInt());
    if (grid == grFisGunluk)
        form->hideEmanetIscilik();
}
