/*
 * Declares the record form of a stock item, with its editors as members that exist before the
 * constructor body puts them into the layout.
 */
#pragma once

#include "data/Queries.h"
#include "masterdata/stok/Stok.h"
#include "masterdata/stok/StokQueries.h"
#include "masterdata/stok/uBarKodOls.h"
#include "ui/LookupEdit.h"
#include "ui/RecordForm.h"

class TfrmStokKayit : public RecordForm {
    Q_OBJECT
public:
    TfrmStokKayit();

private:
    /* The object names of the three buttons that codeRow() makes. They are bare pointers, so
       string literals are passed. */
    struct CodeButtons {
        const char* generate;
        const char* print;
        const char* preview;
    };

    /* Runs for new and stored items alike, so it has to set every editor and lock again. */
    void load() override;
    Stok readEditors() const;
    QLayout* codeRow(const KodTuru& kind, TextEdit* editor, const CodeButtons& names);

    void barKaydetClick();
    void barKayitSilClick();
    void btnStokGrupKaydetClick();

    TextEdit* txtKod = new TextEdit("txtKod", 10, TextEdit::ReadOnly);
    LookupEdit* txtUrunGrup = new LookupEdit("txtUrunGrup", QryStokUrunLkp(), "URUNGRUPADI");
    TextEdit* txtStokAdi = new TextEdit("txtStokAdi", 100, TextEdit::UpperCase);
    LookupEdit* txtGrup = new LookupEdit("txtGrup", QryStokGrup(), "GRUPADI");
    /* TfrmBarKodOls takes over the length limit of the editor it fills. The clock values of 13 and
       17 characters fit both code editors. */
    TextEdit* txtBarkod = new TextEdit("txtBarkod", 50);
    TextEdit* txtKareKod = new TextEdit("txtKareKod", 150);
    NumberEdit* txtGrami = new NumberEdit("txtGrami", {3, 3, true, " gr"});
    NumberEdit* txtAlisIscilik = new NumberEdit("txtAlisIscilik", formats::grams);
    NumberEdit* txtSatisIscilik = new NumberEdit("txtSatisIscilik", formats::grams);
    /* For display only; its value comes from the stock group. */
    ComboEdit* txtHesaplamaTipi = new ComboEdit("txtHesaplamaTipi", codes::hesapBirim.texts());
    /* The texts carry no numbers of their own, so the stored yeriId depends on their order: append
       new places at the end. */
    ComboEdit* txtStogunYeri = new ComboEdit("txtStogunYeri", {"Vitrin", "Kasa", "Tezgah", "Satıldı"});
    QCheckBox* chkAktifPasif = checkBox("chkAktifPasif", "Aktif");
};
