/*
 * Builds the SQL for the stock lists, the lookups and the voucher lines. The two lists share
 * listColumns() and listQuery(). Line queries share selectFisLines() but reach their rows
 * differently: walkVouchers() follows the vouchers, while linesWith() first probes how many lines
 * an ID has and may sort keys instead. The fragments are joined as text, so they depend on the
 * aliases and on where a WHERE or ORDER BY is appended.
 */
#include "masterdata/stok/StokQueries.h"

#include "data/Codes.h"
#include "data/Sql.h"

namespace {

/// The grams or the pieces of a counter, whichever has moved; null when both or neither have.
QString counterInUse(const QString& alias, const QString& counter)
{
    // GRAM 0 with ADET 5 gives 5, and GRAM 12.5 with ADET 0 gives 12.5. NULLIF turns two zeros
    // into null; when both are nonzero no branch applies, and a CASE without ELSE yields null.
    return QString("CASE WHEN %1.GRAM%2 = 0 THEN NULLIF(%1.ADET%2, 0) WHEN %1.ADET%2 = 0 THEN %1.GRAM%2 END AS %2")
        .arg(alias, counter);
}

/// What both lists show of the row `alias`, whose product group is `u`.
QString listColumns(const QString& alias)
{
    // The fine gold keeps its sign, so that goods sold short lower the footer's sum.
    const QString remaining = QString("IIF(u.HESAPBIRIMID = 1, %1.GRAMKALAN, %1.ADETKALAN)").arg(alias);
    return QStringList{QString("%1.ID, %1.KOD, %1.AKTIFPASIFID").arg(alias),
                       "u.URUNGRUPADI, u.ALISFIYATI, u.SATISFIYATI",
                       codes::urunTipi.sql("u.URUNTIPIID") + " AS URUNTIPI",
                       codes::hesapBirim.sql(alias + ".HESAPBIRIMID") + " AS HESAPBIRIM",
                       counterInUse(alias, "GIRIS"),
                       counterInUse(alias, "CIKIS"),
                       counterInUse(alias, "KALAN"),
                       "SIGN(" + remaining + ") * " + sql::fineGold(remaining, "u.HESAPBIRIMID", "u") + " AS HASKALAN"}
        .join(", ");
}

Query listQuery(const QString& select, const QString& alias, int apid, UrunFilter filter)
{
    QString where = " WHERE " + sql::aktifPasif(alias);
    // NotDoviz also drops rows whose URUNTIPIID is null, since an SQL comparison with null is not
    // true.
    if (filter != UrunFilter::All)
        where += QString(" AND u.URUNTIPIID %1 %2")
                     .arg(filter == UrunFilter::OnlyDoviz ? "=" : "<>")
                     .arg(int(UrunTipi::Doviz));
    return {select + where + " ORDER BY " + alias + ".ID", {{"APID", apid}}};
}

/// `from` joins the lines `h` and their vouchers `f`.
QString selectFisLines(const QString& from)
{
    // The voucher type decides which side gets the labour: ISCILIK 3 gives ALISISCILIK 3 and
    // SATISISCILIK 0 on type 1, the reverse on type 2, and 0 for both on type 9. A type in neither
    // list adds to neither sum.
    return "SELECT h.ID, h.FISID, c.UNVANSIRKET, f.KOD, " + sql::moment("f.TARIH", "f.SAAT") + " AS ISLEMTARIH, " +
           codes::islemTipi.sql("f.FISTIPIID") +
           " AS FISTIPI, f.ACIKLAMA, u.URUNGRUPADI, s.STOKADI, "
           "h.ADETI, h.GRAMI, h.ISCILIK, IIF(f.FISTIPIID IN (1, 4, 5, 8, 61), h.ISCILIK, 0) AS ALISISCILIK, "
           "IIF(f.FISTIPIID IN (2, 3, 6, 7, 62), h.ISCILIK, 0) AS SATISISCILIK, h.TOPMIKTAR, h.BIRIMFIYAT, h.TUTAR, "
           "h.ISKORAN, h.ISKTUTAR, h.KDVORAN, h.KDVTUTAR, h.NETTUTAR, h.ALISFIYAT, h.ALISTUTAR, h.KAZANCTUTAR, " +
           codes::hesapBirim.sql("h.HESAPBIRIMID") + " AS HESAPBIRIM FROM " + from +
           " LEFT JOIN TBLCARI c ON c.ID = f.CARIID LEFT JOIN TBLSTOKURUN u ON u.ID = h.URUNID "
           "LEFT JOIN TBLSTOK s ON s.ID = h.STOKID ";
}

const Query newestFirst{"ORDER BY f.TARIH DESC, f.SAAT DESC, f.ID DESC"};

Query walkVouchers(const Query& ending)
{
    // Firebird reads the left table of an outer join first, which keeps the walk on the vouchers.
    // The condition on `h` drops vouchers without lines. `ending` follows it directly, so it has
    // to start with AND or ORDER BY.
    return {selectFisLines("TBLFIS f LEFT JOIN TBLFISHRKT h ON h.FISID = f.ID") + "WHERE h.SILINDIID = 0 " + ending.sql,
            ending.parameters};
}

/// A few lines are quickest fetched by their own index and sorted. Many are quicker met on a walk through the
/// vouchers, which needs no sort and has the first rows at once.
Query linesWith(Reader& db, const QString& column, int id, const Query& ending)
{
    constexpr int many = 5000;
    const Record parameters = ending.parameters.with({{"ID", id}});
    // Skipping 5000 rows leaves one only from the 5001st on, so exactly 5000 lines still count as
    // few. Lines with a nonzero SILINDIID are counted too.
    const QString probe = QString("SELECT FIRST 1 SKIP %1 1 FROM TBLFISHRKT WHERE %2 = :ID").arg(many).arg(column);
    // Adding 0 keeps the column's own index out of the plan, so that the vouchers lead.
    if (db.exists({probe, {{"ID", id}}}))
        return walkVouchers({"AND h." + column + " + 0 = :ID " + ending.sql, parameters});

    const QString voucher = " LEFT JOIN TBLFIS f ON f.ID = h.FISID";
    // `ending` has to close with its ORDER BY list, because h.ID is appended as the last key; it
    // fixes the order of lines within one voucher. Only IDs are sorted here, and the wide columns
    // are joined afterwards.
    const QString sortedKeys = "SELECT h.ID FROM TBLFISHRKT h" + voucher + " WHERE h.SILINDIID = 0 AND h." + column +
                               " = :ID " + ending.sql + ", h.ID";
    return {selectFisLines(sql::inOrderOf(sortedKeys, "TBLFISHRKT", "h") + voucher), parameters};
}

} // namespace

Query QryStok(int apid, UrunFilter filter)
{
    return listQuery("SELECT " + listColumns("s") +
                         ", s.STOKADI, g.GRUPADI, s.BARKOD, s.QRKOD, s.ADETI, s.GRAMI, "
                         "s.ALISISCILIK, s.SATISISCILIK, " +
                         codes::stokYeri.sql("s.STOKYERIID") +
                         " AS STOKYERI "
                         "FROM TBLSTOK s LEFT JOIN TBLSTOKURUN u ON u.ID = s.URUNID "
                         "LEFT JOIN TBLSTOKGRUP g ON g.ID = s.STOKGRUPID",
                     "s", apid, filter);
}

Query QryStokUrun(int apid, UrunFilter filter)
{
    return listQuery("SELECT " + listColumns("u") +
                         ", u.MILYEMDEGERI, u.GRAMGIRIS, u.GRAMCIKIS, u.GRAMKALAN, "
                         "u.ADETGIRIS, u.ADETCIKIS, u.ADETKALAN FROM TBLSTOKURUN u",
                     "u", apid, filter);
}

Query QryStokLkp()
{
    return {"SELECT ID, STOKADI FROM TBLSTOK WHERE AKTIFPASIFID = 1 ORDER BY ID"};
}

Query QryStokUrunLkp()
{
    return {"SELECT ID, URUNGRUPADI FROM TBLSTOKURUN ORDER BY ID"};
}

Query QryFisLines(Reader& db, int urunId, const Query& ending)
{
    return urunId == 0 ? walkVouchers(ending) : linesWith(db, "URUNID", urunId, ending);
}

Query QryStokEkstre(Reader& db, int stokId)
{
    return linesWith(db, "STOKID", stokId, newestFirst);
}

Query QryStokUrunEkstre(Reader& db, int urunId)
{
    return linesWith(db, "URUNID", urunId, newestFirst);
}

Query QryStokHrkt(Reader& db, int urunId)
{
    return QryFisLines(db, urunId, newestFirst);
}

Query QryStokAcilisList()
{
    const QString sortedKeys = "SELECT ID FROM TBLFIS WHERE NULLIF(FISTIPIID, 0) = 9 ORDER BY TARIH, SAAT DESC, ID";
    // A voucher without lines comes out of the left join with nulls for `h`, and the WHERE removes
    // it.
    return {selectFisLines(sql::inOrderOf(sortedKeys, "TBLFIS", "f") + " LEFT JOIN TBLFISHRKT h ON h.FISID = f.ID") +
            "WHERE h.ID IS NOT NULL"};
}
