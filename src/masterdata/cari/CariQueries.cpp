/*
 * Builds the SQL of the account balances, once for each account and product group and once added
 * up over all accounts. Both leave the sign to BKYDURUM and offer the balance without it.
 */
#include "masterdata/cari/CariQueries.h"

#include "data/Codes.h"
#include "data/Ledger.h"
#include "data/Sql.h"

Query QryCariBky(BakDurum durum, int urunId)
{
    // Indexed by the value of BakDurum, so both must keep the same order: Alacak is 2 and picks
    // "b.BAKIYE < 0".
    constexpr const char* conditions[] = {"TRUE", "b.BAKIYE > 0", "b.BAKIYE < 0", "b.BAKIYE = 0"};
    // The left join gives an account without balance rows nulls in `b`. A comparison with null is
    // not true in SQL, so each sign or group filter drops that account.
    return {"SELECT c.*, " + codes::cariTipi.sql("c.CARITIPIID") +
                " AS CARITIPI, g.GRUPADI, b.DONEMID, b.URUNID, u.URUNGRUPADI, u.URUNTIPIID, " +
                codes::urunTipi.sql("u.URUNTIPIID") +
                " AS URUNTIPI, b.BORC, b.ALACAK, b.BAKIYE, ABS(b.BAKIYE) AS POZITIFBAKIYE, " +
                ledgers::cari.signSql("b.BAKIYE") +
                " AS BKYDURUM FROM TBLCARI c LEFT JOIN TBLCARIURUN b ON b.CARIID = c.ID "
                "LEFT JOIN TBLCARIGRUP g ON g.ID = c.CARIGRUPID LEFT JOIN TBLSTOKURUN u ON u.ID = b.URUNID WHERE " +
                conditions[int(durum)] + (urunId == 0 ? "" : " AND b.URUNID = :SUID") + " ORDER BY c.ID",
            {{"SUID", urunId}}};
}

// Adds up the balances with and without their signs. Two accounts with 100 and -40 give a
// TOPLAMBAKIYE of 60 and a TOPLAMPOZITIFBAKIYE of 140, and the fine gold and both TL amounts are
// worked out from the 140.
Query QryCariUrunTop()
{
    // Rounding removes the dust of binary fractions, which would give a sign to balances that cancel out.
    const QString totals = "SELECT URUNID, HESAPBIRIMID, SUM(BORC) AS TOPLAMBORC, SUM(ALACAK) AS TOPLAMALACAK, "
                           "ROUND(SUM(BAKIYE), 2) AS TOPLAMBAKIYE, ROUND(SUM(ABS(BAKIYE)), 2) AS TOPLAMPOZITIFBAKIYE "
                           "FROM TBLCARIURUN GROUP BY URUNID, HESAPBIRIMID";
    return {"SELECT t.*, u.URUNGRUPADI, " + codes::urunTipi.sql("u.URUNTIPIID") + " AS URUNTIPI, COALESCE(" +
            sql::fineGold("t.TOPLAMPOZITIFBAKIYE", "t.HESAPBIRIMID", "u") +
            ", 0) AS TOPLAMHASBAKIYE, u.ALISFIYATI, u.SATISFIYATI, "
            "t.TOPLAMPOZITIFBAKIYE * u.ALISFIYATI AS TL_ALISTUTARI, "
            "t.TOPLAMPOZITIFBAKIYE * u.SATISFIYATI AS TL_SATISTUTARI, " +
            ledgers::cari.signSql("t.TOPLAMBAKIYE") + " AS BKYDURUM, " + codes::hesapBirim.sql("t.HESAPBIRIMID") +
            " AS HESAPBIRIM FROM (" + totals +
            ") t LEFT JOIN TBLSTOKURUN u ON u.ID = t.URUNID ORDER BY t.URUNID, t.HESAPBIRIMID"};
}
