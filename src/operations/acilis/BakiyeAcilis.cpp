/*
 * Writes, changes and removes the opening movements of a ledger's balance rows. The kind found for
 * the ledger supplies the type, the texts and whether stock moves too. Changes and removals first
 * compare the stored movement with the loaded one, because the loaded quantities are what is taken
 * back from stock. Everything runs in the caller's transaction, so a refusal halfway undoes the
 * earlier lines.
 */
#include "operations/acilis/BakiyeAcilis.h"

#include "data/Refusal.h"
#include "operations/Operation.h"
#include "platform/Text.h"

namespace {

constexpr AcilisTuru acilisTurleri[] = {
    {ledgers::cari, IslemTipi::CariAcilis, "Cari", "Cari", "Cari", "Cari Açılış İşlemi"},
    {ledgers::kasa, IslemTipi::KasaAcilis, "Kasa", "Kasa", "Kasa", "Kasa Açılış İşlemi"},
    {ledgers::bnkHsp, IslemTipi::HesapAcilis, "Banka Hesap", "BnkHsp", "Hesap", "Hesap Açılış İşlemi"},
};

/// A movement of a balance row that is an opening, or one that is not.
Query QryKaySay(const Ledger& ledger, const Value& balanceId, bool opening)
{
    // Only the comparison differs: `opening` gives `=`, otherwise `<>`. One row is enough, as
    // callers ask only whether any exists.
    return {QString("SELECT FIRST 1 1 FROM %1 WHERE %2 = :BID AND ISLEMTIPIID %3 :TIP")
                .arg(ledger.movementTable, ledger.balanceColumn, opening ? "=" : "<>"),
            {{"BID", balanceId}, {"TIP", AcilisTuru::of(ledger).type}}};
}

void requireNoOtherMovement(Reader& db, const Ledger& ledger, const Record& loaded, const char* refusal)
{
    if (db.exists(QryKaySay(ledger, loaded[ledger.balanceColumn], false)))
        throw Refusal(refusal);
}

void checkHeader(const AcilisTuru& kind, const BakiyeAcilis& acilis)
{
    // The refusal names the editor at fault; for a bank account the stem BnkHsp gives
    // txtSecilenBnkHspAcilis.
    if (acilis.ownerId == 0)
        throw Refusal(turkishUpper(kind.title) + " bilgisi yazılmalıdır...").at(kind.ownerEditor());
    if (!acilis.direction)
        throw Refusal("BORÇ veya ALACAK seçilmelidir...").at("chkBorc");
}

Record movementColumns(const AcilisTuru& kind, const BakiyeAcilis& acilis, const AcilisLine& line)
{
    // direction.value() throws when no side is set. insertAcilis() has checkHeader() refuse that
    // first, while updateAcilis() relies on the form having one box ticked.
    return line.columns()
        .with(movementAmounts(kind.ledger, acilis.direction.value(), line.amount()))
        .with({{"TARIH", acilis.tarih},
               {"SAAT", storedTime(acilis.saat)},
               {"ISLEMTIPIID", kind.type},
               {"ACIKLAMA", kind.description},
               {kind.ledger.ownerColumn, acilis.ownerId}});
}

} // namespace

const AcilisTuru& AcilisTuru::of(const Ledger& ledger)
{
    // The search result is dereferenced directly, so a ledger passed in must have its row in
    // acilisTurleri.
    return *std::ranges::find_if(acilisTurleri, [&](const AcilisTuru& kind) { return kind.ledger == ledger; });
}

Record loadAcilis(Reader& db, const Ledger& ledger, int movementId)
{
    Record movement = db.row(ledger.movementTable, movementId);
    if (movement["ISLEMTIPIID"] != AcilisTuru::of(ledger).type)
        throw Error("Bu hareket bir açılış değil.");
    return movement;
}

void requireAcilisDeletable(Reader& db, const Ledger& ledger, const Record& loaded)
{
    requireNoOtherMovement(db, ledger, loaded, acilisRefusals::tooLateToDelete);
}

std::vector<int> insertAcilis(Transaction& tx, const Ledger& ledger, const BakiyeAcilis& acilis)
{
    const AcilisTuru& kind = AcilisTuru::of(ledger);
    checkHeader(kind, acilis);
    // Drawn once, before the loop, so that all lines get the same code.
    const QString code = ledger.nextMovementCode(tx);
    std::vector<int> ids;
    for (const AcilisLine& line : acilis.lines) {
        // The rule of one opening is checked against this balance row, so it has to be known
        // before the movement is written.
        const int balanceId = balanceRow(tx, ledger, acilis.ownerId, line.urunId, line.unit);
        // This also finds an earlier line of the same save, which the refusal then rolls back.
        if (tx.exists(QryKaySay(ledger, balanceId, true)))
            throw Refusal(acilisRefusals::onlyOne);
        ids.push_back(insertMovement(
            tx, ledger, movementColumns(kind, acilis, line).set(ledger.balanceColumn, balanceId).set("HRKTKOD", code)));
        // moneyEffect() keeps fractions: 100.25 is posted as 100.25, where effect() would post 100
        // for a currency counted in pieces.
        if (kind.holdsStock())
            postStock(tx, line.moneyEffect());
    }
    return ids;
}

void updateAcilis(Transaction& tx, const Ledger& ledger, const Record& loaded, const BakiyeAcilis& acilis)
{
    const AcilisTuru& kind = AcilisTuru::of(ledger);
    const AcilisLine& line = acilis.lines.at(0);
    requireAsLoaded(tx, ledger, loaded);
    requireNoOtherMovement(tx, ledger, loaded, acilisRefusals::tooLateToEdit);
    // These columns contain neither the balance row nor the code, which only insertAcilis() adds,
    // so the rewrite passes no new value for them.
    rewriteMovement(tx, ledger, loaded["ID"].toInt(), movementColumns(kind, acilis, line));
    if (kind.holdsStock()) {
        // The old quantity goes out before the new one comes in: a change from 100 to 150 posts
        // -100 and +150, a net 50.
        takeBackStock(tx, AcilisLine::of(loaded).moneyEffect());
        postStock(tx, line.moneyEffect());
    }
}

void deleteAcilis(Transaction& tx, const Ledger& ledger, const Record& loaded)
{
    // Checked again inside the transaction, since another movement may have been written after the
    // form asked.
    requireAcilisDeletable(tx, ledger, loaded);
    removeAcilisLine(tx, ledger, loaded);
}

void removeAcilisLine(Transaction& tx, const Ledger& ledger, const Record& loaded)
{
    requireAsLoaded(tx, ledger, loaded);
    removeMovement(tx, ledger, loaded["ID"].toInt());
    // Works from the loaded row, which requireAsLoaded() has matched with the stored one, and so
    // does not need the movement just removed.
    if (AcilisTuru::of(ledger).holdsStock())
        takeBackStock(tx, AcilisLine::of(loaded).moneyEffect());
}
