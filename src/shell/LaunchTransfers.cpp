/*
 * Binds the transfer commands and the opening vouchers. A transfer is told apart by its
 * virmanTurleri entry alone and starts without a preselected owner. An opening voucher takes its
 * owner from preselectedId() of the matching list, asked at the click.
 */
#include "masterdata/cari/uCariList.h"
#include "masterdata/money/uBankaHspList.h"
#include "masterdata/money/uKasaList.h"
#include "masterdata/stok/uStokList.h"
#include "operations/acilis/uAcilisKayit.h"
#include "operations/virman/uVirmanIslem.h"
#include "shell/uMain.h"

void TfrmMain::bindTransferCommands()
{
    bind("barCariVirman", [this] { showNewVirman(this, virmanTurleri::cari); });
    bind("barKasaVirman", [this] { showNewVirman(this, virmanTurleri::kasa); });
    bind("barBnkHspVirman", [this] { showNewVirman(this, virmanTurleri::hesap); });
    bind("barKasadanHesabaVirman", [this] { showNewVirman(this, virmanTurleri::kasadanHesaba); });
    bind("barHesaptanKasayaVirman", [this] { showNewVirman(this, virmanTurleri::hesaptanKasaya); });
}

void TfrmMain::bindOpeningCommands()
{
    bind("barCariAcilisFisi", [this] { showNewAcilis(this, ledgers::cari, preselectedId<TfrmCariList>()); });
    bind("barKasaAcilisFisi", [this] { showNewAcilis(this, ledgers::kasa, preselectedId<TfrmKasaList>()); });
    bind("barBnkHspAcilisFisi", [this] { showNewAcilis(this, ledgers::bnkHsp, preselectedId<TfrmBankaHspList>()); });
    // Despite the item's name, this works on a stock item taken from the stock list, not on a
    // product group.
    bind("barUrunGrupAcilisFisi", [this] { showNewStokAcilis(this, preselectedId<TfrmStokList>()); });
}
