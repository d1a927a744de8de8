/*
 * Loads, saves and deletes stock items. A save checks the name and reads both groups before it
 * writes, so a refusal leaves as an exception with nothing changed, and only then inserts or
 * updates. Deletion goes through requireStokDeletable(), which also works on its own with a plain
 * Reader.
 */
#include "masterdata/stok/Stok.h"

#include "data/Queries.h"
#include "data/Refusal.h"
#include "data/RunningCodes.h"

HesapBirim unitOfStokGrup(const QString& grupAdi)
{
    // The match is exact: "Adetli" gives Adet, while "adetli" or an empty name gives Gram.
    // Renaming that group therefore changes the unit of items saved afterwards.
    return grupAdi == "Adetli" ? HesapBirim::Adet : HesapBirim::Gram;
}

Stok loadStok(Reader& db, int id)
{
    const Record row = db.row("TBLSTOK", id);
    return {.id = id,
            .urunId = row["URUNID"].toInt(),
            .adi = row["STOKADI"].toString().trimmed(),
            .grupId = row["STOKGRUPID"].toInt(),
            .barkod = row["BARKOD"].toString().trimmed(),
            .qrKod = row["QRKOD"].toString().trimmed(),
            .grami = row["GRAMI"].toDecimal(),
            .alisIscilik = row["ALISISCILIK"].toDecimal(),
            .satisIscilik = row["SATISISCILIK"].toDecimal(),
            .yeriId = row["STOKYERIID"].toInt(),
            .aktif = row["AKTIFPASIFID"] == 1,
            .kod = row["KOD"].toString().trimmed(),
            .builtIn = row["VRSYLNID"] == 1};
}

int saveStok(Transaction& tx, const Stok& item)
{
    // An item may keep its own name: saving item 12 passes when the lookup gives 0 or 12 and is
    // refused when it gives 7. A new item has ID 0, so any hit refuses it.
    const int namesake = tx.scalar(QryStokAdiBul(item.adi)).toInt();
    if (namesake != 0 && namesake != item.id)
        throw Refusal("STOK ADI tanımlıdır. Farklı bir STOK ADI bilgisi yazılmalıdır.").at("txtStokAdi");

    // Reading both groups fails the save when one was deleted after it had been chosen.
    const Record urun = tx.row("TBLSTOKURUN", item.urunId);
    const Record grup = tx.row("TBLSTOKGRUP", item.grupId);
    const Record columns{{"URUNID", urun["ID"]},
                         {"STOKADI", item.adi},
                         {"STOKGRUPID", grup["ID"]},
                         {"BARKOD", item.barkod},
                         {"QRKOD", item.qrKod},
                         {"ADETI", 1},
                         {"GRAMI", item.grami},
                         {"ALISISCILIK", item.alisIscilik},
                         {"SATISISCILIK", item.satisIscilik},
                         {"STOKYERIID", item.yeriId},
                         {"AKTIFPASIFID", item.aktif},
                         {"HESAPBIRIMID", unitOfStokGrup(grup["GRUPADI"].toString())}};
    // The code is drawn only for an insert, within the same transaction. Returning here also means
    // that a new item leaves its group's active flag alone.
    if (item.id == 0)
        return tx.insert("TBLSTOK", columns.with({{"KOD", NextStokCode(tx)}}));
    tx.update("TBLSTOK", item.id, columns);
    tx.update("TBLSTOKURUN", item.urunId, {{"AKTIFPASIFID", item.aktif}});
    return item.id;
}

void requireStokDeletable(Reader& db, int id)
{
    if (loadStok(db, id).builtIn)
        throw Refusal("Varsayılan kayıtlar silinemez...");
    for (const char* table : {"TBLFISHRKT", "TBLCARIURUNHRKT", "TBLKASAURUNHRKT", "TBLBNKHSPURUNHRKT"}) {
        if (db.exists({QString("SELECT FIRST 1 1 FROM %1 WHERE STOKID = :ID").arg(table), {{"ID", id}}}))
            throw Refusal("İşlem Gören Kayıt Silinemez...", "UYARI");
    }
}

void deleteStok(Transaction& tx, int id)
{
    // Checking again here applies the rule even when the caller has not asked first.
    requireStokDeletable(tx, id);
    tx.remove("TBLSTOK", id);
}
