#include "operations/Operation.h"

#include "data/Refusal.h"

void requireAsLoaded(Transaction& tx, const Ledger& ledger, const Record& loaded)
{
    requireUnchanged(loaded, tx.row(ledger.movementTable, loaded["ID"].toInt()));
}
