#pragma once

#include "platform/Database.h"

/// The problems that audit.sql finds in the books; none when they are sound.
QStringList audit(Reader& db);

/// Every row of every table of the books, as text, sorted, but without what a write that was rolled back may have
/// moved on: the IDs that generators draw, the links to them, and the moment at which a note was written. Two sets of
/// books that hold the same compare equal, however they came to.
QString contents(Reader& db);
