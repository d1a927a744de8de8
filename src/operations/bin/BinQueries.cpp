/*
 * Builds the queries behind the tabs of the recycle bin. Two helpers do the work: one for
 * movements of a ledger, which carry their own date and account, and one for rows of vouchers,
 * which take both from the voucher. Each first selects the IDs of the binned rows in display order
 * and then joins the descriptive columns to them. The column names must match the field names in
 * the grids.
 */
#include "operations/bin/BinQueries.h"

#include "data/Codes.h"
#include "data/Ledger.h"
#include "data/Sql.h"

namespace {

/// The binned movements of these types, as "h", with their account, stock item and product group.
Query binnedMovements(const Ledger& ledger, const QString& types, const QString& moreColumns, const QString& moreJoins,
                      const QString& direction)
{
    // "+ 0" keeps the optimizer from walking the date index of all movements.
    const QString ids =
        QString("SELECT h.ID FROM %1 h WHERE %2 AND h.ISLEMTIPIID IN (%3) ORDER BY h.TARIH %4, h.ID + 0 %4")
            .arg(ledger.movementTable, sql::inBin("h"), types, direction);
    // Only the first piece goes through arg(), so nothing in the added columns or joins is taken
    // for a placeholder. The two amount columns keep the ledger's own names, which differ between
    // ledgers.
    return {QString("SELECT h.ID, c.UNVANSIRKET, h.HRKTKOD, h.ACIKLAMA, h.%1, h.%2, u.URUNGRUPADI, ")
                .arg(ledger.plusAmount, ledger.minusAmount) +
            sql::moment("h.TARIH", "h.SAAT") + " AS ISLEMTARIH, " + codes::silinenIslemTipi.sql("h.ISLEMTIPIID") +
            " AS ISLEMTIPI, " + codes::hesapBirim.sql("h.HESAPBIRIMID") + " AS HESAPBIRIM, " +
            codes::urunTipi.sql("u.URUNTIPIID") + " AS URUNTIPI" + moreColumns + " FROM " +
            sql::inOrderOf(ids, ledger.movementTable, "h") +
            " LEFT JOIN TBLCARI c ON c.ID = h.CARIID LEFT JOIN TBLSTOKURUN u ON u.ID = h.URUNID" + moreJoins};
}

Query binnedMoneyMovements(const Ledger& ledger, const QString& types, const QString& ownerColumns,
                           const QString& ownerJoins)
{
    // ownerColumns follows a comma and must not start with one. The aliases h, c, u and s are
    // taken, so ownerJoins has to use others.
    return binnedMovements(ledger, types,
                           ", s.STOKADI, h.ADETI, h.GRAMI, h.ISCILIK, h.BIRIMFIYAT, h.TUTAR, " + ownerColumns,
                           " LEFT JOIN TBLSTOK s ON s.ID = h.STOKID " + ownerJoins, "ASC");
}

/// The binned rows of `table`, as "h", with their voucher "f" and its account.
Query binnedVoucherRows(const QString& table, const QString& moreColumns, const QString& moreJoins = {})
{
    const QString voucher = " LEFT JOIN TBLFIS f ON f.ID = h.FISID";
    // The condition on FISTIPIID also drops rows whose voucher is missing, as a comparison with
    // null is not true in SQL.
    const QString ids = "SELECT h.ID FROM " + table + " h" + voucher + " WHERE " + sql::inBin("h") +
                        " AND f.FISTIPIID <> 9 ORDER BY f.TARIH, f.SAAT DESC, h.ID";
    // The voucher is joined a second time because the alias f inside the ID query cannot be seen
    // out here.
    return {"SELECT h.ID, h.FISID, h.AYRISILINDIID, c.UNVANSIRKET, f.KOD, h.ADETI, h.GRAMI, h.BIRIMFIYAT, h.TUTAR, " +
            sql::moment("f.TARIH", "f.SAAT") + " AS ISLEMTARIH, " + codes::fisTipi.sql("f.FISTIPIID") +
            " AS FISTIPI, " + moreColumns + " FROM " + sql::inOrderOf(ids, table, "h") + voucher +
            " LEFT JOIN TBLCARI c ON c.ID = f.CARIID " + moreJoins};
}

} // namespace

Query QryCariHrktSil()
{
    return binnedMovements(ledgers::cari, "14, 15", {}, {}, "DESC");
}

Query QryKasaHrktSil()
{
    // Types 27 and 39 are in the list of the bank accounts too; each query reads the movements of
    // its own ledger.
    return binnedMoneyMovements(ledgers::kasa, "21, 22, 23, 24, 25, 27, 28, 39", "o.KASAADI",
                                "LEFT JOIN TBLKASA o ON o.ID = h.KASAID");
}

Query QryBnkHspHrktSil()
{
    return binnedMoneyMovements(ledgers::bnkHsp, "27, 31, 32, 33, 34, 35, 36, 37, 39, 40",
                                "b.BANKAADI, o.HESAPADI, o.IBANNO",
                                "LEFT JOIN TBLBNKHSP o ON o.ID = h.BNKHSPID LEFT JOIN TBLBANKA b ON b.ID = o.BANKAID");
}

Query QryFisHrktSil()
{
    // The helper joins just the voucher and its account, so the aliases s and u used in these
    // columns have to be joined here.
    return binnedVoucherRows("TBLFISHRKT", "f.ACIKLAMA, u.URUNGRUPADI, s.STOKADI, h.ISCILIK, h.TOPMIKTAR",
                             "LEFT JOIN TBLSTOK s ON s.ID = h.STOKID LEFT JOIN TBLSTOKURUN u ON u.ID = h.URUNID");
}

Query QryFisTahOdmSil()
{
    return binnedVoucherRows("TBLFISTAHODM",
                             codes::fisTahOdmTipi.sql("h.ISLEMTIPIID") + " AS ISLEMTIPI, h.ACIKLAMA, h.ISLEMTIPADI");
}
