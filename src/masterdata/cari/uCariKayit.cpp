/*
 * Edits the columns that accounts have beyond those of the other ledgers. The constructor gives
 * OwnerRecordForm the ledger and the captions and lays out the editors; showColumns() fills them
 * from a row and readColumns() turns them back into one. A further field needs an entry in
 * setFields() and in both methods, under the same column name.
 */
#include "masterdata/cari/uCariKayit.h"

#include "data/Queries.h"

TfrmCariKayit::TfrmCariKayit()
    : OwnerRecordForm({.ledger = ledgers::cari,
                       .name = "frmCariKayit",
                       .caption = "Cari Kayıt",
                       .codeEditor = "txtCariKod",
                       .codeCaption = "Cari Kod",
                       .nameLength = 100,
                       .grid = "grCariHesap",
                       .offeredGroups = UrunFilter::All}),
      txtGrupAdi(new LookupEdit("txtGrupAdi", QryCariGrup(), "GRUPADI"))
{
    // Preselects the first type, which stays until showColumns() or the user sets another.
    txtCariTipi->setCurrentIndex(0);
    setFields({
        {"Cari Ünvan", txtName},
        {"Cari Tipi", txtCariTipi},
        {"Grup Adı", withDefinitions(txtGrupAdi, "btnGrupEkle", Definition::CariGrup)},
        {"Telefon", txtTelefon},
        {"E-Mail", txtEmailAdres},
    });
    resize(760, 480);
}

void TfrmCariKayit::showColumns(const Record& row)
{
    txtCariTipi->setCode(row["CARITIPIID"].toInt());
    txtGrupAdi->setValue(row["CARIGRUPID"].toInt());
    txtTelefon->setText(row["TELEFON"].toString().trimmed());
    txtEmailAdres->setText(row["MAILADRES"].toString().trimmed());
}

// The keys are column names of the owner table. An account may go without a group, hence the
// orNull.
Record TfrmCariKayit::readColumns() const
{
    return {{"CARITIPIID", txtCariTipi->code()},
            {"CARIGRUPID", Value::orNull(txtGrupAdi->value())},
            {"TELEFON", txtTelefon->value()},
            {"MAILADRES", txtEmailAdres->value()}};
}
