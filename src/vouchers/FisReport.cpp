#include "vouchers/FisReport.h"

#include "data/Codes.h"
#include "data/Sql.h"
#include "data/uDm.h"
#include "vouchers/FisTuru.h"

// The shop may put any column on its layout, so these select them all.
namespace {

/// FIYATLI is 0 for a voucher that has no prices, a consignment, so that the layout can leave them out.
Query QryFisBulid(int id, bool fiyatli)
{
    return {"SELECT f.*, c.UNVANSIRKET, " + sql::moment("f.TARIH", "f.SAAT") + " AS ISLEMTARIH, " +
                codes::islemTipi.sql("f.FISTIPIID") + " AS FISTIPI, " + codes::fisDurum.sql("f.FISDURUMID") +
                " AS FISDURUM, CAST(:FIYATLI AS SMALLINT) AS FIYATLI "
                "FROM TBLFIS f LEFT JOIN TBLCARI c ON c.ID = f.CARIID WHERE f.ID = :FID",
            {{"FID", id}, {"FIYATLI", int(fiyatli)}}};
}

Query QryFisHrkt(int id)
{
    return {"SELECT h.ID, h.FISID, h.URUNID, u.URUNGRUPADI, h.STOKID, s.STOKADI, h.ONCEKISTOKID, h.ADETI, "
            "h.ONCEKIADETI, h.GRAMI, h.ONCEKIGRAMI, h.ISCILIK, h.TOPMIKTAR, h.ONCEKITOPMIKTAR, h.BIRIMFIYAT, h.TUTAR, "
            "h.ISKORAN, h.ISKTUTAR, h.KDVORAN, h.KDVTUTAR, h.NETTUTAR, h.HESAPBIRIMID, h.GCKODID, h.CARIURUNHRKTID, "
            "h.KASAURUNHRKTID, h.BNKHSPURUNHRKTID, h.KASAID, h.BNKHSPID, h.URUNTIPIID, h.STOKADI AS MEMSTOKADI, "
            "h.URUNGRUPADI AS MEMURUNGRUPADI, h.ALISFIYAT, h.ALISTUTAR, h.KAZANCTUTAR FROM TBLFISHRKT h "
            "LEFT JOIN TBLSTOK s ON s.ID = h.STOKID LEFT JOIN TBLSTOKURUN u ON u.ID = h.URUNID "
            "WHERE h.FISID = :FID AND h.SILINDIID = 0 ORDER BY h.ID + 0",
            {{"FID", id}}};
}

Query QryFisTahOdm(int id)
{
    return {"SELECT t.*, " + codes::tahOdmTipi.sql("t.ISLEMTIPIID") +
                " AS ISLEMTIPI FROM TBLFISTAHODM t WHERE t.FISID = :FID AND t.SILINDIID = 0 ORDER BY t.ID + 0",
            {{"FID", id}}};
}

/// The designer shows the layout also when there is no voucher yet.
bool hasPrices(int fisId)
{
    const Value tipi = DM->db.scalar({"SELECT FISTIPIID FROM TBLFIS WHERE ID = :FID", {{"FID", fisId}}});
    return tipi.isNull() || FisTuru::of(tipi.as<FisTipi>()).prices != FisTuru::NoPrices;
}

} // namespace

Report rpFisKayit(int fisId)
{
    Report report("rpFisKayit");
    report.bind("dbFis", QryFisBulid(fisId, hasPrices(fisId)))
        .bind("dbFisHrkt", QryFisHrkt(fisId))
        .bind("dbFisTahOdm", QryFisTahOdm(fisId));
    return report;
}
