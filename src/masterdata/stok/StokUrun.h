#pragma once

#include "data/Codes.h"
#include "platform/Database.h"

/// A product group as its record form edits it.
struct StokUrun {
    int id = 0;
    QString adi;
    Decimal milyem;
    UrunTipi tipi{};
    HesapBirim birim = HesapBirim::Gram;
    Decimal alisFiyati;
    Decimal satisFiyati;
    bool aktif = true;

    /// Only read; a save leaves them as they are stored.
    QString kod;
    bool builtIn = false;
};

StokUrun loadStokUrun(Reader& db, int id);
/// Returns the group's ID. An edit gives every item of the group its active flag.
int saveStokUrun(Transaction& tx, const StokUrun& group);
/// Writes only the two prices of a stored group: its active flag, and so those of its items, stay as they are.
int saveStokUrunFiyatlari(Transaction& tx, const StokUrun& group);
/// Refuses a group that is built in, or that something refers to.
void requireStokUrunDeletable(Reader& db, int id);
void deleteStokUrun(Transaction& tx, int id);
