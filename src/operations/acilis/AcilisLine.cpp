/*
 * Converts rows to opening lines, and lines to columns and stock effects.
 */
#include "operations/acilis/AcilisLine.h"

#include "data/Queries.h"

AcilisLine AcilisLine::of(const Record& row)
{
    return {.stokId = row["STOKID"].toInt(),
            .urunId = row["URUNID"].toInt(),
            .unit = row["HESAPBIRIMID"].as<HesapBirim>(),
            .adeti = row["ADETI"].toDecimal(),
            .grami = row["GRAMI"].toDecimal()};
}

Record AcilisLine::columns() const
{
    // The ONCEKI columns repeat the current quantities, so both pairs are equal after each write.
    return {{"STOKID", stokId},     {"URUNID", urunId}, {"HESAPBIRIMID", unit}, {"ADETI", adeti},
            {"ONCEKIADETI", adeti}, {"GRAMI", grami},   {"ONCEKIGRAMI", grami}};
}

StockEffect AcilisLine::effect() const
{
    // For a unit other than Gram, 2.5 pieces count as 2 and 3.5 as 4; grams are not rounded.
    return {urunId, stokId, unit, GCKod::Giris, unit == HesapBirim::Gram ? grami : wholePieces()};
}

Decimal pieceWeight(Reader& db, int stokId)
{
    // A line counted in pieces gets 0 grams when no item is found.
    const std::optional<Record> item = db.first(QryStokIdBul(stokId));
    return item ? (*item)["GRAMI"].toDecimal() : 0;
}
