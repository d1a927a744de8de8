/*
 * Keeps running totals in step with the rows they sum up: balance rows for the movements of a
 * ledger, and counters of stock items and product groups for stock effects. A live movement is
 * contained in its balance row and a binned one is not, so whatever adds, changes, bins, restores
 * or removes a live movement pairs its write with a posting through apply, in the caller's
 * transaction. The movement functions do not touch stock; that goes through postStock and
 * takeBackStock.
 */
#include "data/Posting.h"

#include "data/Queries.h"
#include "data/uDm.h"

namespace {

/// Adds to the two sides of a total and renews their difference. ROUND only removes the dust of binary fractions.
QString addToTotals(const QString& table, const QString& plus, const QString& minus, const QString& difference)
{
    const QString newPlus = "ROUND(" + plus + " + :PLUS, 2)";
    const QString newMinus = "ROUND(COALESCE(" + minus + ", 0) + :MINUS, 2)";
    // The difference repeats both sums because the right sides of an UPDATE see the row as it was
    // before. From 100 and 40, a PLUS of 25 gives 125, 40 and 85. The statement ends in its
    // condition, so that apply can append to it.
    return QString("UPDATE %1 SET %2 = %5, %3 = %6, %4 = ROUND(%5 - %6, 2) WHERE ID = :ID")
        .arg(table, plus, minus, difference, newPlus, newMinus);
}

/// `sign` is +1 to post the movement and -1 to take it back.
void apply(Transaction& tx, const Ledger& ledger, const Record& movement, int sign)
{
    // Taking back 50 adds -50 to the side where it was posted rather than 50 to the other, so both
    // totals return to what they were. A column that the movement lacks counts as 0.
    const auto amount = [&](const char* column) {
        return movement.has(column) ? movement[column].toDecimal().rounded() * sign : 0;
    };
    const QString sql = addToTotals(ledger.balanceTable, ledger.plusTotal, ledger.minusTotal, ledger.balance);
    const int changed = tx.execute({sql + " AND " + ledger.ownerColumn + " = :OWNER",
                                    {{"ID", movement[ledger.balanceColumn]},
                                     {"OWNER", movement[ledger.ownerColumn]},
                                     {"PLUS", amount(ledger.plusAmount)},
                                     {"MINUS", amount(ledger.minusAmount)}}});
    if (changed == 0)
        throw Error("Hareketin ürün hesabı bulunamadı. Hesap silinmiş ya da başka bir kayda ait olabilir.");
}

enum class State { Live = 0, Binned = 1 };

// The expected state stops a movement from being taken back or restored twice, which would count
// its amount twice.
Record storedMovement(Transaction& tx, const Ledger& ledger, int id, State expected)
{
    Record movement = tx.row(ledger.movementTable, id);
    if (movement["SILINDIID"].as<State>() != expected)
        throw Error(expected == State::Live ? "Hareket Geri Dönüşüm Kutusuna gönderilmiş."
                                            : "Hareket Geri Dönüşüm Kutusunda değil.");
    return movement;
}

void complete(Record& columns)
{
    if (!columns.has("DONEMID"))
        columns.set("DONEMID", DM->login.AktifDonemID);
    if (const Value* description = columns.find("ACIKLAMA"); description && !description->isNull())
        columns.set("ACIKLAMA", storedDescription(*description));
}

const QString liraName = "TÜRK LİRASI";

void moveCounters(Transaction& tx, const StockEffect& effect, int sign)
{
    if (effect.unit != HesapBirim::Gram && effect.unit != HesapBirim::Adet)
        return;
    const QString unit = effect.unit == HesapBirim::Gram ? "GRAM" : "ADET";
    const Decimal amount = effect.amount.rounded() * sign;
    const bool in = effect.counter == GCKod::Giris;
    // The item and its group carry the same counters and move together. Taking back an issue of 5
    // grams adds -5 to GRAMCIKIS and so raises GRAMKALAN by 5 in both tables.
    for (const auto& [table, id] : {std::pair("TBLSTOKURUN", effect.urunId), std::pair("TBLSTOK", effect.stokId)}) {
        const int changed = tx.execute({addToTotals(table, unit + "GIRIS", unit + "CIKIS", unit + "KALAN"),
                                        {{"ID", id}, {"PLUS", in ? amount : 0}, {"MINUS", in ? 0 : amount}}});
        if (changed == 0)
            throw Error("Stok ya da ürün grubu bulunamadı. Başka bir pencerede ya da bilgisayarda silinmiş olabilir.");
    }
}

} // namespace

QString storedDescription(const Value& text)
{
    constexpr int columnWidth = 200;
    return text.toString().left(columnWidth);
}

// Midnight stands for no time: 00:00:45 becomes null as well, and 00:01 is kept.
Value storedTime(QTime time)
{
    // The editors show no seconds.
    return time.hour() == 0 && time.minute() == 0 ? Value() : Value(time);
}

// Finds the owner's balance row for a product group or creates it. The unit matters only for a new
// row; an existing one keeps its own.
int balanceRow(Transaction& tx, const Ledger& ledger, int ownerId, int urunId, HesapBirim unit)
{
    const Value found = tx.scalar({QString("SELECT ID FROM %1 WHERE %2 = :OWNER AND URUNID = :URUNID")
                                       .arg(ledger.balanceTable, ledger.ownerColumn),
                                   {{"OWNER", ownerId}, {"URUNID", urunId}}});
    if (!found.isNull())
        return found.toInt();
    // Either may have been deleted since the window chose it.
    tx.row(ledger.ownerTable, ownerId);
    tx.row("TBLSTOKURUN", urunId);
    // Lira are counted in pieces, also where the payment that brings them settles grams of gold.
    if (urunId == liraGroupId(tx))
        unit = HesapBirim::Adet;
    return tx.insert(ledger.balanceTable,
                     {{"DONEMID", 1}, {ledger.ownerColumn, ownerId}, {"URUNID", urunId}, {"HESAPBIRIMID", unit}});
}

Record movementAmounts(const Ledger& ledger, GCKod direction, Decimal amount)
{
    // Accounts count the other way round: what comes in raises GIRIS of a cash register or bank
    // account, but ALACAK of a cari account, and what goes out raises its BORC.
    const bool plus = (direction == GCKod::Giris) != (ledger == ledgers::cari);
    return {{ledger.plusAmount, plus ? amount : 0}, {ledger.minusAmount, plus ? 0 : amount}, {"GCKODID", direction}};
}

int insertMovement(Transaction& tx, const Ledger& ledger, Record columns)
{
    complete(columns);
    if (!columns.has("HRKTKOD"))
        columns.set("HRKTKOD", ledger.nextMovementCode(tx));
    apply(tx, ledger, columns, +1);
    return tx.insert(ledger.movementTable, columns);
}

void rewriteMovement(Transaction& tx, const Ledger& ledger, int id, Record columns)
{
    complete(columns);
    const Record stored = storedMovement(tx, ledger, id, State::Live);
    // The old amounts leave by the stored row, and the new ones come from that row with the
    // changes laid over it, since the caller may give only some columns. This also covers a move
    // to another balance row. From 100 to 80, the total moves by -100 and then +80.
    apply(tx, ledger, stored, -1);
    apply(tx, ledger, stored.with(columns), +1);
    tx.update(ledger.movementTable, id, columns);
}

void binMovement(Transaction& tx, const Ledger& ledger, int id)
{
    apply(tx, ledger, storedMovement(tx, ledger, id, State::Live), -1);
    tx.update(ledger.movementTable, id, {{"SILINDIID", State::Binned}});
}

void restoreMovement(Transaction& tx, const Ledger& ledger, int id)
{
    apply(tx, ledger, storedMovement(tx, ledger, id, State::Binned), +1);
    tx.update(ledger.movementTable, id, {{"SILINDIID", State::Live}});
}

void eraseMovement(Transaction& tx, const Ledger& ledger, int id)
{
    // Called for its check alone. Binning has already taken the amounts out of the balance, so
    // nothing is posted here.
    storedMovement(tx, ledger, id, State::Binned);
    tx.remove(ledger.movementTable, id);
}

void removeMovement(Transaction& tx, const Ledger& ledger, int id)
{
    apply(tx, ledger, storedMovement(tx, ledger, id, State::Live), -1);
    tx.remove(ledger.movementTable, id);
}

void postStock(Transaction& tx, const StockEffect& effect)
{
    moveCounters(tx, effect, +1);
}

void takeBackStock(Transaction& tx, const StockEffect& effect)
{
    moveCounters(tx, effect, -1);
}

int liraGroupId(Reader& db)
{
    return db.scalar(QryStokUrunAdiBul(liraName)).toInt();
}

Lira Lira::named(Reader& db)
{
    // Active records come first, but a passive one will do, and 0 stands for none, where find
    // would throw.
    const auto first = [&](const QString& table, const QString& column) {
        return db
            .scalar({QString("SELECT FIRST 1 ID FROM %1 WHERE %2 = :NAME ORDER BY AKTIFPASIFID DESC, ID")
                         .arg(table, column),
                     {{"NAME", liraName}}})
            .toInt();
    };
    return {first("TBLSTOKURUN", "URUNGRUPADI"), first("TBLSTOK", "STOKADI")};
}

Lira Lira::find(Reader& db)
{
    const Lira lira{liraGroupId(db), db.scalar(QryStokAdiBul(liraName)).toInt()};
    if (lira.urunId == 0 || lira.stokId == 0)
        throw Error("\"TÜRK LİRASI\" ürün grubu ya da stok kaydı bulunamadı veya pasif. Aktif yapıp tekrar deneyiniz.");
    return lira;
}
