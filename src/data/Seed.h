#pragma once

#include "platform/Database.h"

/// Fills every base table that is still empty: the first user, the period, units, product groups, and so on.
/// The rows refer to each other by ID, so they always get the same IDs, whatever the generators stand at.
void seedBaseTables(Connection& db);
