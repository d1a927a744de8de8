/*
 * Loads, saves and deletes the rows of TBLSTOKURUN. A save first checks the milyem and the name,
 * then inserts for an ID of 0 or updates the stored row, and an update also carries the active
 * flag over to the items in TBLSTOK. All writes go through the caller's transaction, and a broken
 * rule is reported by throwing a Refusal.
 */
#include "masterdata/stok/StokUrun.h"

#include "data/Queries.h"
#include "data/Refusal.h"
#include "data/RunningCodes.h"

StokUrun loadStokUrun(Reader& db, int id)
{
    const Record row = db.row("TBLSTOKURUN", id);
    return {.id = id,
            .adi = row["URUNGRUPADI"].toString().trimmed(),
            .milyem = row["MILYEMDEGERI"].toDecimal(),
            .tipi = row["URUNTIPIID"].as<UrunTipi>(),
            .birim = row["HESAPBIRIMID"].as<HesapBirim>(),
            .alisFiyati = row["ALISFIYATI"].toDecimal(),
            .satisFiyati = row["SATISFIYATI"].toDecimal(),
            .aktif = row["AKTIFPASIFID"] == 1,
            .kod = row["KOD"].toString().trimmed(),
            .builtIn = row["VRSYLNID"] == 1};
}

int saveStokUrun(Transaction& tx, const StokUrun& group)
{
    // Every fine-gold figure of the group is taken from it.
    if (group.milyem < 0 || group.milyem > 1000)
        throw Refusal("MİLYEM DEĞERİ 0 ile 1000 arasında olmalıdır...").at("txtMilyemDegeri");
    // A result of 0 means that the name is free. Group 7 saved under its unchanged name finds 7,
    // itself, and passes; a new group has ID 0, so whatever group it finds is a refusal.
    const int namesake = tx.scalar(QryStokUrunAdiBul(group.adi)).toInt();
    if (namesake != 0 && namesake != group.id)
        throw Refusal("STOK ÜRÜN ADI tanımlıdır. Farklı bir STOK ÜRÜN ADI bilgisi yazılmalıdır.").at("txtUrunGrupAdi");

    const Record columns{{"URUNGRUPADI", group.adi},       {"MILYEMDEGERI", group.milyem},
                         {"URUNTIPIID", group.tipi},       {"HESAPBIRIMID", group.birim},
                         {"ALISFIYATI", group.alisFiyati}, {"SATISFIYATI", group.satisFiyati},
                         {"AKTIFPASIFID", group.aktif}};
    // KOD is drawn for a new row alone; `columns` leaves it out, so an update keeps the stored
    // code.
    if (group.id == 0)
        return tx.insert("TBLSTOKURUN", columns.with({{"KOD", NextStokUrunCode(tx)}}));
    tx.update("TBLSTOKURUN", group.id, columns);
    // Items that already have the flag are not written again.
    tx.execute({"UPDATE TBLSTOK SET AKTIFPASIFID = :AKTIF WHERE URUNID = :ID AND AKTIFPASIFID <> :AKTIF",
                {{"AKTIF", group.aktif}, {"ID", group.id}}});
    return group.id;
}

int saveStokUrunFiyatlari(Transaction& tx, const StokUrun& group)
{
    // The milyem and name checks are skipped, since neither column is written here.
    tx.update("TBLSTOKURUN", group.id, {{"ALISFIYATI", group.alisFiyati}, {"SATISFIYATI", group.satisFiyati}});
    return group.id;
}

void requireStokUrunDeletable(Reader& db, int id)
{
    if (loadStokUrun(db, id).builtIn)
        throw Refusal("Varsayılan kayıtlar silinemez...");
    // A voucher line keeps its group when its item is moved to another.
    constexpr std::pair<const char*, const char*> referrers[] = {
        {"TBLSTOK", "STOK"},           {"TBLCARIURUN", "CARİ ÜRÜN"},
        {"TBLKASAURUN", "KASA ÜRÜN"},  {"TBLBNKHSPURUN", "BANKA HESAP ÜRÜN"},
        {"TBLFISHRKT", "FİŞ HAREKET"},
    };
    // A table name cannot be a bound parameter, so it is put into the text from the fixed list
    // above; the ID stays bound.
    for (const auto& [table, title] : referrers) {
        if (db.exists({QString("SELECT FIRST 1 1 FROM %1 WHERE URUNID = :ID").arg(table), {{"ID", id}}}))
            throw Refusal(QString(title) + " TABLOSUNDA İşlem Gören Kayıt Silinemez...", "UYARI");
    }
}

void deleteStokUrun(Transaction& tx, int id)
{
    // The form has asked this before, but a reference may have been stored since, so it is checked
    // again in the transaction that deletes.
    requireStokUrunDeletable(tx, id);
    tx.remove("TBLSTOKURUN", id);
}
