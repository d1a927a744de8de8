#pragma once

// The opening balance of an account, a cash register or a bank account: one movement for each product group. An
// opening never goes to the recycle bin.

#include "operations/acilis/AcilisLine.h"

/// What the openings of one ledger are called.
struct AcilisTuru {
    const Ledger& ledger;
    IslemTipi type;
    const char* title;
    /// In the names of the page's controls.
    const char* stem;
    const char* ownerCaption;
    const char* description;

    static const AcilisTuru& of(const Ledger& ledger);
    /// What lies in a register or bank account is the shop's stock; what an account owes is not.
    bool holdsStock() const { return ledger != ledgers::cari; }
    QString ownerEditor() const { return QString("txtSecilen%1Acilis").arg(stem); }
};

struct BakiyeAcilis {
    int ownerId = 0;
    QDate tarih;
    QTime saat;
    /// For an account Giris is "Alacak" and Cikis is "Borç"; the other owners always open with Giris.
    std::optional<GCKod> direction = GCKod::Giris;
    std::vector<AcilisLine> lines;
};

/// The stored movement; throws when it is no opening.
Record loadAcilis(Reader& db, const Ledger& ledger, int movementId);
/// Throws a Refusal once the owner has any other movement in the product group, even one in the recycle bin.
void requireAcilisDeletable(Reader& db, const Ledger& ledger, const Record& loaded);

/// Returns the IDs of the movements, which share one code.
std::vector<int> insertAcilis(Transaction& tx, const Ledger& ledger, const BakiyeAcilis& acilis);
/// `acilis` has the one line of the loaded movement.
void updateAcilis(Transaction& tx, const Ledger& ledger, const Record& loaded, const BakiyeAcilis& acilis);
void deleteAcilis(Transaction& tx, const Ledger& ledger, const Record& loaded);
/// Like deleteAcilis(), but whatever other movements there are.
void removeAcilisLine(Transaction& tx, const Ledger& ledger, const Record& loaded);
