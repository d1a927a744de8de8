/*
 * Stores a collection or payment as two movements, one in a cash or bank ledger and one in the
 * account ledger, each holding the ID of the other. movementsOf() builds both rows from the form's
 * values, and StoredTahOdm::values() turns them back. The money side is posted in lira, the
 * account side in the unit of its balance row. Loading, updating and each step of the recycle bin
 * treat the two as a pair, within the caller's transaction, so neither side should be changed
 * alone.
 */
#include "operations/tahodm/TahOdm.h"

#include "operations/MoneyMovement.h"
#include "operations/Operation.h"

namespace {

using ledgers::bnkHsp, ledgers::cari, ledgers::kasa;
using enum IslemTipi;

// clang-format off
constexpr TahOdmKind kinds[] = {
    {KasaTahsilat, kasa,   GCKod::Giris, "Kasa Tahsilat",       "YENİ KASA TAHSİLAT KAYIT",       "KASA TAHSİLAT KAYIT"},
    {KasaOdeme,    kasa,   GCKod::Cikis, "Kasa Ödeme",          "YENİ KASA ÖDEME KAYIT",          "KASA ÖDEME KAYIT"},
    {GelenEft,     bnkHsp, GCKod::Giris, "Gelen EFT",           "YENİ GELEN EFT KAYIT",           "GELEN EFT KAYIT"},
    {GidenEft,     bnkHsp, GCKod::Cikis, "Giden EFT",           "YENİ GİDEN EFT KAYIT",           "GİDEN EFT KAYIT"},
    {KartTahsilat, bnkHsp, GCKod::Giris, "Kredi Kart Tahsilat", "YENİ KREDİ KART TAHSİLAT KAYIT", "KREDİ KART TAHSALAT KAYIT"},
    {KartOdeme,    bnkHsp, GCKod::Cikis, "Kredi Kart Ödeme",    "YENİ KREDİ KART ÖDEME KAYIT",    "KREDİ KART ÖDEME KAYIT"},
};
// clang-format on

/// The account movement's column that names the money movement.
const char* linkTo(const Ledger& money)
{
    return money == kasa ? "KASAHRKTID" : "BNKHSPHRKTID";
}

/// The account's balance row with the name of its product group.
Query QryCariUrun(int cariUrunId)
{
    // The left join keeps the balance row even when its product group is gone; the name is null
    // then.
    return {"SELECT b.URUNID, u.URUNGRUPADI FROM TBLCARIURUN b LEFT JOIN TBLSTOKURUN u ON u.ID = b.URUNID "
            "WHERE b.ID = :ID",
            {{"ID", cariUrunId}}};
}

QString description(const Record& cariUrun, const TahOdm& values)
{
    // The count is part of every description, the weight just of those for balances kept in grams.
    QString text = cariUrun["URUNGRUPADI"].toString() + " Adeti: " + formats::amount(values.adeti);
    if (values.unit == HesapBirim::Gram)
        text += " Gramı: " + formats::amount(values.grami);
    return text + " Birim Fiyatı: " + tahOdmPriceFormat(values.birimFiyat) + " Tutarı: " + formats::money(values.tutar);
}

/// The columns of both movements, without their links.
StoredTahOdm movementsOf(Transaction& tx, const TahOdm& values)
{
    const TahOdmKind& kind = TahOdmKind::of(values.type);
    // The lira is itself a stock item with a product group, and the money movement is posted under
    // these.
    const Lira lira = Lira::find(tx);
    // A row that is missing fails the posting of the account movement.
    const Record cariUrun =
        tx.first(QryCariUrun(values.cariUrunId)).value_or(Record{{"URUNID", 0}, {"URUNGRUPADI", {}}});
    // The account movement names the lira that were paid too, but is filed under the group of its balance row.
    const Record common{{"TARIH", values.tarih},
                        {"SAAT", storedTime(values.saat)},
                        {"STOKID", lira.stokId},
                        {"URUNID", lira.urunId},
                        {"ISLEMTIPIID", values.type},
                        {"ADETI", values.adeti.rounded(3)},
                        {"ONCEKIADETI", values.adeti.rounded(3)},
                        {"GRAMI", values.grami.rounded()},
                        {"ONCEKIGRAMI", values.grami.rounded()},
                        {"BIRIMFIYAT", values.birimFiyat},
                        {"TUTAR", values.tutar},
                        {"ACIKLAMA", description(cariUrun, values)},
                        {"EVRAKNO", values.evrakNo},
                        {"ILGILINOT", values.ilgiliNot},
                        {"CARIID", values.cariId},
                        {kind.money.ownerColumn, values.moneyOwnerId}};

    // For 5 pieces weighing 8.75 g at a total of 40000, the money movement posts 40000, counted in
    // pieces of lira.
    Record money = common.with(movementAmounts(kind.money, kind.direction, values.tutar));
    money.set(kind.money.balanceColumn, balanceRow(tx, kind.money, values.moneyOwnerId, lira.urunId, HesapBirim::Adet));
    money.set("HESAPBIRIMID", HesapBirim::Adet);

    // In the same example the account movement posts 8.75 when its balance is kept in grams, and 5
    // otherwise.
    const Decimal quantity = values.unit == HesapBirim::Gram ? values.grami : values.adeti;
    // Both sides take the same direction: a collection is an entry for the cash register and for
    // the account.
    Record account = common.with(movementAmounts(cari, kind.direction, quantity));
    // Replaces the lira's product group from the common columns, so this has to come after they
    // are merged.
    account.set("CARIURUNID", values.cariUrunId).set("HESAPBIRIMID", values.unit).set("URUNID", cariUrun["URUNID"]);
    return {money, account};
}

/// Takes both movements through the same step of the recycle bin.
void stepBoth(Transaction& tx, const StoredTahOdm& loaded, decltype(binMoneyMovement) moneyStep,
              decltype(binMovement) accountStep)
{
    // Done before either side is touched. accountStep gets just an ID and so has no loaded row to
    // compare with.
    requireAsLoaded(tx, cari, loaded.account);
    moneyStep(tx, loaded.kind().money, loaded.money);
    accountStep(tx, cari, loaded.account["ID"].toInt());
}

} // namespace

const TahOdmKind& TahOdmKind::of(IslemTipi type)
{
    const auto* found = std::ranges::find(kinds, type, &TahOdmKind::type);
    if (found == std::end(kinds))
        throw Error("Hareket bir tahsilat ya da ödeme değil.");
    return *found;
}

TahOdm StoredTahOdm::values() const
{
    const auto unit = account["HESAPBIRIMID"].as<HesapBirim>();
    // The amount posted to the ledger stands for the quantity in the balance's unit, and the other
    // quantity comes from its own column. In grams, a posted 8.75 becomes grami while adeti is
    // read from ADETI.
    const Decimal quantity = postedAmount(cari, account);
    return {.type = kind().type,
            .tarih = money["TARIH"].toDate(),
            .saat = money["SAAT"].toTime(),
            .moneyOwnerId = money[kind().money.ownerColumn].toInt(),
            .cariId = account["CARIID"].toInt(),
            .cariUrunId = account["CARIURUNID"].toInt(),
            .unit = unit,
            .adeti = unit == HesapBirim::Gram ? account["ADETI"].toDecimal() : quantity,
            .grami = unit == HesapBirim::Gram ? quantity : account["GRAMI"].toDecimal(),
            .birimFiyat = money["BIRIMFIYAT"].toDecimal(),
            .tutar = money["TUTAR"].toDecimal(),
            .evrakNo = money["EVRAKNO"].toString(),
            .ilgiliNot = money["ILGILINOT"].toString()};
}

StoredTahOdm loadTahOdm(Reader& db, const Ledger& ledger, int movementId)
{
    const Record movement = db.row(ledger.movementTable, movementId);
    // The movement can be either side of the pair. From the money side CARIHRKTID leads to the
    // account movement. From the account side the type tells which money ledger to use, and with
    // it which link column to follow; a type that is no collection or payment throws.
    if (ledger != cari)
        return {movement, db.row(cari.movementTable, movement["CARIHRKTID"].toInt())};
    const Ledger& money = TahOdmKind::of(movement["ISLEMTIPIID"].as<IslemTipi>()).money;
    return {db.row(money.movementTable, movement[linkTo(money)].toInt()), movement};
}

int insertTahOdm(Transaction& tx, const TahOdm& values)
{
    const Ledger& money = TahOdmKind::of(values.type).money;
    const StoredTahOdm rows = movementsOf(tx, values);
    // Each row needs the ID of the other, so the money movement goes in first, the account
    // movement then links to it, and the money movement gets its link by an update. With IDs 40
    // and 71 in cash, the account row ends with KASAHRKTID 40 and the money row with CARIHRKTID
    // 71.
    const int moneyId = insertMoneyMovement(tx, money, rows.money);
    // Zeroes for both ledgers; the row's own owner column and the link then replace those of the
    // ledger in use, and the other ledger's stay 0.
    const Record unlinked{{"KASAID", 0}, {"KASAHRKTID", 0}, {"BNKHSPID", 0}, {"BNKHSPHRKTID", 0}};
    const int accountId = insertMovement(tx, cari, unlinked.with(rows.account).set(linkTo(money), moneyId));
    tx.update(money.movementTable, moneyId, {{"CARIHRKTID", accountId}});
    return moneyId;
}

void updateTahOdm(Transaction& tx, const StoredTahOdm& loaded, const TahOdm& values)
{
    // rewriteMovement() below gets just the ID of the account movement, so a change made since
    // loading has to be caught here.
    requireAsLoaded(tx, cari, loaded.account);
    const StoredTahOdm rows = movementsOf(tx, values);
    // The columns are built for values.type but written to the table of the loaded kind, so both
    // types must belong to the same money ledger.
    rewriteMoneyMovement(tx, loaded.kind().money, loaded.money, rows.money);
    rewriteMovement(tx, cari, loaded.account["ID"].toInt(), rows.account);
}

void binTahOdm(Transaction& tx, const StoredTahOdm& loaded)
{
    stepBoth(tx, loaded, binMoneyMovement, binMovement);
}

void restoreTahOdm(Transaction& tx, const StoredTahOdm& loaded)
{
    // These two must keep the signatures of binMoneyMovement() and binMovement(), whose types
    // stepBoth() uses for its parameters.
    stepBoth(tx, loaded, restoreMoneyMovement, restoreMovement);
}

void eraseTahOdm(Transaction& tx, const StoredTahOdm& loaded)
{
    stepBoth(tx, loaded, eraseMoneyMovement, eraseMovement);
}
