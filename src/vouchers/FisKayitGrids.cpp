// The voucher form's goods lines and payment rows: their grids, and how rows get into them.

#include "data/Queries.h"
#include "masterdata/stok/StokPickers.h"
#include "vouchers/ScanCatcher.h"
#include "vouchers/uFisKayit.h"
#include "vouchers/uFisTahOdmKayit.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

const NumberFormat countFormat{0, 2};

Query QryStokAdi(const Value& id)
{
    return {"SELECT STOKADI FROM TBLSTOK WHERE ID = :SID", {{"SID", id}}};
}

// A code that matches both a barcode and a QR code gives the barcode's item, since the second
// query runs only when the first finds nothing.
std::optional<Record> findStok(const QString& code)
{
    const std::optional<Record> stok = DM->db.first(QryStokBarkodBul(code));
    return stok ? stok : DM->db.first(QryStokQrKodBul(code));
}

Column birimColumn()
{
    return col::lookup("Birim", "HESAPBIRIMID", QryHesapBirim(), "HESAPBRMADI").hidden();
}

} // namespace

void TfrmFisKayit::setUpFisHrkt()
{
    // The foot of the Tutar column shows the sum of the hidden NETTUTAR, the same total that
    // showTotals puts in txtFisTutari.
    grFisHrkt->setColumns({
        col::text("Stok Adı", "STOKADI", 170),
        col::number("Adeti.", "ADETI", countFormat, 52).editable(11),
        col::quantity("Gramı.", "GRAMI").wide(60).editable(8),
        col::quantity("İşçilik.", "ISCILIK").wide(54).editable(8),
        col::quantity("Miktar", "TOPMIKTAR").wide(60),
        col::number("Birim Fiyat.", "BIRIMFIYAT", formats::unitPrice, 84).editable(8),
        col::money("Tutar", "TUTAR").wide(102).showingSumOf("NETTUTAR"),
        col::number("İsk.%", "ISKORAN", formats::rate).editable().hidden(),
        col::money("İsk.Tutar", "ISKTUTAR").hidden(),
        col::number("Kdv", "KDVORAN", formats::rate).editable().hidden(),
        col::money("Kdv Tutar", "KDVTUTAR").hidden(),
        col::money("Net Tutar", "NETTUTAR").summed().hidden(),
        birimColumn(),
        col::lookup("Kasa", "KASAID", QryKasaLkp2(), "KASAADI", 85).editable(),
        col::lookup("Banka Hesap", "BNKHSPID", QryBnkHspLkp2(), "HESAPADI", 90).editable(),
        col::lookup("Ürün Grubu", "URUNID", QryStokUrunLkp2({}), "URUNGRUPADI", 85),
        col::button({}, "Sil", "edit-delete", "Kaydı Sil", [this] { barHareketSilClick(); }),
        col::number("Alış Fiyat", "ALISFIYAT", formats::unitPrice, 80).editable(),
        col::money("Kar Tutarı", "KAZANCTUTAR").wide(92).summed(),
        col::brief("UTID", "URUNTIPIID").hidden(),
    });
    grFisHrkt->addNavigatorButton("list-add", "Ekle", [this] { barStokSecClick(); });
    grFisHrkt->addNavigatorButton("zoom-fit-width", "Sütunları Yerleştir",
                                  [this] { grFisHrkt->setAutoWidth(!grFisHrkt->autoWidth()); });
    // Only the register and bank account of a gold line are locked here; its other columns follow
    // their own editable setting.
    grFisHrkt->canEdit = [](const Record& line, const std::string& field) {
        return (field != "KASAID" && field != "BNKHSPID") || line["URUNTIPIID"] != UrunTipi::Altin;
    };
    grFisHrkt->beforePost = [this](Record& line, const std::string& field) { postLine(line, field); };
    grFisHrkt->onEnter = [this](const std::string& field) { return steerEnter(field); };
    on(grFisHrkt, &Grid::rowsChanged, [this] {
        txtKazancTutar->setValue(grFisHrkt->total("KAZANCTUTAR").rounded());
        showTotals();
        showState();
    });
}

void TfrmFisKayit::setUpTahOdm()
{
    grTahOdm->setColumns({
        col::text("Açıklama", "ACIKLAMA", 300),
        col::number("Adeti", "ADETI", countFormat, 60),
        col::quantity("Gramı", "GRAMI").wide(65),
        col::number("Birim Fiyat", "BIRIMFIYAT", formats::unitPrice, 90),
        col::money("Tutar", "TUTAR").summed(),
        birimColumn(),
        col::button("Kayıt Sil", "Sil", "edit-delete", "Kaydı Sil", [this] { grTahOdmSilClick(); }).wide(64),
        col::brief("İşlem Tipi", "ISLEMTIPI").hidden(),
    });
    on(grTahOdm, &Grid::rowsChanged, [this] {
        showTotals();
        showState();
    });
}

/// Shows the stored rows in place of whatever the grids hold.
void TfrmFisKayit::showRows()
{
    txtFisKod->setText(isNew() ? QString() : stored_.header["KOD"].toString().trimmed());
    // The names go into a copy, because requireCurrent compares stored_ with the database and it
    // must stay as it was loaded. Each name is read afresh from TBLSTOK.
    std::vector<Record> lines = stored_.lines;
    for (Record& line : lines)
        line.set("STOKADI", DM->db.scalar(QryStokAdi(line["STOKID"])));
    grFisHrkt->setRows(RowSet::of(lines));
    grTahOdm->setRows(RowSet::of(stored_.payments));
}

void TfrmFisKayit::showTotals()
{
    // Both totals are rounded before the subtraction, so the three boxes agree to the last digit.
    // The remainder is read back from the first two boxes and must therefore be set last;
    // addPayment decides by these boxes, not by the grids.
    txtFisTutari->setValue(grFisHrkt->total("NETTUTAR").rounded());
    txtTahOdmTutari->setValue(grTahOdm->total("TUTAR").rounded());
    txtKalanTutar->setValue(txtFisTutari->value() - txtTahOdmTutari->value());
}

void TfrmFisKayit::showState()
{
    QString text;
    // The hint on rows set aside comes before the two on a single binned row. With none of them
    // the text stays empty and the label is hidden.
    if (grFisHrkt->hasAside() || grTahOdm->hasAside())
        text = "Üzeri çizili satır fiş kaydedilene kadar geçerlidir: Kaydet ile Geri Dönüşüm Kutusuna gider, Kapat ile "
               "yerinde kalır.";
    else if (holdsSingleRow() && mode() == Mode::Restore)
        text = "Fişten tek başına silinmiş satır: fişine geri döner, fişin diğer satırları olduğu gibi kalır.";
    else if (holdsSingleRow())
        text = "Fişten tek başına silinmiş satır: sistemden tamamen silinir, fiş ve diğer satırları kalır.";
    lblDurum->setText(text);
    lblDurum->setVisible(!text.isEmpty());
}

void TfrmFisKayit::postLine(Record& line, const std::string& field)
{
    // A line names a register or a bank account, not both. With account 3 in place, choosing
    // register 2 leaves register 2 and no account; emptying one field does not touch the other.
    // This comes before the calculation, which then sees the final pair.
    if (field == "KASAID" && line[field].toBool())
        line.set("BNKHSPID", {});
    if (field == "BNKHSPID" && line[field].toBool())
        line.set("KASAID", {});
    vtFisHrktBeforePost(DM->db, *turu_, line);

    // steerEnter reads this flag on piece lines. Posting a gram line sets it, typing pieces clears
    // it, and a change to another field of a piece line leaves it as it was.
    if (line["HESAPBIRIMID"] == HesapBirim::Gram)
        enterMovesOn_ = true;
    else if (field == "ADETI")
        enterMovesOn_ = false;
}

/// Grams and labour do not count on a piece line, so Enter goes from the pieces to the price, and rests there once
/// pieces have been typed.
bool TfrmFisKayit::steerEnter(const std::string& field)
{
    if ((*grFisHrkt->current())["HESAPBIRIMID"] != HesapBirim::Adet || !grFisHrkt->isColumnVisible("BIRIMFIYAT"))
        return false;
    // Typing 3 pieces clears the flag, Enter then jumps to the price, and the next Enter returns
    // true there, so the cursor stays. Once a gram line has been posted the result is false and
    // the grid moves on as usual.
    if (field != "ADETI")
        return !enterMovesOn_;
    grFisHrkt->setCurrentField("BIRIMFIYAT");
    return true;
}

void TfrmFisKayit::appendLine(const Record& stok)
{
    grFisHrkt->appendRecord(newFisHrkt(DM->db, *turu_, stok));
    // The cursor waits where the quantity is typed: grams for an item reckoned by weight, pieces
    // for the rest.
    grFisHrkt->setCurrentField(stok["HESAPBIRIMID"] == HesapBirim::Gram ? "GRAMI" : "ADETI");
}

/// The focus stays in the box, where the digits of the next scan may already be waiting.
void TfrmFisKayit::txtBarKareKodKeyPress()
{
    const QString code = txtBarKareKod->value();
    // An unknown code stays to be read, but must not become the start of the next one.
    txtBarKareKod->selectAll();
    if (code.isEmpty())
        return;
    // The box is cleared only after the line has been added, so if appendLine throws, the code is
    // still there, selected.
    if (const std::optional<Record> stok = findStok(code)) {
        appendLine(*stok);
        txtBarKareKod->clear();
    }
}

/// A pick leaves the focus on the new line's quantity, and a dialog on the button that opened it. A scan that arrives
/// there goes to the barcode box all the same.
void TfrmFisKayit::catchStrayScans()
{
    auto* catcher = new ScanCatcher(gbZemin);
    catcher->isKnown = [](const QString& code) { return findStok(code).has_value(); };
    catcher->onStart = [this] {
        // The line is kept only if the focus is inside the goods grid. Otherwise this is empty,
        // and onScan leaves the grid alone.
        lineBeforeScan_ = grFisHrkt->isAncestorOf(focusWidget()) ? grFisHrkt->current() : std::nullopt;
        // A number typed but not yet posted exists only in the cell's editor. If the user typed 5
        // pieces and then scanned, the kept line has the 5, without the digits of the scan.
        if (const auto* cell = qobject_cast<NumberEdit*>(focusWidget()); cell && lineBeforeScan_)
            lineBeforeScan_->set(grFisHrkt->currentField(), cell->value());
    };
    catcher->onScan = [this](const QString& code) {
        if (lineBeforeScan_) {
            // Escape makes the cell drop what the scanner typed into it. It must go out before the
            // focus moves to the barcode box, since it is sent to whatever has the focus;
            // sendEvent returns only once it has been handled.
            QKeyEvent cancel(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(focusWidget(), &cancel);
            if (*lineBeforeScan_ != grFisHrkt->current()) {
                // The typed number was put into the kept line by itself, so the amounts that
                // depend on it are worked out again before the line goes back into the grid.
                vtFisHrktBeforePost(DM->db, *turu_, *lineBeforeScan_);
                grFisHrkt->setRecord(grFisHrkt->currentRow(), *lineBeforeScan_);
            }
        }
        txtBarKareKod->setFocus();
        txtBarKareKod->setText(code);
        // Setting the text by code presses no key, so the handler is called directly.
        txtBarKareKodKeyPress();
    };
}

void TfrmFisKayit::barStokSecClick()
{
    pickStok(this, UrunFilter::All, [this](const Record& stok) {
        appendLine(stok);
        // Unlike a scan, a pick moves the focus to the grid, so that the quantity can be typed at
        // once.
        grFisHrkt->setFocus();
    });
}

void TfrmFisKayit::addPayment(TahOdmTuru::Means means)
{
    // A cash voucher needs a payment row even when it comes to nothing.
    const bool takesCashAnyway = txtFisTutari->value() <= 0 || txtTahOdmTutari->value() <= 0;
    // With total 0 and nothing paid, the remainder is 0: a register row is accepted, a bank row
    // refused. With 500 due and 500 paid, both are refused. With 500 due and nothing paid, the
    // exception is not needed.
    if (txtKalanTutar->value() <= 0 && !(means == TahOdmTuru::Kasa && takesCashAnyway))
        throw Refusal("Kalan Tutar sıfır olduğu için ekleme yapılamaz.");
    // The payment window is given the current line, so the line selected in the goods grid
    // matters, not just that there is one.
    const std::optional<Record> line = grFisHrkt->current();
    if (!line)
        throw Refusal("Bu işlem için fiş hareketi olmalıdır.");
    (new TfrmFisTahOdmKayit(*turu_, means, *line, [this](const Record& row) {
        // The row only joins the grid here; readEditors picks it up for the next save.
        grTahOdm->appendRecord(row);
    }))->showModal(this);
}
