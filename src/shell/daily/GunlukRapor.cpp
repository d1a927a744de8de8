/*
 * Builds the SQL of the daily report and adds up the voucher totals. The range of days travels as
 * the bound parameters TARIH1 and TARIH2. Voucher lines and voucher totals share one join and one
 * filter, so they cover the same rows, and the movement query is filled in from a table of what
 * the ledgers differ in. GunFisTop runs the totals query over one slice of the range after another
 * and merges the results by direction and product group.
 */
#include "shell/daily/GunlukRapor.h"

#include "data/Codes.h"
#include "data/Sql.h"

namespace {

Query inRange(const QString& sql, DayRange days)
{
    return {sql, {{"TARIH1", days.first}, {"TARIH2", days.last}}};
}

// The spaces at both ends let the neighbouring pieces of SQL be joined on directly.
const QString voucherLines = " FROM TBLFIS f LEFT JOIN TBLFISHRKT h ON h.FISID = f.ID ";

QString liveLinesInRange()
{
    // The test on h.SILINDIID also drops vouchers without lines: the LEFT JOIN gives them NULL
    // there, which never equals 0. Type 9 is the stock opening.
    return " WHERE f.SILINDIID = 0 AND h.SILINDIID = 0 AND f.FISTIPIID <> 9 AND " + sql::fisInDays("f");
}

Query QryGunFisTop(DayRange days)
{
    // Sums of doubles would drift.
    const auto sum = [](const char* column, const char* name) {
        return QString(", SUM(CAST(h.%1 AS NUMERIC(18, 4))) AS %2").arg(column, name);
    };
    const QString sums = "SELECT h.URUNID, h.GCKODID" + sum("ADETI", "ADETI") + sum("GRAMI", "GRAMI") +
                         sum("ISCILIK", "ISCILIK") + sum("TOPMIKTAR", "TOPLAM") + voucherLines + liveLinesInRange() +
                         " GROUP BY h.URUNID, h.GCKODID";
    // Grouping is done inside, on IDs alone, so the group's name is looked up once for a finished
    // sum and not for each line.
    return inRange("SELECT t.*, u.URUNGRUPADI, " + codes::gcKod.sql("t.GCKODID") + " AS GC FROM (" + sums +
                       ") t LEFT JOIN TBLSTOKURUN u ON u.ID = t.URUNID",
                   days);
}

/// What the movement queries of the three ledgers differ in. `o` is the owner, `m` the movement.
struct LedgerColumns {
    const Ledger& ledger;
    // Selected for the grid and for print alike, while `printed` is added for print only. Aliases
    // other than o, m, b, u and s have to come from `joins`, which starts with a space because it
    // is appended to the last join.
    const char* shown;
    const char* printed;
    const char* joins;
};

constexpr LedgerColumns ledgerColumns[] = {
    {ledgers::cari, "o.UNVANSIRKET", "m.KASAID, m.KASAHRKTID, m.BNKHSPID, m.BNKHSPHRKTID", ""},
    {ledgers::kasa, "o.KASAADI, c.UNVANSIRKET", "m.CARIID, m.CARIHRKTID, m.BNKHSPID",
     " LEFT JOIN TBLCARI c ON c.ID = m.CARIID"},
    {ledgers::bnkHsp, "n.BANKAADI, o.IBANNO, c.UNVANSIRKET", "o.BANKAID, o.HESAPADI, m.CARIID, m.CARIHRKTID, m.KASAID",
     " LEFT JOIN TBLCARI c ON c.ID = m.CARIID LEFT JOIN TBLBANKA n ON n.ID = o.BANKAID"},
};

/// The IDs of the movements in their order. Those of up to half a year are found by date and sorted, bare, in a
/// moment. For more, the index on the time gives the first rows at once; "+ 0" switches the other index off.
QString movementIds(const Ledger& ledger, DayRange days)
{
    // daysTo() does not count the first day: 1 January to 2 July 2023 gives 182 and is sorted, to
    // 3 July gives 183 and goes by the index.
    constexpr int sortedAtOnce = 183;
    const bool few = days.first.daysTo(days.last) < sortedAtOnce;
    // Adding 0 changes neither the rows nor their order, only which index can serve. The ID
    // settles the order of movements with the same time.
    return QString("SELECT ID FROM %1 WHERE SILINDIID = 0 AND %2 BETWEEN :TARIH1 AND :TARIH2 ORDER BY SAAT, %3")
        .arg(ledger.movementTable, few ? "TARIH" : "TARIH + 0", few ? "ID + 0" : "ID");
}

} // namespace

Query QryGunFisHrkt(DayRange days, ColumnsFor use)
{
    QString columns = "h.ID, c.UNVANSIRKET, f.KOD, " + sql::moment("f.TARIH", "f.SAAT") + " AS ISLEMTARIH, " +
                      codes::fisTipi.sql("f.FISTIPIID") + " AS FISTIPI, " + codes::gcKod.sql("h.GCKODID") +
                      " AS GC, f.ACIKLAMA, u.URUNGRUPADI, s.STOKADI, h.ADETI, h.GRAMI, h.ISCILIK, h.TOPMIKTAR, "
                      "h.BIRIMFIYAT, h.TUTAR, h.ISKORAN, h.ISKTUTAR, h.KDVORAN, h.KDVTUTAR, h.NETTUTAR, h.KAZANCTUTAR";
    // The extra fields leave the filter and the order alone, so the printed lines are those of the
    // grid.
    if (use == ColumnsFor::Print)
        columns += ", h.ID AS HRKTID, f.FISTIPIID, f.FISTUTAR, h.URUNID, h.STOKID, h.HESAPBIRIMID, h.GCKODID, "
                   "h.CARIURUNHRKTID, h.KASAID, h.BNKHSPID, h.ALISFIYAT, h.ALISTUTAR";
    return inRange("SELECT " + columns + voucherLines +
                       "LEFT JOIN TBLCARI c ON c.ID = f.CARIID LEFT JOIN TBLSTOKURUN u ON u.ID = h.URUNID "
                       "LEFT JOIN TBLSTOK s ON s.ID = h.STOKID" +
                       liveLinesInRange() + " ORDER BY " + sql::fisDayOrder("f"),
                   days);
}

// The inner query picks and orders the bare IDs, and the wide rows are joined to them. There is no
// outer ORDER BY, so the order rests on k leading the LEFT JOINs; an inner join could let the
// database start from another table.
Query QryGunHrkt(const Ledger& ledger, DayRange days, ColumnsFor use)
{
    // The result is used unchecked, so the ledger must have a row in ledgerColumns.
    const LedgerColumns& own =
        *std::ranges::find_if(ledgerColumns, [&](const auto& row) { return row.ledger == ledger; });
    QString columns = "m.ID, m.HRKTKOD, " + sql::moment("m.TARIH", "m.SAAT") + " AS ISLEMTARIH, " +
                      codes::islemTipi.sql("m.ISLEMTIPIID") + " AS ISLEMTIPI, " + codes::gcKod.sql("m.GCKODID") +
                      " AS GC, " + codes::hesapBirim.sql("m.HESAPBIRIMID") + " AS HESAPBIRIM, " +
                      codes::urunTipi.sql("u.URUNTIPIID") +
                      QString(" AS URUNTIPI, u.URUNGRUPADI, s.STOKADI, m.ACIKLAMA, m.ADETI, m.GRAMI, m.ISCILIK, "
                              "m.EVRAKNO, m.VADETARIHI, m.ILGILINOT, m.%1, m.%2, %3")
                          .arg(ledger.plusAmount, ledger.minusAmount, own.shown);
    if (use == ColumnsFor::Print)
        columns += QString(", m.DONEMID, m.FISID, m.FISTAHODMID, m.TARIH, m.SAAT, m.STOKID, m.ISLEMTIPIID, "
                           "m.BIRIMFIYAT, m.TUTAR, m.GCKODID, m.KAYITSAYISI, m.ISLEMADIID, m.HESAPBIRIMID, "
                           "m.CONVIRMANID, b.URUNID, u.MILYEMDEGERI, u.URUNTIPIID, b.%1, m.%2, %3")
                       .arg(ledger.ownerColumn, ledger.balanceColumn, own.printed);
    // The product group is the balance row's: it is what the amounts count, whatever was paid with.
    return inRange(QString("SELECT %1 FROM (%2) k LEFT JOIN %3 m ON m.ID = k.ID LEFT JOIN %4 b ON b.ID = m.%5 "
                           "LEFT JOIN %6 o ON o.ID = b.%7 LEFT JOIN TBLSTOKURUN u ON u.ID = b.URUNID "
                           "LEFT JOIN TBLSTOK s ON s.ID = m.STOKID%8")
                       .arg(columns, movementIds(ledger, days), ledger.movementTable, ledger.balanceTable,
                            ledger.balanceColumn, ledger.ownerTable, ledger.ownerColumn, own.joins),
                   days);
}

// Adds the next 62 days at most. For 1 January to 31 March 2023 the first call covers up to 3
// March and returns true, the second covers 4 to 31 March and returns false.
bool GunFisTop::addSomeDays(Reader& db)
{
    constexpr int daysAtOnce = 62;
    const QDate last = std::min(remaining_.first.addDays(daysAtOnce - 1), remaining_.last);
    const RowSet found = db.select(QryGunFisTop({remaining_.first, last}));
    // Kept so that rows() has its columns even when no sum matches.
    columns_ = found.columns();
    for (const Record& row : found.records()) {
        // The first row of a group and direction is stored whole, with its names; rows from later
        // slices only add to its four sums.
        const auto [sum, isNew] = sums_.try_emplace({row["GCKODID"].as<GCKod>(), row["URUNID"].toInt()}, row);
        if (isNew)
            continue;
        for (const char* column : {"ADETI", "GRAMI", "ISCILIK", "TOPLAM"})
            sum->second.set(column, sum->second[column].toDecimal() + row[column].toDecimal());
    }
    remaining_.first = last.addDays(1);
    return last < remaining_.last;
}

// Until addSomeDays() has returned false, these are sums of part of the range.
RowSet GunFisTop::rows(GCKod direction) const
{
    RowSet result(columns_);
    for (const auto& [key, sum] : sums_) {
        if (key.first == direction)
            result.append(sum);
    }
    return result;
}
