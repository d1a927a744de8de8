#pragma once

// A collection from an account or a payment to it: lira through a cash register or a bank account on one side, grams
// or pieces in one of the account's balance rows on the other.

#include "data/Codes.h"
#include "data/Ledger.h"
#include "platform/Format.h"

/// One of the six kinds.
struct TahOdmKind {
    IslemTipi type;
    const Ledger& money;
    /// Giris for a collection.
    GCKod direction;
    const char* text;
    const char* newCaption;
    const char* subject;

    static const TahOdmKind& of(IslemTipi type);
};

inline const NumberFormat tahOdmPriceFormat{3, 3, true, " ₺"};

/// As the form edits it.
struct TahOdm {
    IslemTipi type;
    QDate tarih;
    QTime saat;
    /// The cash register or bank account.
    int moneyOwnerId = 0;
    int cariId = 0;
    int cariUrunId = 0;
    /// That of the balance row; it decides whether `grami` or `adeti` is posted to the account.
    HesapBirim unit{};
    Decimal adeti;
    Decimal grami;
    Decimal birimFiyat;
    Decimal tutar;
    QString evrakNo;
    QString ilgiliNot;
};

/// The two movements, which point at each other.
struct StoredTahOdm {
    Record money;
    Record account;

    const TahOdmKind& kind() const { return TahOdmKind::of(money["ISLEMTIPIID"].as<IslemTipi>()); }
    TahOdm values() const;
};

/// Starts from either movement.
StoredTahOdm loadTahOdm(Reader& db, const Ledger& ledger, int movementId);
/// Returns the ID of the cash or bank movement.
int insertTahOdm(Transaction& tx, const TahOdm& values);

// These fail when the stored movements are no longer those of `loaded`.

void updateTahOdm(Transaction& tx, const StoredTahOdm& loaded, const TahOdm& values);
void binTahOdm(Transaction& tx, const StoredTahOdm& loaded);
void restoreTahOdm(Transaction& tx, const StoredTahOdm& loaded);
void eraseTahOdm(Transaction& tx, const StoredTahOdm& loaded);
