// Loading and checking a voucher. FisSave.cpp and FisBin.cpp write it.

#include "vouchers/Fis.h"

namespace {

Query rowsOfFis(const QString& columns, const QString& table, int id, FisRows rows)
{
    return {"SELECT ID, " + columns + " FROM " + table + " WHERE FISID = :FID AND SILINDIID = :SID ORDER BY ID + 0",
            {{"FID", id}, {"SID", rows}}};
}

Query QryFisHrkt(int id, FisRows rows)
{
    QStringList columns;
    for (const std::string& column : fisHrktColumns())
        columns << QString::fromStdString(column);
    return rowsOfFis(columns.join(", "), "TBLFISHRKT", id, rows);
}

Query QryFisTahOdm(int id, FisRows rows)
{
    return rowsOfFis("KASAID, BNKHSPID, STOKID, URUNID, HESAPBIRIMID, ISLEMTIPIID, " +
                         codes::fisTahOdmTipi.sql("ISLEMTIPIID") +
                         " AS ISLEMTIPI, ACIKLAMA, ADETI, GRAMI, BIRIMFIYAT, TUTAR",
                     "TBLFISTAHODM", id, rows);
}

} // namespace

StoredFis loadFis(Reader& db, int id, FisRows rows)
{
    return {db.row("TBLFIS", id), db.select(QryFisHrkt(id, rows)).records(),
            db.select(QryFisTahOdm(id, rows)).records()};
}

void requireAsLoaded(Reader& db, const StoredFis& loaded, FisRows rows)
{
    requireUnchanged(loaded, loadFis(db, loaded.id(), rows));
    if (rows == FisRows::Live && loaded.isBinned())
        throw Error("Fiş Geri Dönüşüm Kutusuna gönderilmiş.");
    if (rows == FisRows::Binned && loaded.lines.empty() && loaded.payments.empty())
        throw Error("Fişin Geri Dönüşüm Kutusunda kaydı yok.");
}

FisInput FisInput::of(const StoredFis& stored)
{
    const Record& header = stored.header;
    return {.tipi = header["FISTIPIID"].as<FisTipi>(),
            .cariId = header["CARIID"].toInt(),
            .tarih = header["TARIH"].toDate(),
            .saat = header["SAAT"].toTime(),
            .aciklama = header["ACIKLAMA"].toString().trimmed(),
            .evrakNo = header["EVRAKNO"].toString().trimmed(),
            .ilgiliNot = header["ILGILINOT"].toString().trimmed(),
            .vade = header["VADESI"].toDate(),
            .beklemede = stored.isOnHold(),
            .tlAktar = header["FISTLHESAPLIID"] == 1,
            .lines = stored.lines,
            .payments = stored.payments};
}

void checkFis(const FisInput& input)
{
    const FisTuru& turu = FisTuru::of(input.tipi);
    const bool paid = !input.payments.empty();
    const Decimal kalan = totalOf(input.lines, "NETTUTAR") - totalOf(input.payments, "TUTAR");

    if (input.beklemede && paid)
        throw Refusal("Beklemeye Alınan Fişlerde Tahsilat veya Ödeme Hareketi olmamalıdır...");
    if (input.tlAktar && paid)
        throw Refusal("Hesaba TL olarak aktarılacak fişlerde Tahsilat veya Ödeme Hareketi olmamalıdır...");
    if (!turu.hasPayments() && paid)
        throw Refusal("Emanet fişlerinde Tahsilat veya Ödeme Hareketi olmamalıdır...");
    if (kalan < 0)
        throw Refusal("Tahsilat veya Ödeme işlemi Fiş Tutarından büyük olamaz...");
    if (input.lines.empty())
        throw Refusal("Fiş hareketi olmalıdır...");
    if (turu.hasCari() && input.cariId == 0)
        throw Refusal("CARİ bilgisi seçilmelidir...").at("txtSecilenCari");
    if (!turu.hasCari() && (!paid || kalan != 0))
        throw Refusal("Carisiz işlemlerde TAHSİLAT veya ÖDEME kaydı yapılmalıdır ve Kalan sıfır olmalıdır...");
    for (int i = 0; const Record& line : input.lines) {
        if (line["URUNTIPIID"] == UrunTipi::Doviz && !line["KASAID"].toBool() && !line["BNKHSPID"].toBool())
            throw LineRefusal("Döviz işlemlerinde KASA veya BANKA HESAP seçilmelidir...", i);
        ++i;
    }
    if (!input.tarih.isValid())
        throw Refusal("FİŞ TARİHİ bilgisi yazılmalıdır...").at("txtFisTarih");
}

void requireNoPayments(const std::vector<Record>& payments)
{
    if (!payments.empty())
        throw Refusal("Tahsilat veya Ödeme Hareketi Olan Fiş Silinemez...");
}
