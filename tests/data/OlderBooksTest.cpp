// Books that the version before the upgrade steps wrote by its own random work, with the faults it left in them.

#include "data/Codes.h"
#include "support/Books.h"

namespace {

class OlderBooks : public ProgramFolderTest {
protected:
    OlderBooks()
    {
        restoreBooks("older-books.fbk.xz");
        dm.connectTo(booksFile);
    }

    int count(const QString& sql) { return dm.db.scalar({"SELECT COUNT(*) FROM " + sql}).toInt(); }
};

TEST_F(OlderBooks, TheFixtureIsTheOldVersionsOwn)
{
    using enum IslemTipi;
    EXPECT_EQ(count("RDB$RELATION_FIELDS WHERE RDB$FIELD_NAME IN ('KARSIFIRID', 'AYRISILINDIID')"), 0);

    const QString lines =
        "COALESCE((SELECT ROUND(SUM(h.%1), 2) FROM TBLFISHRKT h WHERE h.FISID = f.ID AND h.SILINDIID = 0), 0)";
    const QString paid =
        "COALESCE((SELECT SUM(p.TUTAR) FROM TBLFISTAHODM p WHERE p.FISID = f.ID AND p.SILINDIID = 0), 0)";
    const QString liveFis = QString("TBLFIS f WHERE f.SILINDIID = 0 AND f.FISTIPIID <> %1 AND ").arg(int(StokAcilis));
    const QString misfiled = "%1 m JOIN %2 b ON b.ID = m.%3 WHERE m.URUNID <> b.URUNID";
    const auto withKurus = [](const char* table, IslemTipi opening) {
        return QString(
                   "%1 WHERE ISLEMTIPIID = %2 AND SILINDIID = 0 AND URUNID = %3 AND GIRISMIKTAR <> TRUNC(GIRISMIKTAR)")
            .arg(table)
            .arg(int(opening))
            .arg(seeded::urunLira);
    };
    const QString binnedAlone = "%1 r JOIN TBLFIS f ON f.ID = r.FISID WHERE r.SILINDIID = 1 AND f.SILINDIID = 0";
    const std::pair<const char*, QString> faults[] = {
        {"account movement misfiled", misfiled.arg("TBLCARIURUNHRKT", "TBLCARIURUN", "CARIURUNID")},
        {"register movement misfiled", misfiled.arg("TBLKASAURUNHRKT", "TBLKASAURUN", "KASAURUNID")},
        {"bank movement misfiled", misfiled.arg("TBLBNKHSPURUNHRKT", "TBLBNKHSPURUN", "BNKHSPURUNID")},
        {"line binned alone", binnedAlone.arg("TBLFISHRKT")},
        {"payment binned alone", binnedAlone.arg("TBLFISTAHODM")},
        {"header behind its lines", liveFis + "f.FISTUTAR <> " + lines.arg("NETTUTAR")},
        {"profit zeroed while the lines earn", liveFis + "f.KAZANCTUTAR = 0 AND " + lines.arg("KAZANCTUTAR") + " <> 0"},
        {"paid more than the lines", liveFis + paid + " > " + lines.arg("NETTUTAR")},
        {"cash voucher not paid in full",
         liveFis + QString("f.FISTIPIID IN (%1, %2) AND ").arg(int(NakitAlis)).arg(int(NakitSatis)) + paid + " <> " +
             lines.arg("NETTUTAR")},
        {"register opening of lira with kuruş", withKurus("TBLKASAURUNHRKT", KasaAcilis)},
        {"bank opening of lira with kuruş", withKurus("TBLBNKHSPURUNHRKT", HesapAcilis)},
    };
    for (const auto& [fault, sql] : faults)
        EXPECT_GT(count(sql), 0) << fault;
}

} // namespace
