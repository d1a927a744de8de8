#include "masterdata/statement/Statement.h"

#include "data/Codes.h"
#include "data/Sql.h"

namespace {

QString shownColumns(const Ledger& ledger)
{
    return QString("h.ID, h.HRKTKOD, h.ACIKLAMA, h.ADETI, h.GRAMI, h.ISCILIK, h.%1, h.%2, h.EVRAKNO, h.VADETARIHI, "
                   "h.ILGILINOT")
        .arg(ledger.plusAmount, ledger.minusAmount);
}

/// `columns` of the movement `h` and the names that it refers to; to be followed by a WHERE clause. The movements of
/// a register or a bank account also name the account on their other side.
QString selectMovements(const Ledger& ledger, const QString& columns)
{
    const bool namesAccount = ledger != ledgers::cari;
    return "SELECT " + columns + ", " + sql::moment("h.TARIH", "h.SAAT") + " AS ISLEMTARIH, " +
           codes::islemTipi.sql("h.ISLEMTIPIID") + " AS ISLEMTIPI, " + codes::hesapBirim.sql("h.HESAPBIRIMID") +
           " AS HESAPBIRIM, s.STOKADI, u.URUNGRUPADI" + (namesAccount ? ", c.UNVANSIRKET" : "") + " FROM " +
           ledger.movementTable + " h LEFT JOIN TBLSTOK s ON s.ID = h.STOKID " +
           "LEFT JOIN TBLSTOKURUN u ON u.ID = h.URUNID " +
           (namesAccount ? "LEFT JOIN TBLCARI c ON c.ID = h.CARIID " : "");
}

/// Rounds the two amounts of a movement and returns what they have added to the balance.
Decimal roundAsPosted(const Ledger& ledger, RowSet& rows, int row)
{
    const auto round = [&](const char* name) {
        const int column = rows.column(name);
        const Decimal amount = rows.value(row, column).toDecimal().rounded();
        rows.set(row, column, amount);
        return amount;
    };
    return round(ledger.plusAmount) - round(ledger.minusAmount);
}

Query statement(const Ledger& ledger, const QString& columns, int balanceRowId)
{
    // The balance row leads the order as it leads the index, which spares the sort.
    return {selectMovements(ledger, columns) +
                QString("WHERE h.%1 = :ID AND h.SILINDIID = 0 ORDER BY h.%1, h.TARIH, h.ID").arg(ledger.balanceColumn),
            {{"ID", balanceRowId}},
            {ledger.balance, "BKYDURUM"},
            [&ledger](RowSet& rows, int row) {
                const int column = rows.column(ledger.balance);
                const Decimal before = row == 0 ? 0 : rows.value(row - 1, column).toDecimal();
                const Decimal balance = before + roundAsPosted(ledger, rows, row);
                rows.set(row, column, balance);
                if (!balance.isZero())
                    rows.set(row, rows.column("BKYDURUM"), balance > 0 ? ledger.plusSign : ledger.minusSign);
            }};
}

} // namespace

Query QryEkstre(const Ledger& ledger, int balanceRowId)
{
    return statement(ledger, shownColumns(ledger), balanceRowId);
}

Query QryEkstreInFull(const Ledger& ledger, int balanceRowId)
{
    return statement(ledger, "h.*, " + codes::gcKod.sql("h.GCKODID") + " AS GC", balanceRowId);
}

Query QryHrkt(const Ledger& ledger, const QString& ownerColumns, int urunId)
{
    const QString columns =
        shownColumns(ledger) + ", " + ownerColumns + ", " + codes::urunTipi.sql("u.URUNTIPIID") + " AS URUNTIPI";
    return {selectMovements(ledger, columns) +
                QString("LEFT JOIN %1 o ON o.ID = h.%2 WHERE h.SILINDIID = 0 %3 h.TARIH DESC, h.ID DESC")
                    .arg(ledger.ownerTable, ledger.ownerColumn,
                         urunId == 0 ? "ORDER BY" : "AND h.URUNID = :SUID ORDER BY h.URUNID DESC,"),
            {{"SUID", urunId}},
            {},
            [&ledger](RowSet& rows, int row) { roundAsPosted(ledger, rows, row); }};
}
