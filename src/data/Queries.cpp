/*
 * Builds the SQL text and named parameters behind the shared lists, lookups and searches. Apart
 * from Kesinlestirme, nothing here touches the database: the caller runs the returned Query.
 * Accounts and stock items each have one common SELECT head, to which the functions append their
 * own WHERE and ORDER BY, so a list and its single-row lookup give the same columns. Kesinlestirme
 * runs its query itself and throws when a date falls in closed books.
 */
#include "data/Queries.h"

#include "data/Codes.h"
#include "data/Refusal.h"
#include "data/Sql.h"

namespace {

// The left join keeps an account without a group, with a null GRUPADI. The trailing space matters,
// since callers append their WHERE directly.
QString selectCari()
{
    return "SELECT c.*, " + codes::cariTipi.sql("c.CARITIPIID") +
           " AS CARITIPI, g.GRUPADI FROM TBLCARI c LEFT JOIN TBLCARIGRUP g ON g.ID = c.CARIGRUPID ";
}

// Type and prices are read from the product group, not the item, so changing the group changes
// what its items show here.
QString selectStok()
{
    return "SELECT s.*, u.URUNGRUPADI, u.URUNTIPIID, " + codes::urunTipi.sql("u.URUNTIPIID") +
           " AS URUNTIPI, u.ALISFIYATI, u.SATISFIYATI, g.GRUPADI, " + codes::stokYeri.sql("s.STOKYERIID") +
           " AS STOKYERI FROM TBLSTOK s "
           "LEFT JOIN TBLSTOKURUN u ON u.ID = s.URUNID LEFT JOIN TBLSTOKGRUP g ON g.ID = s.STOKGRUPID ";
}

/// A scanner may deliver more than the column holds, and that must find nothing rather than fail.
Query activeStokWith(const QString& column, const QString& text)
{
    // This must equal the length in the CAST below and exceed the width of each searched column;
    // otherwise a cut text could match a stored one.
    constexpr int longerThanAnyColumn = 200;
    // Adding 0 to the ID keeps Firebird from walking the ID index for the order, so it can search
    // by the compared column and sort the few hits.
    return {selectStok() + "WHERE s.AKTIFPASIFID = 1 AND s." + column +
                " = CAST(:TEXT AS VARCHAR(200)) ORDER BY s.ID + 0",
            {{"TEXT", text.left(longerThanAnyColumn)}}};
}

Query QryKesinlestir()
{
    return {"SELECT ID, BASTARIH, BITTARIH, DURUM FROM TBLKESINLESTIR ORDER BY ID"};
}

} // namespace

Query QryDonem()
{
    return {"SELECT ID, BASLAMA, BITIS, ACIKLAMA, DURUMID, " + codes::durum.sql("DURUMID") +
            " AS DURUM FROM TBLDONEM ORDER BY ID"};
}

Query QryHesapBirim()
{
    return {"SELECT ID, HESAPBRMADI FROM TBLHESAPBIRIM ORDER BY ID"};
}

Query QryKullanicilar()
{
    return {"SELECT ID, KULLANICIADI, EKLE, DUZENLE, SIL, OKU, KULLANICITIPI, " +
            codes::kullaniciTipi.sql("KULLANICITIPI") + " AS KULLTIPI FROM TBLKULLANICI ORDER BY ID"};
}

Query QryFirmaBil()
{
    return {"SELECT * FROM TBLFIRMABIL ORDER BY FIRMAADI, ID"};
}

Query QryBankalar()
{
    return {"SELECT ID, BANKAADI FROM TBLBANKA ORDER BY ID"};
}

Query QryCariGrup()
{
    return {"SELECT ID, GRUPADI FROM TBLCARIGRUP ORDER BY ID"};
}

Query QryStokGrup()
{
    return {"SELECT ID, GRUPADI FROM TBLSTOKGRUP ORDER BY ID"};
}

// A null AKTIFPASIFID counts as passive, because the filter coalesces it to 0.
Query QryCariList(const Value& apid)
{
    return {selectCari() + "WHERE " + sql::aktifPasif("c") + " ORDER BY c.ID", {{"APID", apid}}};
}

Query QryCariIdBul(int id)
{
    return {selectCari() + "WHERE c.ID = :CID", {{"CID", id}}};
}

Query QryKasaLkp2()
{
    return {"SELECT k.*, u.KULLANICIADI FROM TBLKASA k LEFT JOIN TBLKULLANICI u ON u.ID = k.KULLANICIID ORDER BY k.ID"};
}

Query QryBnkHspLkp2()
{
    return {"SELECT * FROM TBLBNKHSP ORDER BY ID"};
}

Query QryStokLkp2(const Value& apid)
{
    return {selectStok() + "WHERE " + sql::aktifPasif("s") + " ORDER BY s.ID", {{"APID", apid}}};
}

// No row means either a missing or a passive item; the caller cannot tell which.
Query QryStokIdBul(int id)
{
    return {selectStok() + "WHERE s.AKTIFPASIFID = 1 AND s.ID = :SID", {{"SID", id}}};
}

Query QryStokAdiBul(const QString& name)
{
    return activeStokWith("STOKADI", name);
}

Query QryStokBarkodBul(const QString& barcode)
{
    return activeStokWith("BARKOD", barcode);
}

Query QryStokQrKodBul(const QString& qrCode)
{
    return activeStokWith("QRKOD", qrCode);
}

Query QryStokUrunLkp2(const Value& apid)
{
    return {"SELECT u.* FROM TBLSTOKURUN u WHERE " + sql::aktifPasif("u") + " ORDER BY u.ID", {{"APID", apid}}};
}

Query QryStokUrunAdiBul(const QString& name)
{
    return {"SELECT * FROM TBLSTOKURUN WHERE AKTIFPASIFID = 1 AND URUNGRUPADI = :UADI ORDER BY ID", {{"UADI", name}}};
}

void Kesinlestirme(Reader& db, QDate date)
{
    // Only the row with the lowest ID counts; without one, no date is refused.
    const std::optional<Record> range = db.first(QryKesinlestir());
    // The start of the range is not compared, so earlier dates are refused too. With BITTARIH on
    // 31 January, 31 January throws and 1 February passes.
    if (range && (*range)["DURUM"] == 1 && date <= (*range)["BITTARIH"].toDate())
        throw Refusal("Kesinleştirilen tarih aralığında EKLEME, DÜZENLEME ve SİLME yapılamaz...", "Kesinleştirme");
}
