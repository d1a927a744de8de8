#pragma once

// The prints of one account's statement. They read their own rows, so printing leaves the screen alone.

#include "report/Report.h"

/// The account's balance rows.
Report rpCariUrunBakiye(int cariId);
/// One balance row with its lines.
Report rpCariUrunBkyAyr(int cariId, int balanceRowId);
/// Every balance row with its lines.
Report rpCariUrunAyrintili(int cariId);
