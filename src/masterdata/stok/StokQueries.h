#pragma once

#include "masterdata/stok/StokPickers.h"
#include "platform/Database.h"

/// Stock items and product groups with their totals: the active ones for an `apid` of 1, the passive ones for 0.
Query QryStok(int apid, UrunFilter filter = UrunFilter::All);
Query QryStokUrun(int apid, UrunFilter filter = UrunFilter::All);
/// The names of the active items, and of all product groups.
Query QryStokLkp();
Query QryStokUrunLkp();

/// Voucher lines `h` with their voucher `f`, account, product group and item; to be followed by a WHERE clause.
/// `from` joins `h` and `f`. ID is the line's, FISID the voucher's.
QString selectFisLines(const QString& from);
/// The join that keeps the vouchers in the order of an index of theirs.
inline const QString linesByVoucher = "TBLFIS f LEFT JOIN TBLFISHRKT h ON h.FISID = f.ID";

/// The live voucher lines of one item, of one product group, or (for 0) of all groups; the newest first.
/// They look at `db` to choose the quicker plan.
Query QryStokEkstre(Reader& db, int stokId);
Query QryStokUrunEkstre(Reader& db, int urunId);
Query QryStokHrkt(Reader& db, int urunId);
/// The lines of the stock openings.
Query QryStokAcilisList();
