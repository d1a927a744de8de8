/*
 * Turns the values of the form into one row of a cash or bank ledger and back. The kind found for
 * the movement's type supplies the ledger and the direction, and with them the table and the names
 * of the owner, balance and amount columns. Inserting and updating build the row in the same way
 * and leave the posting to the shared money movement functions.
 */
#include "operations/giriscikis/GirisCikis.h"

#include "operations/MoneyMovement.h"
#include "operations/Operation.h"

namespace {

// The entries have static storage, so a reference returned by GirisCikisKind::of() can be kept, as
// the form does.
constexpr GirisCikisKind kinds[] = {
    {IslemTipi::KasaGiris, ledgers::kasa, GCKod::Giris, "Kasa Giriş"},
    {IslemTipi::KasaCikis, ledgers::kasa, GCKod::Cikis, "Kasa Çıkış"},
    {IslemTipi::HesapGiris, ledgers::bnkHsp, GCKod::Giris, "Hesap Giriş"},
    {IslemTipi::HesapCikis, ledgers::bnkHsp, GCKod::Cikis, "Hesap Çıkış"},
};

Record movementOf(Transaction& tx, const GirisCikis& values)
{
    if (values.stokId == 0)
        throw Error("STOK bilgisi yazılmalıdır...");
    // The direction decides how the quantity is posted. The balance row is looked up from the
    // edited owner, product group and unit, so an update that changes the item also names the
    // balance that belongs to it.
    const GirisCikisKind& kind = GirisCikisKind::of(values.type);
    return movementAmounts(kind.ledger, kind.direction, values.adeti)
        .with({{kind.ledger.ownerColumn, values.ownerId},
               {kind.ledger.balanceColumn, balanceRow(tx, kind.ledger, values.ownerId, values.urunId, values.unit)},
               {"TARIH", values.tarih},
               {"SAAT", storedTime(values.saat)},
               {"ISLEMTIPIID", values.type},
               {"STOKID", values.stokId},
               {"URUNID", values.urunId},
               {"HESAPBIRIMID", values.unit},
               {"ADETI", values.adeti},
               {"ONCEKIADETI", values.adeti},
               {"ACIKLAMA", values.aciklama},
               {"ILGILINOT", values.ilgiliNot}});
}

} // namespace

const GirisCikisKind& GirisCikisKind::of(IslemTipi type)
{
    const auto* found = std::ranges::find(kinds, type, &GirisCikisKind::type);
    // Guards against a movement of another type, such as a collection, which shares the ledger's
    // table but has a counterpart.
    if (found == std::end(kinds))
        throw Error("Hareket bir giriş ya da çıkış değil.");
    return *found;
}

GirisCikis GirisCikis::of(const Record& movement)
{
    // The type has to be resolved first, because the owner's column differs between cash and bank
    // movements.
    const GirisCikisKind& kind = GirisCikisKind::of(movement["ISLEMTIPIID"].as<IslemTipi>());
    return {.type = kind.type,
            .tarih = movement["TARIH"].toDate(),
            .saat = movement["SAAT"].toTime(),
            .ownerId = movement[kind.ledger.ownerColumn].toInt(),
            .stokId = movement["STOKID"].toInt(),
            .urunId = movement["URUNID"].toInt(),
            .unit = movement["HESAPBIRIMID"].as<HesapBirim>(),
            .adeti = postedAmount(kind.ledger, movement),
            .aciklama = movement["ACIKLAMA"].toString().trimmed(),
            .ilgiliNot = movement["ILGILINOT"].toString()};
}

int insertGirisCikis(Transaction& tx, const GirisCikis& values)
{
    return insertMoneyMovement(tx, GirisCikisKind::of(values.type).ledger, movementOf(tx, values));
}

void updateGirisCikis(Transaction& tx, const Record& loaded, const GirisCikis& values)
{
    rewriteMoneyMovement(tx, GirisCikisKind::of(values.type).ledger, loaded, movementOf(tx, values));
}
