/*
 * Maps a ledger to the record form of its owners and opens it; a ledger that is neither cari nor
 * kasa gets the bank account form.
 */
#include "masterdata/OwnerRecords.h"

#include "masterdata/cari/uCariKayit.h"
#include "masterdata/money/uBankaHspKayit.h"
#include "masterdata/money/uKasaKayit.h"

void showOwnerRecord(QWidget* owner, const Ledger& ledger, Mode mode, int id)
{
    if (ledger == ledgers::cari)
        showRecord<TfrmCariKayit>(owner, mode, id);
    else if (ledger == ledgers::kasa)
        showRecord<TfrmKasaKayit>(owner, mode, id);
    else
        showRecord<TfrmBankaHspKayit>(owner, mode, id);
}
