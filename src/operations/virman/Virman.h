#pragma once

// A transfer is two movements, out and in, that name each other in CONVIRMANID. It moves no stock counter.

#include "operations/virman/VirmanTuru.h"

struct Virman {
    /// Both must have their balance row already: a transfer makes none.
    struct Side {
        int ownerId = 0;
        int urunId = 0;
    };

    const VirmanTuru* kind;
    QDate tarih;
    QTime saat;
    Side cikis;
    Side giris;
    Decimal adeti;
    Decimal grami;
    QString ilgiliNot;

    const Side& side(GCKod direction) const { return direction == GCKod::Cikis ? cikis : giris; }
};

/// The two rows as they were read. One whose partner is missing can be looked at, but no write accepts it.
struct StoredVirman {
    const VirmanTuru* kind = nullptr;
    Record cikis;
    Record giris;
    /// The row that was asked for.
    GCKod openedFrom = GCKod::Cikis;

    const Record& row(GCKod direction) const { return direction == GCKod::Cikis ? cikis : giris; }
    void requireBothRows() const;
};

/// From either of its rows.
StoredVirman loadVirman(Reader& db, const Ledger& ledger, int movementId);

/// Throws a Refusal for what can be seen to be wrong without the books.
void checkVirman(const Virman& virman);

/// Returns the ID of the out row.
int insertVirman(Transaction& tx, const Virman& virman);
void updateVirman(Transaction& tx, const StoredVirman& loaded, const Virman& virman);
/// Fails unless both rows are still, column for column, what a window has loaded.
void requireAsLoaded(Reader& db, const StoredVirman& loaded);
void binVirman(Transaction& tx, const StoredVirman& loaded);
void restoreVirman(Transaction& tx, const StoredVirman& loaded);
void eraseVirman(Transaction& tx, const StoredVirman& loaded);
