/*
 * Edits a cash register's name and default mark; the name editor comes from OwnerRecordForm, so
 * only the mark is handled here.
 */
#include "masterdata/money/uKasaKayit.h"

TfrmKasaKayit::TfrmKasaKayit()
    : OwnerRecordForm({.ledger = ledgers::kasa,
                       .name = "frmKasaKayit",
                       .caption = "Kasa Kayıt",
                       .codeEditor = "txtKasaKod",
                       .codeCaption = "Kasa Kod",
                       .nameLength = 50,
                       .grid = "cxGrid1",
                       .offeredGroups = UrunFilter::OnlyDoviz})
{
    setFields({{"Kasa Adı", txtName}, {"", chkVarSayKasa}});
    resize(700, 340);
}

void TfrmKasaKayit::showColumns(const Record& row)
{
    // A value other than 1 leaves the box unchecked, and readColumns() then returns false.
    chkVarSayKasa->setChecked(row["VARSAYDRMID"] == 1);
}

Record TfrmKasaKayit::readColumns() const
{
    return {{"VARSAYDRMID", chkVarSayKasa->isChecked()}};
}
