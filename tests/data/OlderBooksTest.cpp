// Books that the version before the upgrade steps wrote by its own random work, with the faults it left in them.

#include "data/Codes.h"
#include "data/Upgrade.h"
#include "support/Books.h"

#include <QRegularExpression>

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

// Laying the guard against older programs is a statement for each table, and the kill and failure proofs run an
// upgrade once for every statement: each table is guarded once, whichever version the books come from.
TEST_F(OlderBooks, AnUpgradeGuardsEachTableOnce)
{
    const QRegularExpression guard("^(?:CREATE OR ALTER|DROP) TRIGGER (\\w+)");
    const auto upgrade = [&] {
        std::map<QString, int> laid;
        dm.db.observeWrite = [&](const Query& query) {
            if (const QRegularExpressionMatch found = guard.match(query.sql); found.hasMatch())
                ++laid[found.captured(1)];
        };
        upgradeBooks(dm.db, {[](Transaction&, const Progress&) { return QStringList(); }});
        dm.db.observeWrite = {};
        return laid;
    };
    const auto tables = [&] {
        QStringList names;
        for (const Record& table : dm.db
                                       .select({"SELECT TRIM(RDB$RELATION_NAME) AS NAME FROM RDB$RELATIONS WHERE "
                                                "RDB$SYSTEM_FLAG = 0 AND RDB$VIEW_BLR IS NULL"})
                                       .records())
            names << table["NAME"].toString();
        return names;
    };
    const auto onceEach = [&](std::map<QString, int> expected) {
        for (const QString& table : tables())
            expected["ESKISURUM_" + table] = 1;
        return expected;
    };

    // Books of version 0, to which the upgrade adds a table.
    const std::map<QString, int> fromTheFirst = upgrade();
    EXPECT_EQ(fromTheFirst, onceEach({}));

    // Books that the version before brought to the step before the last, behind its guard on every commit and
    // without the grant of the guard's exception. What that guard does is not the point here.
    dm.db.write([&](Transaction& tx) {
        for (const QString& table : tables())
            tx.execute({"DROP TRIGGER ESKISURUM_" + table});
        tx.execute({"CREATE TRIGGER TBLSURUM_ESKISURUM ACTIVE ON TRANSACTION COMMIT AS BEGIN END"});
        tx.execute({"REVOKE USAGE ON EXCEPTION ESKISURUM FROM PUBLIC"});
    });
    dm.db.forgetPrepared();
    dm.db.write([](Transaction& tx) { tx.execute({"UPDATE TBLSURUM SET SURUM = :N", {{"N", layoutVersion() - 1}}}); });
    const std::map<QString, int> fromTheVersionBefore = upgrade();
    EXPECT_EQ(fromTheVersionBefore, onceEach({{"TBLSURUM_ESKISURUM", 1}}));
    EXPECT_EQ(count("RDB$USER_PRIVILEGES WHERE RDB$RELATION_NAME = 'ESKISURUM' AND RDB$USER = 'PUBLIC' AND "
                    "RDB$PRIVILEGE = 'G'"),
              1);
}

} // namespace
