#pragma once

#include "data/Codes.h"
#include "data/Ledger.h"

/// One of the five kinds of transfer, each of which is a page of the transfer form.
struct VirmanTuru {
    /// What the form calls the owners of a ledger.
    struct Owner {
        const Ledger& ledger;
        const char* noun;
        const char* title;
    };
    struct Side {
        const Owner& owner;
        IslemTipi type;
    };

    const char* title;
    const char* page;
    /// In the names of the page's editors.
    const char* initials;
    const char* recordButton;
    Side cikis;
    Side giris;
    const char* ownerMissing;
    /// Null where the two owners are in different ledgers.
    const char* sameOwner;
    const char* groupsDiffer;
    /// Otherwise a row's description names the other side.
    bool describesOwnSide = false;

    const Side& side(GCKod direction) const { return direction == GCKod::Cikis ? cikis : giris; }
    const Ledger& ledger(GCKod direction) const { return side(direction).owner.ledger; }
    /// Only accounts have an editor for grams; the other pages move the "Adeti" value whatever the unit.
    bool takesGrams() const { return cikis.owner.ledger == ledgers::cari; }
    /// Such as "txtKVKasaCikis".
    QString ownerEditor(GCKod direction) const;
    QString productEditor(GCKod direction) const { return ownerEditor(direction) + "Urun"; }
};

namespace virmanTurleri {
extern const VirmanTuru cari;
extern const VirmanTuru kasa;
extern const VirmanTuru hesap;
extern const VirmanTuru kasadanHesaba;
extern const VirmanTuru hesaptanKasaya;

inline constexpr std::array all{&cari, &kasa, &hesap, &kasadanHesaba, &hesaptanKasaya};
} // namespace virmanTurleri

/// "Cikis" or "Giris", as the names of controls spell it.
QString sideName(GCKod direction);

inline GCKod opposite(GCKod direction)
{
    return direction == GCKod::Cikis ? GCKod::Giris : GCKod::Cikis;
}
