#pragma once

// Expressions that many queries share. Their arguments are column names, never user input.

#include <QString>

namespace sql {

/// The active/passive filter on the parameter APID: null for all rows, 1 for the active, 0 for the passive.
inline QString aktifPasif(const QString& alias)
{
    return "(:APID IS NULL OR COALESCE(" + alias + ".AKTIFPASIFID, 0) = :APID)";
}

/// A date and a time as one moment. A row without a time counts as of midnight.
inline QString moment(const QString& date, const QString& time)
{
    return "(" + date + " + COALESCE(" + time + ", TIME '00:00'))";
}

/// The fine gold in `balance`, counted in `unit`, of the product group with the alias `group`; null unless it is gold.
inline QString fineGold(const QString& balance, const QString& unit, const QString& group)
{
    return QString("CASE WHEN %3.URUNTIPIID = 1 THEN "
                   "ABS(%1) * CASE %2 WHEN 1 THEN 1 WHEN 2 THEN %3.ADETGRAMI END * %3.MILYEMDEGERI / 1000 END")
        .arg(balance, unit, group);
}

/// The rows in the recycle bin, spelled so that the bin's index serves it.
inline QString inBin(const QString& alias)
{
    return "NULLIF(" + alias + ".SILINDIID, 0) = 1";
}

} // namespace sql
