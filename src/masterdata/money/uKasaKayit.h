#pragma once

#include "masterdata/OwnerRecordForm.h"

/// The responsible user has no editor, so a save leaves it as it is.
class TfrmKasaKayit : public OwnerRecordForm {
    Q_OBJECT
public:
    TfrmKasaKayit();

private:
    void showColumns(const Record& row) override;
    Record readColumns() const override;

    QCheckBox* chkVarSayKasa = checkBox("chkVarSayKasa", "Varsayılan");
};
