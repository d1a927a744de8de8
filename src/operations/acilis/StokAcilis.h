#pragma once

// The opening stock of one item: a voucher of a single line, with no account and no prices.

#include "operations/acilis/AcilisLine.h"

struct StokAcilis {
    QDate tarih;
    QTime saat;
    AcilisLine line;
    UrunTipi urunTipi{};
};

struct StoredStokAcilis {
    Record fis;
    Record line;

    bool operator==(const StoredStokAcilis&) const = default;
};

/// Throws when the voucher is no stock opening.
StoredStokAcilis loadStokAcilis(Reader& db, int fisId);
/// Throws a Refusal once any other voucher has a line of the item, even one in the recycle bin.
void requireStokAcilisDeletable(Reader& db, const StoredStokAcilis& loaded);

/// Returns the voucher's ID.
int insertStokAcilis(Transaction& tx, const StokAcilis& acilis);
void updateStokAcilis(Transaction& tx, const StoredStokAcilis& loaded, const StokAcilis& acilis);
void deleteStokAcilis(Transaction& tx, const StoredStokAcilis& loaded);
