/*
 * Keeps the stock in step with the money movements of a ledger. Adding or restoring a movement
 * posts its effect, binning takes it back, and rewriting does both. The functions that change a
 * stored movement call requireAsLoaded() first, because the effect to undo is worked out from the
 * caller's `loaded` record.
 */
#include "operations/MoneyMovement.h"

#include "operations/Operation.h"

namespace {

// The amount of money is counted as pieces of the item.
StockEffect effectOf(const Ledger& ledger, const Record& movement)
{
    return {movement["URUNID"].toInt(), movement["STOKID"].toInt(), HesapBirim::Adet, movement["GCKODID"].as<GCKod>(),
            postedAmount(ledger, movement)};
}

} // namespace

// With 250 in one column and 0 in the other the result is 250 either way; the direction comes from
// GCKODID.
Decimal postedAmount(const Ledger& ledger, const Record& movement)
{
    return movement[ledger.plusAmount].toDecimal() + movement[ledger.minusAmount].toDecimal();
}

int insertMoneyMovement(Transaction& tx, const Ledger& ledger, const Record& columns)
{
    postStock(tx, effectOf(ledger, columns));
    return insertMovement(tx, ledger, columns);
}

void rewriteMoneyMovement(Transaction& tx, const Ledger& ledger, const Record& loaded, const Record& columns)
{
    requireAsLoaded(tx, ledger, loaded);
    rewriteMovement(tx, ledger, loaded["ID"].toInt(), columns);
    // The old effect is undone in full before the new one is posted. An edit from 100 to 150 takes
    // back 100 and posts 150, which also holds when the item or the direction has changed.
    takeBackStock(tx, effectOf(ledger, loaded));
    postStock(tx, effectOf(ledger, columns));
}

void binMoneyMovement(Transaction& tx, const Ledger& ledger, const Record& loaded)
{
    requireAsLoaded(tx, ledger, loaded);
    binMovement(tx, ledger, loaded["ID"].toInt());
    takeBackStock(tx, effectOf(ledger, loaded));
}

void restoreMoneyMovement(Transaction& tx, const Ledger& ledger, const Record& loaded)
{
    requireAsLoaded(tx, ledger, loaded);
    restoreMovement(tx, ledger, loaded["ID"].toInt());
    postStock(tx, effectOf(ledger, loaded));
}

void eraseMoneyMovement(Transaction& tx, const Ledger& ledger, const Record& loaded)
{
    requireAsLoaded(tx, ledger, loaded);
    // Stock is left alone: binMoneyMovement() has already taken the effect back, and doing so
    // again would count it twice.
    eraseMovement(tx, ledger, loaded["ID"].toInt());
}
