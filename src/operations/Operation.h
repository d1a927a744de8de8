#pragma once

// What the writes of all account operations share.

#include "data/Posting.h"

/// Fails the write unless the movement is still, column for column, what a window has loaded.
void requireAsLoaded(Reader& db, const Ledger& ledger, const Record& loaded);
