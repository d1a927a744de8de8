/*
 * Shows one product group for editing and stores or deletes it through the functions of StokUrun.
 * load() fills the editors and readEditors() gathers them again for a save. After
 * lockAllButPrices() the same form saves the two prices alone, by another function, so that the
 * group's flag and its items are not touched.
 */
#include "masterdata/stok/uStokUrunKayit.h"

namespace {
// An edit can change the active flag of the group's items as well, so both kinds of data are
// named.
constexpr Changes changes = Changed::StokUrun | Changed::Stok;
}

TfrmStokUrunKayit::TfrmStokUrunKayit() : RecordForm("frmStokUrunKayit", "Ürün Kayıt")
{
    addSaveCommand([this] { barKaydetClick(); });
    addDeleteCommand([this] { barKayitSilClick(); });
    addCloseCommand();

    txtUrunGrupAdi->setMinimumWidth(280);
    setContent(lay::column({
        lay::fields({
            {"Kod", txtKod},
            {"Ürün Grup Adı", txtUrunGrupAdi},
            {"Milyem Değeri", txtMilyemDegeri},
            {"Ürün Tipi", txtUrunTipi},
            {"Birim", txtHesapBirim},
            {"Alış Fiyatı", txtAlisFiyati},
            {"Satış Fiyatı", txtSatisFiyati},
            {"", chkAktifPasif},
        }),
        lay::space,
    }));
}

void TfrmStokUrunKayit::load()
{
    // A new group starts from the defaults of StokUrun: active, counted in grams and without a
    // code.
    const StokUrun group = isNew() ? StokUrun() : loadStokUrun(DM->db, id());
    setCaptions("YENİ ÜRÜN KAYIT", "STOK ÜRÜN KAYIT");
    txtKod->setText(group.kod);
    txtUrunGrupAdi->setText(group.adi);
    txtMilyemDegeri->setValue(group.milyem);
    txtUrunTipi->setCode(int(group.tipi));
    txtHesapBirim->setCode(int(group.birim));
    txtAlisFiyati->setValue(group.alisFiyati);
    txtSatisFiyati->setValue(group.satisFiyati);
    chkAktifPasif->setChecked(group.aktif);

    // A built-in group keeps its name, but its other values can be edited.
    txtUrunGrupAdi->setReadOnly(group.builtIn);
    if (group.builtIn)
        txtMilyemDegeri->setFocus();
    else
        txtUrunGrupAdi->setFocus();
}

void TfrmStokUrunKayit::lockAllButPrices()
{
    // The flag decides which save runs; disabling the editors alone would still leave the full
    // one. load() sets the focus too, so loading after this call would move it away from the
    // price.
    pricesOnly_ = true;
    txtAlisFiyati->setFocus();
    for (QWidget* locked :
         std::initializer_list<QWidget*>{txtUrunGrupAdi, txtMilyemDegeri, txtUrunTipi, txtHesapBirim, chkAktifPasif})
        locked->setEnabled(false);
}

// `kod` and `builtIn` keep their defaults here, which does no harm because neither save function
// reads them.
StokUrun TfrmStokUrunKayit::readEditors() const
{
    return {.id = id(),
            .adi = txtUrunGrupAdi->value(),
            .milyem = txtMilyemDegeri->value(),
            .tipi = UrunTipi(txtUrunTipi->code()),
            .birim = HesapBirim(txtHesapBirim->code()),
            .alisFiyati = txtAlisFiyati->value(),
            .satisFiyati = txtSatisFiyati->value(),
            .aktif = chkAktifPasif->isChecked()};
}

void TfrmStokUrunKayit::barKaydetClick()
{
    // The name and type are not required here: they are locked, and saveStokUrunFiyatlari() does
    // not write them.
    if (pricesOnly_) {
        save(changes, [group = readEditors()](Transaction& tx) { return saveStokUrunFiyatlari(tx, group); });
        return;
    }
    require(txtUrunGrupAdi, "ÜRÜN GRUP ADI Bilgisini Belirtiniz...");
    require(txtUrunTipi, "ÜRÜN TİPİ Bilgisini Belirtiniz...");
    // saveStokUrun() gives a new group its code inside the transaction, so the form has to read it
    // back.
    if (save(changes, [group = readEditors()](Transaction& tx) { return saveStokUrun(tx, group); }))
        txtKod->setText(loadStokUrun(DM->db, id()).kod);
}

void TfrmStokUrunKayit::barKayitSilClick()
{
    // Nobody is asked about a delete that would be refused.
    requireStokUrunDeletable(DM->db, id());
    // deleteStokUrun() repeats the check within its transaction.
    remove(changes, [this](Transaction& tx) { deleteStokUrun(tx, id()); });
}
