#include "masterdata/Owner.h"

#include "data/Posting.h"
#include "data/Refusal.h"

namespace {

/// The first owner of this name, of those whose names are taken.
Query QryOwnerAdiBul(const OwnerKind& kind, const Value& name)
{
    return {
        QString("SELECT ID FROM %1 WHERE %2 = :NAME %3 ORDER BY ID + 0")
            .arg(kind.ledger.ownerTable, kind.ledger.ownerName, kind.passiveFreesName ? "AND AKTIFPASIFID = 1" : ""),
        {{"NAME", name}}};
}

bool refersTo(Reader& db, const QString& table, const QString& column, int id)
{
    return db.exists({QString("SELECT FIRST 1 1 FROM %1 WHERE %2 = :ID").arg(table, column), {{"ID", id}}});
}

/// Fails the save when the bank is missing, or when the chosen bank or account group was deleted meanwhile.
void checkChoices(Reader& db, const Ledger& ledger, const Owner& owner)
{
    const auto check = [&db](const char* table, int id, const QString& title) {
        if (!refersTo(db, table, "ID", id))
            throw Error("Seçilen " + title + " silinmiş...");
    };
    if (ledger == ledgers::bnkHsp) {
        if (owner.columns["BANKAID"].isNull())
            throw Error("BANKA ADI Bilgisini Belirtiniz...");
        check("TBLBANKA", owner.columns["BANKAID"].toInt(), "banka");
    }
    if (ledger == ledgers::cari && !owner.columns["CARIGRUPID"].isNull())
        check("TBLCARIGRUP", owner.columns["CARIGRUPID"].toInt(), "cari grubu");
}

} // namespace

const OwnerKind& OwnerKind::of(const Ledger& ledger)
{
    // clang-format off
    static const OwnerKind kinds[] = {
        {ledgers::cari, NextCariCode, "CARİ", "CARİ ÜNVAN", "CARI ÜRÜN", "txtCariUnvan", true, {"TBLFIS"}},
        {ledgers::kasa, NextKasaCode, "KASA", "KASA ADI", "KASA ÜRÜN", "txtKasaAdi", false,
         {"TBLFISTAHODM", "TBLFISHRKT"}},
        {ledgers::bnkHsp, NextBnkHspCode, "BANKA HESAP", "BANKA HESAP ADI", "HESAP ÜRÜN", "txtHesapAdi", false,
         {"TBLFISTAHODM", "TBLFISHRKT"}},
    };
    // clang-format on
    return *std::ranges::find_if(kinds, [&](const OwnerKind& kind) { return kind.ledger == ledger; });
}

int saveOwner(Transaction& tx, const Ledger& ledger, const Owner& owner)
{
    const OwnerKind& kind = OwnerKind::of(ledger);
    const int namesake = tx.scalar(QryOwnerAdiBul(kind, owner.columns[ledger.ownerName])).toInt();
    if (namesake != 0 && namesake != owner.id)
        throw Refusal(QString("%1 tanımlıdır. Farklı bir %1 bilgisi yazılmalıdır.").arg(kind.nameTitle))
            .at(kind.nameEditor);
    checkChoices(tx, ledger, owner);

    Record columns = owner.columns;
    if (owner.id == 0)
        columns.set(kind.nextCode.column, kind.nextCode(tx));
    const int id = tx.save(ledger.ownerTable, owner.id, columns);
    for (const auto& [urunId, unit] : owner.addedGroups)
        balanceRow(tx, ledger, id, urunId, unit);
    return id;
}

void requireOwnerDeletable(Reader& db, const Ledger& ledger, int id)
{
    const OwnerKind& kind = OwnerKind::of(ledger);
    // A voucher on hold has posted nothing, so no balance row tells of it.
    for (const QString& table : QStringList(ledger.balanceTable) + kind.voucherTables) {
        if (refersTo(db, table, ledger.ownerColumn, id))
            throw Refusal(kind.title + " ÜRÜN TABLOSUNDA İşlem Gören Kayıt Silinemez...", "UYARI");
    }
}

void deleteOwner(Transaction& tx, const Ledger& ledger, int id)
{
    requireOwnerDeletable(tx, ledger, id);
    tx.remove(ledger.ownerTable, id);
}

void requireBalanceRowDeletable(Reader& db, const Ledger& ledger, int id)
{
    if (refersTo(db, ledger.movementTable, ledger.balanceColumn, id))
        throw Refusal("Hareketi olan " + OwnerKind::of(ledger).balanceRowTitle + " Silinemez ...");
}

void deleteBalanceRow(Transaction& tx, const Ledger& ledger, int id)
{
    requireBalanceRowDeletable(tx, ledger, id);
    tx.remove(ledger.balanceTable, id);
}
