/*
 * Binds the lists and the "new" commands of the three kinds of owner: cari, kasa and bank account.
 * The lists have a class each, while the new records share showOwnerRecord() and differ by ledger.
 */
#include "masterdata/OwnerRecords.h"
#include "masterdata/cari/uCariList.h"
#include "masterdata/money/uBankaHspList.h"
#include "masterdata/money/uKasaList.h"
#include "shell/uMain.h"

void TfrmMain::bindOwnerCommands()
{
    bindList<TfrmCariList>("barCariList");
    bindList<TfrmKasaList>("barKasaList");
    bindList<TfrmBankaHspList>("barBankaHspList");
    bind("barYCariKyt", [this] { showOwnerRecord(this, ledgers::cari, Mode::New); });
    bind("barYKasaKyt", [this] { showOwnerRecord(this, ledgers::kasa, Mode::New); });
    bind("barYBankaHspKyt", [this] { showOwnerRecord(this, ledgers::bnkHsp, Mode::New); });
}
