#pragma once

// An entry into a cash register or a bank account, or an exit from it: one movement without a counterpart. It goes
// to the recycle bin and back like every money movement.

#include "data/Codes.h"
#include "data/Ledger.h"

/// One of the four types.
struct GirisCikisKind {
    IslemTipi type;
    const Ledger& ledger;
    GCKod direction;
    const char* text;

    static const GirisCikisKind& of(IslemTipi type);
};

/// As the form edits it.
struct GirisCikis {
    IslemTipi type;
    QDate tarih;
    QTime saat;
    /// The cash register or bank account.
    int ownerId = 0;
    int stokId = 0;
    int urunId = 0;
    HesapBirim unit{};
    Decimal adeti;
    QString aciklama;
    QString ilgiliNot;

    static GirisCikis of(const Record& movement);
};

/// Returns the movement's ID.
int insertGirisCikis(Transaction& tx, const GirisCikis& values);
/// Fails when the stored movement is no longer `loaded`.
void updateGirisCikis(Transaction& tx, const Record& loaded, const GirisCikis& values);
