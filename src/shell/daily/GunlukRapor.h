#pragma once

// The queries of the daily report.

#include "data/Ledger.h"

/// Both days are included.
struct DayRange {
    QDate first;
    QDate last;
};

/// A grid may hold years of rows and takes only what it shows; a layout may name any column.
enum class ColumnsFor { Grid, Print };

/// The lines of all vouchers but the stock openings: the oldest day first, and within a day the newest voucher.
Query QryGunFisHrkt(DayRange days, ColumnsFor use);
/// The movements of accounts, cash registers or bank accounts, by the time of day whatever their date.
Query QryGunHrkt(const Ledger& ledger, DayRange days, ColumnsFor use);

struct GunFisTop {
    RowSet giris;
    RowSet cikis;
};

/// The lines of QryGunFisHrkt(), summed for each product group; both directions in one pass over them.
GunFisTop readGunFisTop(Reader& db, DayRange days);
