#pragma once

#include "platform/Database.h"

/// Deletes everything but the notes and what belongs to the price feeds. The next login seeds the books anew.
void emptyBooks(Transaction& tx);
/// Lets the keys of the emptied tables start over. No rollback undoes this, so it runs after emptyBooks() has
/// committed.
void restartGenerators(Transaction& tx);
