/*
 * The record form of a bank account, with its bank, IBAN, SWIFT code and default mark beside the
 * fields that OwnerRecordForm handles.
 */
#pragma once

#include "masterdata/OwnerRecordForm.h"

class TfrmBankaHspKayit : public OwnerRecordForm {
    Q_OBJECT
public:
    TfrmBankaHspKayit();

private:
    void showColumns(const Record& row) override;
    Record readColumns() const override;

    LookupEdit* txtBankaAdi;
    TextEdit* txtIbanNo = new TextEdit("txtIbanNo", 50);
    TextEdit* txtSwiftKodu = new TextEdit("txtSwiftKodu", 20);
    QCheckBox* chkVarSayBnkHsp = checkBox("chkVarSayBnkHsp", "Varsayılan");
};
