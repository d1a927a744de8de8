#include "shell/notes/uNotKayit.h"

#include "masterdata/cari/uCariSec.h"

TfrmNotKayit::TfrmNotKayit() : RecordForm("frmNotKayit", "Not Kayıt")
{
    addSaveCommand([this] { barKaydetClick(); });
    addDeleteCommand([this] { barKayitSilClick(); });
    addCloseCommand();

    QPushButton* btnCariSec = button("btnCariSec", {}, "edit-find-user", [this] { btnCariSecClick(); });
    btnCariSec->setToolTip("Cari Seç");
    setContent(lay::fields({
        {"Ünvan /Şirket", lay::row({lay::grow(txtUnvanSirket), btnCariSec})},
        {"Başlama Tarih", lay::row({txtBaslamaTarih, txtBaslamaSaat, lay::space})},
        {"Başlangıç Notu", txtBaslangicNotu},
        {"Sonuç Tarih", lay::row({txtSonucTarih, txtSonucSaat, lay::space})},
        {"Sonuç Notu", txtSonucNotu},
        {"Vade Tarih", lay::row({txtVadeTarih, lay::space, chkAktifPasif})},
    }));
    resize(520, 0);
}

void TfrmNotKayit::load()
{
    const Not note = isNew() ? Not{.baslamaTarih = QDate::currentDate(), .baslamaSaat = QTime::currentTime()}
                             : loadNot(DM->db, id());
    setCaptions("YENİ NOT KAYIT", "NOT KAYIT");
    txtUnvanSirket->setText(note.unvanSirket);
    txtBaslamaTarih->setValue(note.baslamaTarih);
    txtBaslamaSaat->setValue(note.baslamaSaat);
    txtBaslangicNotu->setText(note.baslangicNotu);
    txtSonucTarih->setValue(note.sonucTarih);
    txtSonucSaat->setValue(note.sonucSaat);
    txtSonucNotu->setText(note.sonucNotu);
    txtVadeTarih->setValue(note.vade);
    chkAktifPasif->setChecked(note.aktif);
    txtUnvanSirket->setFocus();
}

Not TfrmNotKayit::readEditors() const
{
    return {.id = id(),
            .unvanSirket = txtUnvanSirket->value(),
            .baslamaTarih = txtBaslamaTarih->value(),
            .baslamaSaat = txtBaslamaSaat->value(),
            .baslangicNotu = txtBaslangicNotu->value(),
            .sonucTarih = txtSonucTarih->value(),
            .sonucSaat = txtSonucSaat->value(),
            .sonucNotu = txtSonucNotu->value(),
            .vade = txtVadeTarih->value(),
            .aktif = chkAktifPasif->isChecked()};
}

void TfrmNotKayit::barKaydetClick()
{
    if (txtSonucTarih->isEmpty() && !txtSonucNotu->isEmpty()) {
        txtSonucTarih->setValue(QDate::currentDate());
        txtSonucSaat->setValue(QTime::currentTime());
    }
    require(txtBaslangicNotu, "BAŞLANGIÇ NOT Bilgisini Belirtiniz...");
    save(Changed::Notlar, [note = readEditors()](Transaction& tx) { return saveNot(tx, note); });
}

void TfrmNotKayit::barKayitSilClick()
{
    remove(Changed::Notlar, [this](Transaction& tx) { tx.remove("TBLNOTLAR", id()); });
}

void TfrmNotKayit::btnCariSecClick()
{
    pickCari(this, [this](const Record& cari) {
        txtUnvanSirket->setText(cari["UNVANSIRKET"].toString());
        txtBaslangicNotu->setFocus();
    });
}
