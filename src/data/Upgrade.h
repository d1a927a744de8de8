#pragma once

#include "platform/Database.h"

/// Brings books that an older version of the program wrote up to what this one expects: the columns it has added
/// since, and rows that an older version stored wrongly. It runs at every login and changes nothing in books that
/// are up to date.
/// Returns true for books that an older version kept vouchers in, whose headers are then to be put right.
bool upgradeBooks(Connection& db);
