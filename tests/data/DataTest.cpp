/*
 * Tests the data layer against real books: running codes, seeding, login, the upgrade of older
 * books, the closed date range and the barcode search. The cases named Data use the fixture's
 * database and change its rows directly to set up a state before calling the function under test.
 */
#include "data/Queries.h"
#include "data/RunningCodes.h"
#include "data/Seed.h"
#include "data/Upgrade.h"
#include "support/Books.h"

namespace {

using Data = BooksTest;

// The number keeps its six digits until it outgrows them: CR999999 is followed by CR1000000. A
// code that does not end in a digit, like CR00A, gets a whole first code appended instead of being
// counted up.
TEST(RunningCodes, CarryAndGrow)
{
    const std::pair<const char*, const char*> cases[] = {{"", "CR000001"},
                                                         {"CR000005", "CR000006"},
                                                         {"CR000099", "CR000100"},
                                                         {"CR999999", "CR1000000"},
                                                         {"CR00A", "CR00ACR000001"}};
    for (const auto& [last, next] : cases)
        EXPECT_EQ(NextCariCode.after(last), next);
}

// The last row counts, not the highest number: CR000007 was inserted after CR000050, so CR000008
// follows. X1 came later still but lacks the prefix and is passed over.
TEST_F(Data, TheNextCodeFollowsTheLastRowWithThePrefix)
{
    for (const char* code : {"CR000050", "CR000007", "X1"})
        insert("TBLCARI", {{"KOD", code}, {"UNVANSIRKET", code}, {"CARITIPIID", 1}});
    EXPECT_EQ(dm.db.row("TBLCARI", addCari("YENİ"))["KOD"], "CR000008");
}

// The ids must come out the same on a second seeding, since rows refer to each other by them: item
// 10 has to find group 15 again. TBLBANKA keeps a row and must still have just that one
// afterwards, while the emptied TBLSTOKURUN is filled anew.
TEST_F(Data, SeededRowsGetTheirIdsAlsoAfterATableWasEmptied)
{
    execute("DELETE FROM TBLSTOKURUN");
    execute("DELETE FROM TBLBANKA WHERE ID > 1");
    seedBaseTables(dm.db);

    EXPECT_EQ(count("TBLBANKA"), 1);
    EXPECT_EQ(count("TBLSTOKURUN"), 19);
    EXPECT_EQ(row("SELECT s.ID, s.KOD, u.ID, u.KOD FROM TBLSTOK s JOIN TBLSTOKURUN u ON u.ID = s.URUNID "
                  "WHERE s.STOKADI = u.URUNGRUPADI AND s.STOKADI = 'TÜRK LİRASI'"),
              "10|ST0000010|15|SU0000015");
    // A row added after the seeding must get the next free id and not collide with a seeded one.
    EXPECT_EQ(insert("TBLSTOKGRUP", {{"GRUPADI", "Saat"}}), 9);
    EXPECT_EQ(dm.login.VarsayilanKasaID, 1);
    EXPECT_EQ(dm.login.DonemBitis, QDate(QDate::currentDate().year(), 12, 31));
}

// The refused attempts come first, while the password is still in clear text. Case matters, but
// spaces around it do not: " Gizli" matches the stored "Gizli ". That first success replaces the
// text by its hash, after which the password still works and the hash typed as a password does
// not.
TEST_F(Data, AClearTextPasswordIsHashedAtItsNextLogin)
{
    const int id = insert("TBLKULLANICI", {{"KULLANICIADI", "ESKİ"}, {"SIFRE", "Gizli "}, {"SIL", 0}});
    EXPECT_FALSE(logIn(dm.db, id, "gizli"));
    EXPECT_FALSE(logIn(dm.db, 99, ""));
    EXPECT_FALSE(logIn(dm.db, id, " Gizli").value().YetkiSil);

    const QString stored = dm.db.row("TBLKULLANICI", id)["SIFRE"].toString();
    EXPECT_TRUE(stored.startsWith("$argon2id$"));
    EXPECT_TRUE(logIn(dm.db, id, "Gizli"));
    EXPECT_FALSE(logIn(dm.db, id, stored));
}

TEST_F(Data, NewBooksAreBornAtThisVersionBehindItsGuard)
{
    EXPECT_EQ(scalar("SELECT MAX(SURUM) FROM TBLSURUM"), layoutVersion());
    // The login finds nothing to do in them.
    bool told = false;
    // Books already at this version must yield no messages and never call the progress function.
    EXPECT_EQ(upgradeBooks(
                  dm.db, {[](Transaction&, const Progress&) { return QStringList(); }, [&](int, int) { told = true; }}),
              QStringList());
    EXPECT_FALSE(told);
    // Looks for tables without an active trigger whose name starts with ESKISURUM_; an empty
    // result means the guard covers them all, including tables added later.
    EXPECT_EQ(rows("SELECT r.RDB$RELATION_NAME FROM RDB$RELATIONS r WHERE r.RDB$SYSTEM_FLAG = 0 AND NOT EXISTS "
                   "(SELECT 1 FROM RDB$TRIGGERS t WHERE t.RDB$RELATION_NAME = r.RDB$RELATION_NAME AND "
                   "t.RDB$TRIGGER_NAME STARTING WITH 'ESKISURUM_' AND t.RDB$TRIGGER_INACTIVE = 0)"),
              QStringList());
    // A connection without the session settings stands for an older program: it can open the
    // books, but its first write must be refused with the message about the newer version.
    ConnectionSettings older = dm.db.settings();
    older.session.clear();
    Connection program;
    program.open(older);
    EXPECT_THAT([&] { program.write([](Transaction& tx) {
                          tx.insert("TBLNOTLAR", {{"BASNOTU", "eski"}});
                      }); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("programın yeni bir sürümüyle güncellenmiştir")));
}

// Version 0 makes the books count as old. Lira, group 15, must change from grams to unit 2 in the
// register's balance, its movement and the bank's balance, while group 2, the 22 carat gold, keeps
// unit 1.
TEST_F(Data, OpeningOlderBooksCountsTheirRegistersLiraInPieces)
{
    execute("UPDATE TBLSURUM SET SURUM = 0");
    const auto balanceRow = [&](const char* table, const char* owner, int urunId) {
        return insert(table, {{"DONEMID", 1}, {owner, 1}, {"URUNID", urunId}, {"HESAPBIRIMID", HesapBirim::Gram}});
    };
    const int lira = balanceRow("TBLKASAURUN", "KASAID", seeded::urunLira);
    balanceRow("TBLKASAURUN", "KASAID", seeded::urun22Ayar);
    balanceRow("TBLBNKHSPURUN", "BNKHSPID", seeded::urunLira);
    insert("TBLKASAURUNHRKT", {{"DONEMID", 1},
                               {"KASAURUNID", lira},
                               {"ISLEMTIPIID", IslemTipi::KasaGiris},
                               {"HESAPBIRIMID", HesapBirim::Gram},
                               {"URUNID", seeded::urunLira},
                               {"KASAID", 1}});
    // UNION ALL keeps equal rows, so a lost or doubled row would show as well as a wrong unit.
    const QString units = "SELECT URUNID, HESAPBIRIMID FROM TBLKASAURUN UNION ALL "
                          "SELECT URUNID, HESAPBIRIMID FROM TBLKASAURUNHRKT UNION ALL "
                          "SELECT URUNID, HESAPBIRIMID FROM TBLBNKHSPURUN ORDER BY 1, 2";
    // The second pass proves that a further login leaves the converted rows alone.
    for (int login = 0; login < 2; ++login) {
        // No voucher here to settle.
        upgradeBooks(dm.db, {[](Transaction&, const Progress&) { return QStringList(); }});
        EXPECT_EQ(rows(units), QStringList({"2|1", "15|2", "15|2", "15|2"}));
    }
}

// With no closed range any date passes. Once 2024 is closed, its start does not limit the refusal:
// a date in 2023 is refused too. The end date itself is still closed, and the day after it is
// open.
TEST_F(Data, TheClosedRangeRefusesEveryDateUpToItsEnd)
{
    EXPECT_NO_THROW(Kesinlestirme(dm.db, QDate(2023, 3, 15)));
    insert("TBLKESINLESTIR", {{"BASTARIH", QDate(2024, 1, 1)}, {"BITTARIH", QDate(2024, 12, 31)}, {"DURUM", 1}});
    EXPECT_THROW(Kesinlestirme(dm.db, QDate(2023, 3, 15)), Refusal);
    EXPECT_THROW(Kesinlestirme(dm.db, QDate(2024, 12, 31)), Refusal);
    EXPECT_NO_THROW(Kesinlestirme(dm.db, QDate(2025, 1, 1)));
}

// Items 1 and 2 share the barcode, and ID - 1 gives them the states 0 and 1, so finding 2 shows
// that state 1 is the active one. The 500 letters, two bytes each in UTF-8, must simply find
// nothing instead of failing as too long.
TEST_F(Data, AScanFindsOnlyActiveItemsAndMayBeOfAnyLength)
{
    execute("UPDATE TBLSTOK SET BARKOD = '869', AKTIFPASIFID = ID - 1 WHERE ID <= 2");
    EXPECT_EQ(dm.db.scalar(QryStokBarkodBul("869")), 2);
    EXPECT_FALSE(dm.db.exists(QryStokBarkodBul(QString(500, u'ş'))));
}

} // namespace
