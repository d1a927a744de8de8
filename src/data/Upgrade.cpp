#include "data/Upgrade.h"

#include "data/Posting.h"

namespace {

bool hasColumn(Reader& db, const QString& table, const QString& column)
{
    return db.exists({"SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :T AND RDB$FIELD_NAME = :C",
                      {{"T", table}, {"C", column}}});
}

/// Before the column existed, every binned row of a live voucher had gone to the bin on its own.
void markRowsBinnedAlone(Transaction& tx, const QString& table)
{
    tx.execute({"UPDATE " + table +
                " r SET r.AYRISILINDIID = 1 WHERE r.SILINDIID = 1 AND EXISTS (SELECT 1 FROM TBLFIS f WHERE f.ID = "
                "r.FISID AND f.SILINDIID = 0)"});
}

/// Columns that the template has and older books lack, in the order in which they were added, with what puts the
/// existing rows right.
constexpr struct {
    const char* table;
    const char* column;
    const char* type;
    void (*fill)(Transaction& tx, const QString& table) = nullptr;
} addedColumns[] = {
    // "Karı Sıfırla": the header's profit stays 0 whatever its lines earn.
    {"TBLFIS", "KARSIFIRID", "DZERO"},
    // A row that went to the recycle bin on its own, and not with its voucher.
    {"TBLFISHRKT", "AYRISILINDIID", "DZERO", markRowsBinnedAlone},
    {"TBLFISTAHODM", "AYRISILINDIID", "DZERO", markRowsBinnedAlone},
};

/// A voucher's payment for gold once opened a register's or bank account's lira row in grams, and every lira transfer
/// with another owner was then refused.
void countLiraInPieces(Connection& db)
{
    const int lira = liraGroupId(db);
    for (const Ledger* ledger : {&ledgers::kasa, &ledgers::bnkHsp}) {
        const QString inGrams = QString("FROM %1 WHERE URUNID = :LIRA AND HESAPBIRIMID <> 2").arg(ledger->balanceTable);
        if (!db.exists({"SELECT FIRST 1 1 " + inGrams, {{"LIRA", lira}}}))
            continue;
        db.write([&](Transaction& tx) {
            tx.execute({QString("UPDATE %1 SET HESAPBIRIMID = 2 WHERE HESAPBIRIMID <> 2 AND %2 IN (SELECT ID %3)")
                            .arg(ledger->movementTable, ledger->balanceColumn, inGrams),
                        {{"LIRA", lira}}});
            tx.execute({"UPDATE " + QString(ledger->balanceTable) +
                            " SET HESAPBIRIMID = 2 WHERE URUNID = :LIRA AND HESAPBIRIMID <> 2",
                        {{"LIRA", lira}}});
        });
    }
}

/// An older version filed a collection's account movement, and a voucher payment's money movement, under another
/// product group than the balance row that it moves.
void fileMovementsUnderTheirBalanceRows(Connection& db)
{
    db.write([&](Transaction& tx) {
        for (const Ledger* ledger : {&ledgers::cari, &ledgers::kasa, &ledgers::bnkHsp}) {
            tx.execute({QString("UPDATE %1 m SET m.URUNID = (SELECT b.URUNID FROM %2 b WHERE b.ID = m.%3) WHERE "
                                "m.URUNID <> (SELECT b.URUNID FROM %2 b WHERE b.ID = m.%3)")
                            .arg(ledger->movementTable, ledger->balanceTable, ledger->balanceColumn)});
        }
    });
}

} // namespace

bool upgradeBooks(Connection& db)
{
    bool older = false;
    for (const auto& added : addedColumns) {
        if (hasColumn(db, added.table, added.column))
            continue;
        db.write([&](Transaction& tx) {
            tx.execute({QString("ALTER TABLE %1 ADD %2 %3").arg(added.table, added.column, added.type)});
        });
        // A table's new column can be written only once it is committed.
        if (added.fill)
            db.write([&](Transaction& tx) { added.fill(tx, added.table); });
        older = true;
    }
    countLiraInPieces(db);
    if (older)
        fileMovementsUnderTheirBalanceRows(db);
    return older;
}
