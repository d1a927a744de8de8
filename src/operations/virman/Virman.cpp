/*
 * Posts a transfer as two movements, one out and one in, and changes or removes them only as a
 * pair. Both rows are built by the same function, which looks up the two product accounts, insists
 * on a common unit and puts one amount on opposite sides of the books. An insert writes the out
 * row, then the in row that names it, and finally completes the link in the other direction. Each
 * later write first confirms that both rows are still as loaded. The writes go through the
 * caller's transaction, so they take effect together or not at all.
 */
#include "operations/virman/Virman.h"

#include "data/Posting.h"
#include "data/Refusal.h"
#include "operations/Operation.h"
#include "platform/Format.h"

namespace {

using enum GCKod;

// The link must hold both ways: the partner has the ID that this row names, and names this row in
// return. `side` is the partner's side, not that of `movement`, because it supplies the table and
// type to search for.
Query QryVirmanPartner(const VirmanTuru::Side& side, const Record& movement)
{
    return {QString("SELECT * FROM %1 WHERE ID = :PARTNER AND CONVIRMANID = :ID AND ISLEMTIPIID = :TIP")
                .arg(side.owner.ledger.movementTable),
            {{"PARTNER", movement["CONVIRMANID"]}, {"ID", movement["ID"]}, {"TIP", side.type}}};
}

// The left joins keep a balance row in the result even if its owner or product group record is
// gone; only the names are then empty.
Query QryProductAccount(const Ledger& ledger, const Virman::Side& side)
{
    return {QString("SELECT b.ID, b.HESAPBIRIMID, o.%3 AS OWNERNAME, u.URUNGRUPADI FROM %1 b "
                    "LEFT JOIN %2 o ON o.ID = b.%4 LEFT JOIN TBLSTOKURUN u ON u.ID = b.URUNID "
                    "WHERE b.%4 = :OWNER AND b.URUNID = :UID")
                .arg(ledger.balanceTable, ledger.ownerTable, ledger.ownerName, ledger.ownerColumn),
            {{"OWNER", side.ownerId}, {"UID", side.urunId}}};
}

// Serves two cases with one message: different product groups, found by checkVirman, and different
// units, found by movementColumns.
Refusal groupsDiffer(const VirmanTuru& kind)
{
    return Refusal(kind.groupsDiffer).at(kind.productEditor(Cikis));
}

// Reads the balance row afresh from the books. A group that was not chosen and a group for which
// this owner has no balance row are reported differently.
Record productAccount(Reader& db, const Virman& virman, GCKod direction)
{
    const Virman::Side& side = virman.side(direction);
    if (side.urunId == 0)
        throw Error(virman.kind->takesGrams() ? "Cari Ürün seçilmemiş." : "Çıkış Ürün ve Giriş Ürün seçilmemiş.");
    const std::optional<Record> account = db.first(QryProductAccount(virman.kind->ledger(direction), side));
    if (!account)
        throw Error("Ürün hesabı bulunamadı. Başka bir pencerede ya da bilgisayarda silinmiş olabilir.");
    return *account;
}

/// What both an insert and an edit write into the row of one side.
Record movementColumns(Reader& db, const Virman& virman, GCKod direction)
{
    const VirmanTuru& kind = *virman.kind;
    const Ledger& ledger = kind.ledger(direction);
    const Record own = productAccount(db, virman, direction);
    // Either row needs both accounts: the other one is there for the unit check and, in most
    // kinds, for the description.
    const Record other = productAccount(db, virman, opposite(direction));
    // Nothing is converted, so grams must not arrive as pieces.
    if (own["HESAPBIRIMID"] != other["HESAPBIRIMID"])
        throw groupsDiffer(kind);

    // Grams are posted only between accounts kept in grams. With 2 pieces and 15 grams entered,
    // gram accounts move by 15; piece accounts move by 2, although GRAMI still stores the 15.
    const bool inGrams = kind.takesGrams() && own["HESAPBIRIMID"] == HesapBirim::Gram;
    const Decimal grams = kind.takesGrams() ? virman.grami : 0;
    // Normally the out row names the receiving side and the in row the giving side, so that each
    // owner sees where the transfer went or came from.
    const Record& named = kind.describesOwnSide ? own : other;
    QString description = named["OWNERNAME"].toString() + u' ' + named["URUNGRUPADI"].toString() +
                          " Adeti: " + formats::amount(virman.adeti);
    if (inGrams)
        description += " Gramı: " + formats::amount(grams);

    Record columns{{ledger.balanceColumn, own["ID"]},
                   {"TARIH", virman.tarih},
                   {"SAAT", storedTime(virman.saat)},
                   {"ISLEMTIPIID", kind.side(direction).type},
                   {"ADETI", virman.adeti},
                   {"ONCEKIADETI", virman.adeti},
                   {"GRAMI", grams},
                   {"ONCEKIGRAMI", grams},
                   {"ACIKLAMA", description},
                   {"HESAPBIRIMID", own["HESAPBIRIMID"]},
                   {"URUNID", virman.side(direction).urunId},
                   {"CARIID", 0},
                   {"ILGILINOT", virman.ilgiliNot}};
    if (ledger == ledgers::cari)
        columns.set("KASAID", 0).set("BNKHSPID", 0);
    // In every ledger the in side's balance rises: unlike in a collection, the receiving account is debited.
    const Decimal amount = inGrams ? grams : virman.adeti;
    // The owner column is set after the zeros above, so if it is one of those columns it still
    // ends up with the real ID. One amount column gets the figure and the other zero: 5 pieces
    // going out give 5 in `minusAmount` and 0 in `plusAmount`.
    return columns.with({{ledger.ownerColumn, virman.side(direction).ownerId},
                         {ledger.plusAmount, direction == Giris ? amount : 0},
                         {ledger.minusAmount, direction == Cikis ? amount : 0},
                         {"GCKODID", direction}});
}

// Checks the pair once and then applies the step to the out row and the in row, each in its own
// ledger. Both checks come before the first write.
void onBothRows(Transaction& tx, const StoredVirman& loaded, void (*step)(Transaction&, const Ledger&, int))
{
    requireAsLoaded(tx, loaded);
    for (const GCKod direction : {Cikis, Giris})
        step(tx, loaded.kind->ledger(direction), loaded.row(direction)["ID"].toInt());
}

} // namespace

// A missing partner is refused first, because an empty record has nothing to compare. The call in
// the loop is the overload for a single row, not a recursion.
void requireAsLoaded(Reader& db, const StoredVirman& loaded)
{
    loaded.requireBothRows();
    for (const GCKod direction : {Cikis, Giris})
        ::requireAsLoaded(db, loaded.kind->ledger(direction), loaded.row(direction));
}

void StoredVirman::requireBothRows() const
{
    if (cikis.isEmpty() || giris.isEmpty())
        throw Refusal("Virmanın karşı hareketi bulunamadı. Bu kayıt üzerinde işlem yapılamaz...");
}

// Tries each side of each kind until both ledger and type fit. The type alone is not enough:
// KasadanHesaba marks the out row in the cash ledger as well as the in row in the bank ledger.
StoredVirman loadVirman(Reader& db, const Ledger& ledger, int movementId)
{
    const Record row = db.row(ledger.movementTable, movementId);
    for (const VirmanTuru* kind : virmanTurleri::all) {
        for (const GCKod direction : {Cikis, Giris}) {
            if (kind->ledger(direction) != ledger || row["ISLEMTIPIID"] != kind->side(direction).type)
                continue;
            const Record partner = db.first(QryVirmanPartner(kind->side(opposite(direction)), row)).value_or(Record());
            return direction == Cikis ? StoredVirman{kind, row, partner, Cikis}
                                      : StoredVirman{kind, partner, row, Giris};
        }
    }
    throw Error("Bu hareket bir virman değil.");
}

// Needs no database, so a window can call it before opening a transaction; insert and update call
// it again. `sameOwner` is both message and switch: where it is null, cash register 3 may transfer
// to bank account 3, since those IDs belong to different ledgers.
void checkVirman(const Virman& virman)
{
    const VirmanTuru& kind = *virman.kind;
    if (!virman.tarih.isValid())
        throw Refusal("TARİH bilgisi yazılmalıdır...").at("txtVirTarih");
    if (virman.cikis.ownerId == 0 || virman.giris.ownerId == 0)
        throw Refusal(kind.ownerMissing).at(kind.ownerEditor(Cikis));
    if (kind.sameOwner && virman.cikis.ownerId == virman.giris.ownerId)
        throw Refusal(kind.sameOwner).at(kind.ownerEditor(Cikis));
    if (virman.cikis.urunId != virman.giris.urunId)
        throw groupsDiffer(kind);
}

int insertVirman(Transaction& tx, const Virman& virman)
{
    checkVirman(virman);
    const Ledger& from = virman.kind->ledger(Cikis);
    const int outId = insertMovement(tx, from, movementColumns(tx, virman, Cikis));
    const int inId =
        insertMovement(tx, virman.kind->ledger(Giris), movementColumns(tx, virman, Giris).set("CONVIRMANID", outId));
    // The in row's ID exists only now. Without this step the partner query would fail from either
    // row, since it requires the link in both directions.
    tx.update(from.movementTable, outId, {{"CONVIRMANID", inId}});
    return outId;
}

void updateVirman(Transaction& tx, const StoredVirman& loaded, const Virman& virman)
{
    requireAsLoaded(tx, loaded);
    checkVirman(virman);
    for (const GCKod direction : {Cikis, Giris}) {
        const Record& row = loaded.row(direction);
        // DONEMID is not among the common columns, so each row is given the one it was stored
        // with.
        rewriteMovement(tx, loaded.kind->ledger(direction), row["ID"].toInt(),
                        movementColumns(tx, virman, direction).set("DONEMID", row["DONEMID"]));
    }
}

void binVirman(Transaction& tx, const StoredVirman& loaded)
{
    onBothRows(tx, loaded, binMovement);
}

void restoreVirman(Transaction& tx, const StoredVirman& loaded)
{
    onBothRows(tx, loaded, restoreMovement);
}

void eraseVirman(Transaction& tx, const StoredVirman& loaded)
{
    onBothRows(tx, loaded, eraseMovement);
}
