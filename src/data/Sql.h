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

/// Orders vouchers with the oldest day first and the newest of a day on top; spelled as in the index IX_FIS_DAYS.
inline QString fisDayOrder(const QString& alias)
{
    return QString("%1.TARIH + (TIME '00:00' + (TIME '23:59:59.9999' - COALESCE(%1.SAAT, TIME '00:00')))").arg(alias);
}

/// The vouchers from the day TARIH1 to the day TARIH2, two parameters; found through the same index.
inline QString fisInDays(const QString& alias)
{
    return QString("%1 >= CAST(:TARIH1 AS DATE) + TIME '00:00' "
                   "AND %1 <= CAST(:TARIH2 AS DATE) + TIME '23:59:59.9999'")
        .arg(fisDayOrder(alias));
}

/// The fine gold in `balance`, counted in `unit`, of the product group with the alias `group`; null unless it is gold.
inline QString fineGold(const QString& balance, const QString& unit, const QString& group)
{
    return QString("CASE WHEN %3.URUNTIPIID = 1 THEN "
                   "ABS(%1) * CASE %2 WHEN 1 THEN 1 WHEN 2 THEN %3.ADETGRAMI END * %3.MILYEMDEGERI / 1000 END")
        .arg(balance, unit, group);
}

/// For a FROM clause: the rows of `table` as `alias`, in the order in which the query `ids` gives their IDs. A sort
/// carries every selected text at its full declared width, so only the keys are sorted and the rest joined afterwards.
inline QString inOrderOf(const QString& ids, const QString& table, const QString& alias)
{
    return "(" + ids + ") k LEFT JOIN " + table + " " + alias + " ON " + alias + ".ID = k.ID";
}

/// The rows in the recycle bin, spelled so that the bin's index serves it.
inline QString inBin(const QString& alias)
{
    return "NULLIF(" + alias + ".SILINDIID, 0) = 1";
}

} // namespace sql
