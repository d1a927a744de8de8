#include "vouchers/FisListQueries.h"

#include "data/Codes.h"
#include "data/Sql.h"
#include "masterdata/stok/StokQueries.h"

namespace {

QString selectFis()
{
    return "SELECT f.ID, f.KOD, " + sql::moment("f.TARIH", "f.SAAT") + " AS ISLEMTARIH, " +
           codes::islemTipi.sql("f.FISTIPIID") + " AS FISTIPI, f.ACIKLAMA, c.UNVANSIRKET, f.FISTUTAR, f.KAZANCTUTAR, " +
           codes::fisDurum.sql("f.FISDURUMID") + " AS FISDURUM FROM TBLFIS f LEFT JOIN TBLCARI c ON c.ID = f.CARIID ";
}

/// The end of a query on the vouchers `f`.
Query inDays(QDate first, QDate last)
{
    // Spelled as in the index IX_FIS_DAYS, which gives both the range and the order.
    const QString key = "f.TARIH + (TIME '00:00' + (TIME '23:59:59.9999' - COALESCE(f.SAAT, TIME '00:00')))";
    return {QString("AND f.FISTIPIID <> 9 AND %1 >= CAST(:TARIH1 AS DATE) + TIME '00:00' "
                    "AND %1 <= CAST(:TARIH2 AS DATE) + TIME '23:59:59.9999' ORDER BY %1")
                .arg(key),
            {{"TARIH1", first}, {"TARIH2", last}}};
}

} // namespace

Query QryFisGunluk(QDate day)
{
    // Two indexes find the few rows; "+ 0" keeps a third from being walked for their order.
    return {selectFis() + "WHERE (f.TARIH = :TARIH AND f.SILINDIID = 0 AND f.FISTIPIID <> 9) "
                          "OR NULLIF(f.FISDURUMID, 0) = 4 ORDER BY f.TARIH + 0 DESC, f.SAAT DESC, f.ID DESC",
            {{"TARIH", day}}};
}

Query QryFis(QDate first, QDate last)
{
    const Query ending = inDays(first, last);
    return {selectFis() + "WHERE f.SILINDIID = 0 " + ending.sql, ending.parameters};
}

Query QryFisHrktList(Reader& db, QDate first, QDate last, int urunId)
{
    return QryFisLines(db, urunId, inDays(first, last));
}
