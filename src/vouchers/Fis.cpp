// Loading and checking a voucher. FisSave.cpp and FisBin.cpp write it.

#include "vouchers/Fis.h"

namespace {

/// The rows of `table` that a window of this kind holds.
QString rowsOf(FisRows rows, BinEntry entry, BinEntry::Kind single)
{
    // Live rows are chosen by the flag alone; `entry` plays no part.
    if (rows == FisRows::Live)
        return "SILINDIID = 0";
    switch (entry.kind) {
    case BinEntry::WithVoucher:
        return "SILINDIID = 1 AND AYRISILINDIID = 0";
    case BinEntry::All:
        return "SILINDIID = 1";
    default:
        // A window on one entry holds a row of one table. For a Line entry with rowId 7 the line
        // query asks for ID 7, while the payment query gets a condition that is never true and
        // returns nothing.
        return entry.kind == single ? "SILINDIID = 1 AND ID = :RID" : "1 = 0";
    }
}

Query rowsOfFis(const QString& columns, const QString& table, int id, const QString& which, int rowId)
{
    // The fixed order matters because StoredFis compares its lists element by element: the same
    // rows in another order would count as a change. RID is bound only when the condition names
    // it.
    return {"SELECT ID, " + columns + " FROM " + table + " WHERE FISID = :FID AND " + which + " ORDER BY ID + 0",
            which.contains(":RID") ? Record{{"FID", id}, {"RID", rowId}} : Record{{"FID", id}}};
}

Query QryFisHrkt(int id, FisRows rows, BinEntry entry)
{
    QStringList columns;
    for (const std::string& column : fisHrktColumns())
        columns << QString::fromStdString(column);
    return rowsOfFis(columns.join(", "), "TBLFISHRKT", id, rowsOf(rows, entry, BinEntry::Line), entry.rowId);
}

Query QryFisTahOdm(int id, FisRows rows, BinEntry entry)
{
    return rowsOfFis("KASAID, BNKHSPID, STOKID, URUNID, HESAPBIRIMID, ISLEMTIPIID, " +
                         codes::fisTahOdmTipi.sql("ISLEMTIPIID") +
                         " AS ISLEMTIPI, ACIKLAMA, ADETI, GRAMI, BIRIMFIYAT, TUTAR",
                     "TBLFISTAHODM", id, rowsOf(rows, entry, BinEntry::Payment), entry.rowId);
}

/// The rules that the payment rows of a voucher must keep, after a save as after any command on a single row.
void checkPayments(const FisInput& input)
{
    const FisTuru& turu = FisTuru::of(input.tipi);
    const bool paid = !input.payments.empty();
    // What is still unpaid. Lines of 300 and 200 with payments of 450 leave 50, which passes;
    // payments of 520 leave -20, which is refused below. Exactly 0 passes.
    const Decimal kalan = totalOf(input.lines, "NETTUTAR") - totalOf(input.payments, "TUTAR");

    if (input.beklemede && paid)
        throw Refusal("Beklemeye Alınan Fişlerde Tahsilat veya Ödeme Hareketi olmamalıdır...");
    if (input.tlAktar && paid)
        throw Refusal("Hesaba TL olarak aktarılacak fişlerde Tahsilat veya Ödeme Hareketi olmamalıdır...");
    if (!turu.hasPayments() && paid)
        throw Refusal("Emanet fişlerinde Tahsilat veya Ödeme Hareketi olmamalıdır...");
    if (kalan < 0)
        throw Refusal("Tahsilat veya Ödeme işlemi Fiş Tutarından büyük olamaz...");
}

void checkCashPaidInFull(const FisInput& input)
{
    const bool paid = !input.payments.empty();
    const Decimal kalan = totalOf(input.lines, "NETTUTAR") - totalOf(input.payments, "TUTAR");
    // A type without a cari has no account to carry a balance, so the payments must match the
    // lines exactly. A total of 0 without a payment row is refused too.
    if (!FisTuru::of(input.tipi).hasCari() && (!paid || kalan != 0))
        throw Refusal("Carisiz işlemlerde TAHSİLAT veya ÖDEME kaydı yapılmalıdır ve Kalan sıfır olmalıdır...");
}

} // namespace

StoredFis loadFis(Reader& db, int id, FisRows rows, BinEntry entry)
{
    // Live rows have no entry, so whatever was passed is dropped; otherwise two loads of the same
    // live voucher could compare as different.
    if (rows == FisRows::Live)
        entry = {};
    StoredFis fis{db.row("TBLFIS", id), db.select(QryFisHrkt(id, rows, entry)).records(),
                  db.select(QryFisTahOdm(id, rows, entry)).records(), entry};
    if (rows == FisRows::Binned) {
        fis.inBin = db.select({"SELECT ID FROM TBLFISHRKT WHERE FISID = :FID AND SILINDIID = 1 UNION ALL "
                               "SELECT -ID FROM TBLFISTAHODM WHERE FISID = :FID AND SILINDIID = 1 ORDER BY 1",
                               {{"FID", id}}})
                        .records();
    }
    return fis;
}

void requireAsLoaded(Reader& db, const StoredFis& loaded, FisRows rows)
{
    // Reloads with the same `rows` and entry, so like is compared with like. After this the tests
    // below can read `loaded`, as it equals what is stored.
    requireUnchanged(loaded, loadFis(db, loaded.id(), rows, loaded.entry));
    // Being unchanged is not enough: a voucher that was already binned when it was loaded as live
    // would pass the comparison.
    if (rows == FisRows::Live && loaded.isBinned())
        throw Error("Fiş Geri Dönüşüm Kutusuna gönderilmiş.");
    if (rows == FisRows::Binned && loaded.lines.empty() && loaded.payments.empty())
        throw Error("Fişin Geri Dönüşüm Kutusunda kaydı yok.");
}

FisInput FisInput::of(const StoredFis& stored)
{
    // On hold has no column of its own here: it is read from FISDURUMID, where headerTotals() puts
    // it.
    const Record& header = stored.header;
    return {.tipi = header["FISTIPIID"].as<FisTipi>(),
            .cariId = header["CARIID"].toInt(),
            .tarih = header["TARIH"].toDate(),
            // A time of 00:00 is stored as none.
            .saat = header["SAAT"].isNull() ? QTime(0, 0) : header["SAAT"].toTime(),
            .aciklama = header["ACIKLAMA"].toString().trimmed(),
            .evrakNo = header["EVRAKNO"].toString().trimmed(),
            .ilgiliNot = header["ILGILINOT"].toString().trimmed(),
            .vade = header["VADESI"].toDate(),
            .beklemede = stored.isOnHold(),
            .tlAktar = header["FISTLHESAPLIID"] == 1,
            .karSifir = header["KARSIFIRID"] == 1,
            .lines = stored.lines,
            .payments = stored.payments};
}

// The order decides which message the user sees. With no lines and a payment of 100,
// checkPayments() already refuses, before the test for missing lines is reached.
void checkFis(const FisInput& input)
{
    checkPayments(input);
    if (input.lines.empty())
        throw Refusal("Fiş hareketi olmalıdır...");
    const FisTuru& turu = FisTuru::of(input.tipi);
    if (turu.hasCari() && input.cariId == 0)
        throw Refusal("CARİ bilgisi seçilmelidir...").at("txtSecilenCari");
    checkCashPaidInFull(input);
    // `i` counts from 0 over all the lines, also those that pass, so that LineRefusal carries the
    // position of the offending one in `lines`.
    for (int i = 0; const Record& line : input.lines) {
        if (line["URUNTIPIID"] == UrunTipi::Doviz && !line["KASAID"].toBool() && !line["BNKHSPID"].toBool())
            throw LineRefusal("Döviz işlemlerinde KASA veya BANKA HESAP seçilmelidir...", i);
        ++i;
    }
    if (!input.tarih.isValid())
        throw Refusal("FİŞ TARİHİ bilgisi yazılmalıdır...").at("txtFisTarih");
}

void checkRowsFit(const FisInput& input)
{
    checkPayments(input);
    // A voucher that has lost all its lines waits, empty, for the lines that its window is about to save.
    if (!input.lines.empty())
        checkCashPaidInFull(input);
}

Record fisTotals(const FisInput& input)
{
    checkRowsFit(input);
    return headerTotals(input);
}

Record headerTotals(const FisInput& input)
{
    const Decimal total = totalOf(input.lines, "NETTUTAR");
    const Decimal paid = totalOf(input.payments, "TUTAR");
    // With a total of 500, payments of 0 give Acik, 200 Parcali and 500 Kapali. As nothing is
    // checked here, 600 can occur and stays Parcali, since only an exact match closes the voucher.
    FisDurum status = paid > 0 ? FisDurum::Parcali : FisDurum::Acik;
    // Tested before paid in full, so hold takes precedence. With tlAktar, or for a type without a
    // cari, the flag is ignored and the payments decide.
    if (input.beklemede && !input.tlAktar && FisTuru::of(input.tipi).hasCari())
        status = FisDurum::Beklemede;
    else if (paid != 0 && paid == total)
        status = FisDurum::Kapali;
    return {{"FISTUTAR", total},
            {"KAZANCTUTAR", input.karSifir ? Decimal(0) : totalOf(input.lines, "KAZANCTUTAR")},
            {"FISDURUMID", status}};
}

void requireNoPayments(const std::vector<Record>& payments)
{
    // Counts rows, not amounts: a payment row of 0 blocks as well.
    if (!payments.empty())
        throw Refusal("Tahsilat veya Ödeme Hareketi Olan Fiş Silinemez...");
}
