#pragma once

// Money that enters or leaves the shop through a cash register or a bank account. Besides its balance row such a
// movement moves the piece counters of the stock item and the product group that it names, by the same amount.

#include "data/Posting.h"

int insertMoneyMovement(Transaction& tx, const Ledger& ledger, const Record& columns);

// These take the row as a window has loaded it, and fail when the stored one differs.

void rewriteMoneyMovement(Transaction& tx, const Ledger& ledger, const Record& loaded, const Record& columns);
void binMoneyMovement(Transaction& tx, const Ledger& ledger, const Record& loaded);
void restoreMoneyMovement(Transaction& tx, const Ledger& ledger, const Record& loaded);
void eraseMoneyMovement(Transaction& tx, const Ledger& ledger, const Record& loaded);

/// What a movement has posted, on whichever side.
Decimal postedAmount(const Ledger& ledger, const Record& movement);
