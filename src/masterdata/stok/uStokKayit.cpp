/*
 * Shows one stock item for editing and stores or deletes it through saveStok() and deleteStok().
 * load() fills the editors from the database or, for a new item, from defaults with the product
 * group kept in an ini file. On a save readEditors() gathers them into a Stok that a transaction
 * writes, and the code is then read back. The two code rows open TfrmBarKodOls to make a value and
 * print labels from the stored row.
 */
#include "masterdata/stok/uStokKayit.h"

#include "platform/IniFile.h"
#include "report/Report.h"
#include "ui/Windows.h"

namespace {

constexpr Changes changes = Changed::Stok | Changed::StokUrun;

// load() and btnStokGrupKaydetClick() both come here, so the default is read from the file it was
// written to.
IniFile stokDefaults()
{
    return IniFile::named("StokVarSayAyar.ini");
}

} // namespace

TfrmStokKayit::TfrmStokKayit() : RecordForm("frmStokKayit", "Stok Kayıt")
{
    addSaveCommand([this] { barKaydetClick(); });
    addDeleteCommand([this] { barKayitSilClick(); });
    addCloseCommand();

    QPushButton* btnStokGrupKaydet = sideButton("btnStokGrupKaydet", "Yeni stoklar bu ürün grubuyla açılsın",
                                                "document-save", [this] { btnStokGrupKaydetClick(); });
    // The chosen ID goes into txtGrup, and the handler of its text then sets the unit.
    QPushButton* btnStokGrupEkle = sideButton("btnStokGrupEkle", "Stok Grupları", "list-add", [this] {
        Windows::instance().pickDefinition(this, Definition::StokGrup, [this](int id) { txtGrup->setValue(id); });
    });
    txtStokAdi->setMinimumWidth(380);
    setContent(lay::column({
        lay::fields({
            {"Kod", txtKod},
            {"Ürün Grubu", lay::row({txtUrunGrup, btnStokGrupKaydet})},
            {"Stok Adı", txtStokAdi},
            {"Stok Grubu", lay::row({txtGrup, btnStokGrupEkle})},
            {"Barkod", codeRow(barKod, txtBarkod, {"btnBarkodEkle", "btnBarkodYaz", "btnBarkodOnizle"})},
            {"Kare Kod", codeRow(kareKod, txtKareKod, {"btnKareKodEkle", "btnKareKodYaz", "btnKarekodOnizle"})},
            {"Gramı", txtGrami},
            {"Alış İşçilik", txtAlisIscilik},
            {"Satış İşçilik", txtSatisIscilik},
            {"Hesap Birim", txtHesaplamaTipi},
            {"Yeri", txtStogunYeri},
            {"", chkAktifPasif},
        }),
        lay::space,
    }));

    // The unit follows from the name of the stock group and cannot be typed. It shows gram until
    // that name changes, and readEditors() does not pass it on.
    txtHesaplamaTipi->setEnabled(false);
    txtHesaplamaTipi->setCode(int(HesapBirim::Gram));
    on(txtGrup, &QLineEdit::textChanged, [this] { txtHesaplamaTipi->setCode(int(unitOfStokGrup(txtGrup->text()))); });
}

// Lays out a code editor with its buttons to generate, print and preview. `kind` is copied into
// the lambdas because they run after this call has returned. The report is built anew at each
// click, with the ID the form has at that moment.
QLayout* TfrmStokKayit::codeRow(const KodTuru& kind, TextEdit* editor, const CodeButtons& names)
{
    // A label shows the item as it is stored, so that it never carries a code that no scan would find.
    const auto label = [this, kind] { return Report(kind.labelLayout).bind("dbStok", QryStokIdBul(id())); };
    return lay::row({
        editor,
        sideButton(names.generate, kind.caption, "view-barcode-add",
                   [this, kind, editor] { (new TfrmBarKodOls(kind, editor))->showModal(this); }),
        sideButton(names.print, "Etiketi Yazdır", "document-print", [label] { label().print(); }),
        sideButton(names.preview, "Etiketi Önizle", "document-print-preview", [this, label] { label().preview(this); }),
    });
}

void TfrmStokKayit::load()
{
    // For a new item the group from the ini file is the one value that differs from the defaults
    // of Stok.
    const Stok item = isNew() ? Stok{.urunId = stokDefaults().readInt("UrunGrup", "Value")} : loadStok(DM->db, id());
    setCaptions("YENİ STOK KAYIT", "STOK KAYIT");
    txtKod->setText(item.kod);
    txtUrunGrup->setValue(item.urunId);
    // The default may name a group that has been deleted since, or one of other books.
    if (!txtUrunGrup->record())
        txtUrunGrup->setValue(0);
    txtStokAdi->setText(item.adi);
    // This also sets the unit, through the textChanged handler of the constructor.
    txtGrup->setValue(item.grupId);
    txtBarkod->setText(item.barkod);
    txtKareKod->setText(item.qrKod);
    txtGrami->setValue(item.grami);
    txtAlisIscilik->setValue(item.alisIscilik);
    txtSatisIscilik->setValue(item.satisIscilik);
    txtStogunYeri->setCode(item.yeriId);
    chkAktifPasif->setChecked(item.aktif);

    // A built-in item keeps its group and name. The focus goes to the first editor left to fill:
    // the stock group for a built-in item, the product group when there is no usable default, and
    // otherwise the name.
    txtUrunGrup->setLocked(item.builtIn);
    txtStokAdi->setReadOnly(item.builtIn);
    if (item.builtIn)
        txtGrup->setFocus();
    else if (txtUrunGrup->isEmpty())
        txtUrunGrup->setFocus();
    else
        txtStokAdi->setFocus();
}

// The code is left out: txtKod is read-only and is refilled from the stored row after a save.
Stok TfrmStokKayit::readEditors() const
{
    return {.id = id(),
            .urunId = txtUrunGrup->value(),
            .adi = txtStokAdi->value(),
            .grupId = txtGrup->value(),
            .barkod = txtBarkod->value(),
            .qrKod = txtKareKod->value(),
            .grami = txtGrami->value(),
            .alisIscilik = txtAlisIscilik->value(),
            .satisIscilik = txtSatisIscilik->value(),
            .yeriId = txtStogunYeri->code(),
            .aktif = chkAktifPasif->isChecked()};
}

void TfrmStokKayit::barKaydetClick()
{
    // The required editors are checked from the top of the form down, before a transaction is
    // started.
    require(txtUrunGrup, "STOK ÜRÜN GRUP Bilgisini Belirtiniz...");
    require(txtStokAdi, "STOK ADI Bilgisini Belirtiniz...");
    require(txtGrup, "STOK GRUP Bilgisini Belirtiniz...");
    // The lambda holds a copy of the editors as they stood at the click. The code is read from the
    // stored row afterwards, so that a new item shows the one it was given.
    if (save(changes, [item = readEditors()](Transaction& tx) { return saveStok(tx, item); }))
        txtKod->setText(loadStok(DM->db, id()).kod);
}

void TfrmStokKayit::barKayitSilClick()
{
    // Nobody is asked about a delete that would be refused.
    requireStokDeletable(DM->db, id());
    remove(changes, [this](Transaction& tx) { deleteStok(tx, id()); });
}

/// Without a chosen group it takes the default away.
void TfrmStokKayit::btnStokGrupKaydetClick()
{
    // A stored 0 makes load() open the next new item without a product group and with the focus on
    // that editor.
    stokDefaults().set("UrunGrup", "Value", txtUrunGrup->value()).save();
}
