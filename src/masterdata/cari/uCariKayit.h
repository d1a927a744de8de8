/*
 * The record form of an account, which adds type, group, telephone and mail address to the fields
 * that OwnerRecordForm handles for its ledger.
 */
#pragma once

#include "masterdata/OwnerRecordForm.h"

class TfrmCariKayit : public OwnerRecordForm {
    Q_OBJECT
public:
    TfrmCariKayit();

private:
    void showColumns(const Record& row) override;
    Record readColumns() const override;

    ComboEdit* txtCariTipi = new ComboEdit("txtCariTipi", codes::cariTipi.texts());
    LookupEdit* txtGrupAdi;
    TextEdit* txtTelefon = new TextEdit("txtTelefon", 20);
    TextEdit* txtEmailAdres = new TextEdit("txtEmailAdres", 50);
};
