/*
 * Binds the stock, product group and voucher lists, and the commands for a new stock item and a
 * new product group. New vouchers are bound in bindVoucherCommands().
 */
#include "masterdata/stok/uStokKayit.h"
#include "masterdata/stok/uStokList.h"
#include "masterdata/stok/uStokUrunKayit.h"
#include "masterdata/stok/uStokUrunList.h"
#include "shell/uMain.h"
#include "vouchers/uFisList.h"

void TfrmMain::bindStokCommands()
{
    bindList<TfrmStokList>("barStokList");
    bindList<TfrmStokUrunList>("barUrunGrupList");
    bindList<TfrmFisList>("barFisList");
    bind("barYStokKyt", [this] { showRecord<TfrmStokKayit>(this, Mode::New); });
    bind("barYUrunGrupKyt", [this] { showRecord<TfrmStokUrunKayit>(this, Mode::New); });
}
