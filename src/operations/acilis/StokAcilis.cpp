/*
 * Writes the opening stock of one item as a voucher with a single line, together with the item's
 * counters. A stored opening is handled as the pair of voucher and line, and both must still match
 * what was loaded before a change or removal. Changing one takes the old quantity back and posts
 * the new one; removing it only takes back. The caller's transaction holds the rows and the
 * counters together.
 */
#include "operations/acilis/StokAcilis.h"

#include "data/Refusal.h"

namespace {

Query QryStokAcilisLine(int fisId)
{
    return {"SELECT * FROM TBLFISHRKT WHERE FISID = :FID", {{"FID", fisId}}};
}

/// A line of the item in a voucher that is an opening, or in one that is not.
Query QryKaySay(const AcilisLine& line, bool opening)
{
    // The `+ 0` keeps Firebird from using an index on URUNID for this condition. A line whose
    // voucher is missing has a null FISTIPIID and matches neither `=` nor `<>`.
    return {QString("SELECT FIRST 1 1 FROM TBLFISHRKT h LEFT JOIN TBLFIS f ON f.ID = h.FISID "
                    "WHERE h.STOKID = :SID AND h.URUNID + 0 = :UID AND f.FISTIPIID %1 :TIP")
                .arg(opening ? "=" : "<>"),
            {{"SID", line.stokId}, {"UID", line.urunId}, {"TIP", FisTipi::StokAcilis}}};
}

void requireNoOtherVoucher(Reader& db, const StoredStokAcilis& loaded, const char* refusal)
{
    if (db.exists(QryKaySay(AcilisLine::of(loaded.line), false)))
        throw Refusal(refusal);
}

void takeBack(Transaction& tx, const StoredStokAcilis& loaded)
{
    // Voucher and line are read again in this transaction and compared as a pair. loadStokAcilis()
    // itself throws when the line is gone.
    requireUnchanged(loaded, loadStokAcilis(tx, loaded.fis["ID"].toInt()));
    // Reverses the counters only; the rows are left for the caller to rewrite or remove.
    takeBackStock(tx, AcilisLine::of(loaded.line).effect());
}

Record headerColumns(const StokAcilis& acilis)
{
    // The opening stock belongs to the first period, whichever the user is in.
    return {{"DONEMID", 1},
            {"CARIID", 0},
            {"TARIH", acilis.tarih},
            {"SAAT", acilis.saat},
            {"FISTIPIID", FisTipi::StokAcilis},
            {"ACIKLAMA", "Stok Açılış Fişi"},
            {"FISDURUMID", FisDurum::Acik},
            {"GCKODID", GCKod::Giris}};
}

Record lineColumns(const StokAcilis& acilis)
{
    // The totals take the amount as entered, whereas the counters get whole pieces: 2.5 pieces are
    // stored as 2.5 but posted as 2.
    const AcilisLine& line = acilis.line;
    return line.columns().with({{"ONCEKISTOKID", line.stokId},
                                {"TOPMIKTAR", line.amount()},
                                {"ONCEKITOPMIKTAR", line.amount()},
                                {"GCKODID", GCKod::Giris},
                                {"URUNTIPIID", acilis.urunTipi}});
}

} // namespace

StoredStokAcilis loadStokAcilis(Reader& db, int fisId)
{
    const Record fis = db.row("TBLFIS", fisId);
    const std::optional<Record> line = db.first(QryStokAcilisLine(fisId));
    // A voucher of the right type without a line is rejected too, since callers rely on having
    // both.
    if (fis["FISTIPIID"] != FisTipi::StokAcilis || !line)
        throw Error("Bu fiş bir stok açılışı değil.");
    return {fis, *line};
}

void requireStokAcilisDeletable(Reader& db, const StoredStokAcilis& loaded)
{
    // Openings are left out of this search, so the loaded voucher does not block its own removal.
    requireNoOtherVoucher(db, loaded, acilisRefusals::tooLateToDelete);
}

int insertStokAcilis(Transaction& tx, const StokAcilis& acilis)
{
    if (acilis.line.stokId == 0)
        throw Refusal("STOK ADI bilgisi yazılmalıdır...");
    if (acilis.urunTipi == UrunTipi::Doviz)
        throw Refusal("Stok Ürün Tipi DÖVİZ ise açılış fişi KASA veya BANKA HESAP üzerinden yapılır...");
    // Has to run before the insert, or it would find the line being written. It looks for the same
    // item in the same product group.
    if (tx.exists(QryKaySay(acilis.line, true)))
        throw Refusal(acilisRefusals::onlyOne);
    // The voucher comes first because its line needs the new ID for FISID.
    const int fisId = tx.insert("TBLFIS", headerColumns(acilis).set("KOD", NextFisCode(tx)));
    tx.insert("TBLFISHRKT", lineColumns(acilis).set("FISID", fisId));
    postStock(tx, acilis.line.effect());
    return fisId;
}

void updateStokAcilis(Transaction& tx, const StoredStokAcilis& loaded, const StokAcilis& acilis)
{
    requireNoOtherVoucher(tx, loaded, acilisRefusals::onlyOne);
    // Must come before the updates: afterwards the stored rows would differ from the loaded ones
    // by this very change.
    takeBack(tx, loaded);
    // headerColumns() has no KOD, so the voucher keeps the code it was given on insert.
    tx.update("TBLFIS", loaded.fis["ID"].toInt(), headerColumns(acilis));
    tx.update("TBLFISHRKT", loaded.line["ID"].toInt(), lineColumns(acilis));
    postStock(tx, acilis.line.effect());
}

void deleteStokAcilis(Transaction& tx, const StoredStokAcilis& loaded)
{
    requireStokAcilisDeletable(tx, loaded);
    takeBack(tx, loaded);
    // The line goes before the voucher that its FISID refers to.
    tx.remove("TBLFISHRKT", loaded.line["ID"].toInt());
    tx.remove("TBLFIS", loaded.fis["ID"].toInt());
}
