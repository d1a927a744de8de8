#pragma once

// The queries of the daily report.

#include "data/Codes.h"
#include "data/Ledger.h"

#include <map>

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

/// The lines of QryGunFisHrkt(), summed for each product group and direction. Years of them take seconds, so they are
/// added a few weeks at a time.
class GunFisTop {
public:
    explicit GunFisTop(DayRange days) : remaining_(days) {}

    /// False once all days have been added.
    bool addSomeDays(Reader& db);
    RowSet rows(GCKod direction) const;

private:
    DayRange remaining_;
    std::vector<std::string> columns_;
    std::map<std::pair<GCKod, int>, Record> sums_;
};
