/*
 * Two small pickers, one for stock items and one for product groups, which differ in their query
 * and name column. Each hands the caller's lookup editor to lead(), which ties the picker to it.
 */
#include "masterdata/stok/uStokSec.h"

#include "masterdata/stok/StokQueries.h"

TfrmStokSec::TfrmStokSec(LookupEdit* txtSecilenStok)
    : SecForm("frmStokSec", "Stok Seç", new Grid("grSec", Grid::FindPanel | Grid::Sorting),
              col::text("Stok Adı", "STOKADI"), QryStokLkp())
{
    lead(txtSecilenStok);
}

TfrmStokUrunSec::TfrmStokUrunSec(LookupEdit* txtSecilenStokUrun)
    : SecForm("frmStokUrunSec", "Ürün Seç", new Grid("grSec", Grid::FindPanel | Grid::Sorting),
              col::text("Ürün Grup Adı", "URUNGRUPADI"), QryStokUrunLkp())
{
    lead(txtSecilenStokUrun);
}
