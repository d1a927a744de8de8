#pragma once

// The only code that changes a stored total.
//
// The promise: every total equals the sum of the live rows behind it, each rounded to two decimals. So an amount is
// rounded once, and that same figure is added and later taken back; and what is taken back is read from the stored
// row, never from a window. A row that is missing, or not in the state that a step expects, fails the write.

#include "data/Codes.h"
#include "data/Ledger.h"

/// What a posting may touch.
inline constexpr Changes balanceChanges =
    Changed::Cari | Changed::Kasa | Changed::BnkHsp | Changed::Stok | Changed::StokUrun;

/// The value of ACIKLAMA: a generated text may be longer than its column.
QString storedDescription(const Value& text);
/// The value of SAAT: "00:00" means that the document has no time.
Value storedTime(QTime time);

/// The ID of the owner's balance row in a product group; a missing row is inserted in `unit`, or for the lira in
/// pieces.
int balanceRow(Transaction& tx, const Ledger& ledger, int ownerId, int urunId, HesapBirim unit);

/// The two amount columns and the direction of a movement. Goods or money that come into the shop (Giris) are an
/// account's ALACAK, but a register's or bank account's GIRIS.
Record movementAmounts(const Ledger& ledger, GCKod direction, Decimal amount);

/// Inserts a movement and adds its amounts to the balance row that it names, which must be its owner's. The period
/// and the running code are filled in unless `columns` has them; a description is cut to its column's width.
int insertMovement(Transaction& tx, const Ledger& ledger, Record columns);
/// Rewrites a live movement, which keeps its ID and code: the stored amounts are taken back and the new ones added.
void rewriteMovement(Transaction& tx, const Ledger& ledger, int id, Record columns);
/// Takes a live movement back and puts it into the recycle bin.
void binMovement(Transaction& tx, const Ledger& ledger, int id);
/// Takes a movement out of the recycle bin and adds its amounts again.
void restoreMovement(Transaction& tx, const Ledger& ledger, int id);
/// Removes a movement that is in the recycle bin; no total changes.
void eraseMovement(Transaction& tx, const Ledger& ledger, int id);
/// Takes a live movement back and removes it, without a stay in the recycle bin.
void removeMovement(Transaction& tx, const Ledger& ledger, int id);

/// What a document does to the counters of a stock item and of its product group.
struct StockEffect {
    int urunId;
    int stokId;
    HesapBirim unit;
    GCKod counter;
    /// Negative where a return lowers the counter.
    Decimal amount;
};
void postStock(Transaction& tx, const StockEffect& effect);
void takeBackStock(Transaction& tx, const StockEffect& effect);

/// The ID of the active product group named "TÜRK LİRASI"; 0 when there is none.
int liraGroupId(Reader& db);

/// The active product group and stock item named "TÜRK LİRASI".
struct Lira {
    int urunId;
    int stokId;

    /// Throws when either is missing or passive.
    static Lira find(Reader& db);
    /// The active ones, or else passive ones, which may have been posted before they were made passive; 0 for none.
    static Lira named(Reader& db);
    StockEffect effect(GCKod counter, Decimal amount) const
    {
        return {urunId, stokId, HesapBirim::Adet, counter, amount};
    }
};
