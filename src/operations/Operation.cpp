/*
 * Reads the stored movement again by the loaded row's ID and compares the two.
 */
#include "operations/Operation.h"

#include "data/Refusal.h"

void requireAsLoaded(Reader& db, const Ledger& ledger, const Record& loaded)
{
    requireUnchanged(loaded, db.row(ledger.movementTable, loaded["ID"].toInt()));
}
