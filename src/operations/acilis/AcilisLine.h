#pragma once

#include "data/Posting.h"

/// The quantity of one stock item that an opening starts with.
struct AcilisLine {
    int stokId = 0;
    int urunId = 0;
    HesapBirim unit{};
    Decimal adeti;
    Decimal grami;

    /// From a movement, a voucher line or a row of the form's grid.
    static AcilisLine of(const Record& row);
    /// The columns that an opening's movement and its voucher line have in common.
    Record columns() const;

    Decimal amount() const { return unit == HesapBirim::Gram ? grami : adeti; }
    /// A half goes to the even neighbour.
    Decimal wholePieces() const { return adeti.roundedToEven(0); }
    /// The counters of a stock item take whole pieces only, whereas a balance takes amount() as it is.
    StockEffect effect() const;
    /// Money that lies in a register or bank account is counted to the cent, as its balance is.
    StockEffect moneyEffect() const { return {urunId, stokId, unit, GCKod::Giris, amount()}; }
};

/// The weight of one piece of an active stock item; 0 for a passive or missing one.
Decimal pieceWeight(Reader& db, int stokId);

namespace acilisRefusals {
inline constexpr const char* onlyOne = "Açılış Fişi her ürün için bir tane açılabilir";
inline constexpr const char* tooLateToEdit = "Açılış Fişi üzerinde düzenleme ilk kayıtta yapılır.";
inline constexpr const char* tooLateToDelete = "Açılış Fişi SİLME işlemi ilk kayıtta yapılır.";
} // namespace acilisRefusals
