#pragma once

#include "platform/Database.h"

/// Brings books that an older version of the program wrote up to what this one expects: the columns it has added
/// since, and rows that an older version stored wrongly. It runs at every login and changes nothing in books that
/// are up to date.
void upgradeBooks(Connection& db);
