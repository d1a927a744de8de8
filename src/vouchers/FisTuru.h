#pragma once

#include "data/Codes.h"

/// Everything in which one type of voucher differs from another.
struct FisTuru {
    enum Family { Cari, Nakit, Emanet };
    enum Prices { NoPrices, AlisPrices, SatisPrices };

    FisTipi tipi;
    Family family;
    /// Which way the goods go.
    GCKod direction;
    /// The stock counter that a line moves. A consignment return lowers the counter that the consignment raised.
    GCKod counter;
    Prices prices;
    /// Whether the total may be posted to the account in lira, in place of the goods.
    bool allowsTlAktar;
    const char* name;
    /// The description and the window caption of a new voucher.
    const char* description;
    const char* newCaption;

    /// Throws for a type that the voucher form does not own.
    static const FisTuru& of(FisTipi tipi);

    bool hasCari() const { return family != Nakit; }
    bool hasPayments() const { return family != Emanet; }
    /// Money goes against the goods.
    GCKod moneyDirection() const { return direction == GCKod::Giris ? GCKod::Cikis : GCKod::Giris; }
};
