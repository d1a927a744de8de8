/*
 * Builds queries that work for any ledger by putting its table and column names into the SQL text;
 * only the owner's ID is a bound parameter.
 */
#include "data/Ledger.h"

#include "data/Codes.h"
#include "data/Sql.h"

Query QryOwners(const Ledger& ledger)
{
    return {QString("SELECT ID, %1 FROM %2 ORDER BY ID").arg(ledger.ownerName, ledger.ownerTable)};
}

Query QryBalanceRows(const Ledger& ledger, int ownerId)
{
    const QString balance = QString("b.") + ledger.balance;
    // The LEFT JOIN keeps a balance whose product group is gone. Ordering by an expression, ID +
    // 0, keeps Firebird from walking the index on ID for the order.
    return {"SELECT b.*, u.URUNGRUPADI, u.URUNTIPIID, " + codes::urunTipi.sql("u.URUNTIPIID") +
                " AS URUNTIPI, u.ALISFIYATI, u.SATISFIYATI, ABS(" + balance + ") AS POZITIFBAKIYE, " +
                sql::fineGold(balance, "b.HESAPBIRIMID", "u") + " AS HASBAKIYE, " + ledger.signSql(balance) +
                " AS BKYDURUM, " + codes::hesapBirim.sql("b.HESAPBIRIMID") + " AS HESAPBIRIM FROM " +
                ledger.balanceTable + " b LEFT JOIN TBLSTOKURUN u ON u.ID = b.URUNID WHERE b." + ledger.ownerColumn +
                " = :OWNER ORDER BY b.ID + 0",
            {{"OWNER", ownerId}}};
}
