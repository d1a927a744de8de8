#pragma once

#include "shell/notes/Not.h"
#include "ui/RecordForm.h"

class TfrmNotKayit : public RecordForm {
    Q_OBJECT
public:
    TfrmNotKayit();

private:
    void load() override;
    Not readEditors() const;

    void barKaydetClick();
    void barKayitSilClick();
    void btnCariSecClick();

    TextEdit* txtUnvanSirket = new TextEdit("txtUnvanSirket", 100);
    DateEdit* txtBaslamaTarih = new DateEdit("txtBaslamaTarih");
    TimeEdit* txtBaslamaSaat = new TimeEdit("txtBaslamaSaat");
    MemoEdit* txtBaslangicNotu = new MemoEdit("txtBaslangicNotu", 200, 4);
    DateEdit* txtSonucTarih = new DateEdit("txtSonucTarih");
    TimeEdit* txtSonucSaat = new TimeEdit("txtSonucSaat");
    MemoEdit* txtSonucNotu = new MemoEdit("txtSonucNotu", 200, 4);
    DateEdit* txtVadeTarih = new DateEdit("txtVadeTarih");
    QCheckBox* chkAktifPasif = checkBox("chkAktifPasif", "Aktif");
};
