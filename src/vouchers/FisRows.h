#pragma once

// The goods lines and payment rows of a voucher, and their arithmetic. Both are records with the columns of their
// tables, TBLFISHRKT and TBLFISTAHODM; a row that has not been saved has no ID.

#include "data/Ledger.h"
#include "vouchers/FisTuru.h"

/// The columns of a line that are both loaded and saved.
const std::vector<std::string>& fisHrktColumns();

/// A calculated line for `stok`, a row of QryStokLkp2, with the labour and prices of the voucher's type.
Record newFisHrkt(Reader& db, const FisTuru& turu, const Record& stok);
/// Calculates a line's quantity, amounts and profit from what can be typed into it.
void vtFisHrktBeforePost(Reader& db, const FisTuru& turu, Record& line);

/// The grams of a line or payment row that counts in grams, and otherwise its pieces.
Decimal quantityOf(const Record& row);
/// The sum of a column, rounded to two decimals.
Decimal totalOf(const std::vector<Record>& rows, std::string_view column);
/// Refuses a figure that the books could not add up exactly.
void requireCalculable(Decimal figure);

/// One kind of payment row.
struct TahOdmTuru {
    enum Means { Kasa, Banka, KrediKarti };

    IslemTipi tipi;
    Means means;
    GCKod direction;
    const char* name;
    const char* caption;

    /// The kind that settles a voucher of this type.
    static const TahOdmTuru& of(const FisTuru& turu, Means means);
    /// Null for a type that is stored but posts nothing.
    static const TahOdmTuru* find(IslemTipi tipi);

    const Ledger& ledger() const { return means == Kasa ? ledgers::kasa : ledgers::bnkHsp; }
};

/// A payment row that settles `line` in full, through the register or bank account `ownerId`.
Record newFisTahOdm(const TahOdmTuru& kind, int ownerId, const Record& line);
