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
    return {"AND f.FISTIPIID <> 9 AND " + sql::fisInDays("f") + " ORDER BY " + sql::fisDayOrder("f"),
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
