#pragma once

// The live movements of a ledger. Their amounts come rounded as they were posted, so that a statement ends on the
// stored balance and its footer on the stored totals.

#include "data/Ledger.h"

/// The statement of one balance row, by date and then in the order of entry. The running balance has the name of the
/// ledger's balance, its sign is BKYDURUM.
Query QryEkstre(const Ledger& ledger, int balanceRowId);
/// The same with every column of the movement, for a layout to choose from.
Query QryEkstreInFull(const Ledger& ledger, int balanceRowId);
/// The movements of one product group, or (for 0) of all; the newest first. `ownerColumns` are taken from the owner
/// `o`.
Query QryHrkt(const Ledger& ledger, const QString& ownerColumns, int urunId);
