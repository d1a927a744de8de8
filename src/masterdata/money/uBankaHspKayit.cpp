/*
 * Edits the columns of a bank account that OwnerRecordForm does not cover. The constructor names
 * the ledger and its editors, showColumns() fills bank, IBAN, SWIFT code and the default mark from
 * a row, and readColumns() returns them under the same column names.
 */
#include "masterdata/money/uBankaHspKayit.h"

#include "data/Queries.h"

TfrmBankaHspKayit::TfrmBankaHspKayit()
    : OwnerRecordForm({.ledger = ledgers::bnkHsp,
                       .name = "frmBankaHspKayit",
                       .caption = "Banka Hesap Kayıt",
                       .codeEditor = "txtHesapKod",
                       .codeCaption = "Hesap Kod",
                       .nameLength = 50,
                       .grid = "grBnkHspHesap",
                       .offeredGroups = UrunFilter::OnlyDoviz}),
      txtBankaAdi(new LookupEdit("txtBankaAdi", QryBankalar(), "BANKAADI"))
{
    setFields({
        {"Banka Adı", withDefinitions(txtBankaAdi, "btnBankaEkle", Definition::Banka)},
        {"Hesap Adı", txtName},
        {"Iban No", txtIbanNo},
        {"Swift Kodu", txtSwiftKodu},
        {"", chkVarSayBnkHsp},
    });
    resize(700, 440);
}

void TfrmBankaHspKayit::showColumns(const Record& row)
{
    // The bank is kept as an id, and the lookup shows the BANKAADI that belongs to it.
    txtBankaAdi->setValue(row["BANKAID"].toInt());
    txtIbanNo->setText(row["IBANNO"].toString().trimmed());
    txtSwiftKodu->setText(row["SWIFTKODU"].toString().trimmed());
    // Only 1 checks the box. Any other value shows as unchecked, and readColumns() then returns
    // false for it.
    chkVarSayBnkHsp->setChecked(row["VARSAYDRMID"] == 1);
}

Record TfrmBankaHspKayit::readColumns() const
{
    // An account without a bank is written with null, so that no id stands for a missing bank.
    return {{"BANKAID", Value::orNull(txtBankaAdi->value())},
            {"IBANNO", txtIbanNo->value()},
            {"SWIFTKODU", txtSwiftKodu->value()},
            {"VARSAYDRMID", chkVarSayBnkHsp->isChecked()}};
}
