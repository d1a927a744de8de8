#include "operations/Operation.h"

#include "data/Refusal.h"

Value storedTime(QTime time)
{
    return time == QTime(0, 0) ? Value() : Value(time);
}

void requireAsLoaded(Transaction& tx, const Ledger& ledger, const Record& loaded)
{
    requireUnchanged(loaded, tx.row(ledger.movementTable, loaded["ID"].toInt()));
}
