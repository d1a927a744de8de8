#pragma once

#include "masterdata/stok/StokPickers.h"
#include "platform/Database.h"

/// Stock items and product groups with their totals: the active ones for an `apid` of 1, the passive ones for 0.
Query QryStok(int apid, UrunFilter filter = UrunFilter::All);
Query QryStokUrun(int apid, UrunFilter filter = UrunFilter::All);
/// The names of the active items, and of all product groups.
Query QryStokLkp();
Query QryStokUrunLkp();

/// The live voucher lines of one product group, or of all for 0. ID is the line's, FISID its voucher's.
/// `ending` may add conditions on the voucher `f`, and ends in an ORDER BY that an index of the vouchers serves.
Query QryFisLines(Reader& db, int urunId, const Query& ending);

/// The live voucher lines of one item, of one product group, or (for 0) of all groups; the newest first.
/// They look at `db` to choose the quicker plan.
Query QryStokEkstre(Reader& db, int stokId);
Query QryStokUrunEkstre(Reader& db, int urunId);
Query QryStokHrkt(Reader& db, int urunId);
/// The lines of the stock openings.
Query QryStokAcilisList();
