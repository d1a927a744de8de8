#pragma once

// What the writes of all account operations share.

#include "data/Ledger.h"

/// What an operation may touch besides the recycle bin.
inline constexpr Changes balanceChanges =
    Changed::Cari | Changed::Kasa | Changed::BnkHsp | Changed::Stok | Changed::StokUrun;

/// The value of SAAT: "00:00" means that the operation has no time.
Value storedTime(QTime time);

/// Fails the write unless the movement is still, column for column, what a window has loaded.
void requireAsLoaded(Transaction& tx, const Ledger& ledger, const Record& loaded);
