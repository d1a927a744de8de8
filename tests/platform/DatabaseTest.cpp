/*
 * Tests the database layer against real books: how values are stored, how transactions end, who
 * waits for whom, and what happens when the connection is lost. Work goes through dm.db, where a
 * write runs a function inside one transaction and undoes everything if it throws. Tests that cut
 * the connection first move the books to a server, which the fixture can kill and start again.
 */
#include "platform/IniFile.h"
#include "support/Books.h"

#include <QFile>

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct Database : BooksTest {
    void addBank(const QString& name) { insert("TBLBANKA", {{"BANKAADI", name}}); }

    void loseConnection()
    {
        killServer();
        startServer();
    }
};

TEST_F(Database, EveryKindOfValueComesBackAsItWent)
{
    // The text holds a quote, a semicolon and something that looks like a parameter, and the last
    // date is null. They must all come back as plain values.
    const Record note{{"BASNOTU", "'; DROP TABLE x; -- :ID %ğİ₺"},
                      {"BASTARIH", QDate(2024, 2, 29)},
                      {"BASSAAT", QTime(23, 59, 58)},
                      {"VADESI", QDate()}};
    const Record stored = dm.db.row("TBLNOTLAR", insert("TBLNOTLAR", note));
    for (const auto& [name, value] : note)
        EXPECT_EQ(stored[name], value) << name;

    // The length is given because the first byte is zero and would otherwise end the literal.
    const QByteArray logo = QByteArray("\0\xff", 2).repeated(50'000);
    // Compared inside EXPECT_TRUE, so a failure does not print 100,000 bytes.
    EXPECT_TRUE(dm.db.row("TBLFIRMABIL", insert("TBLFIRMABIL", {{"AMPLEM", logo}}))["AMPLEM"] == logo);
    const int price = insert("TBLAPIFIYAT", {{"ALISFIYAT", 99999999999.9999_d}});
    EXPECT_EQ(dm.db.row("TBLAPIFIYAT", price)["ALISFIYAT"], 99999999999.9999_d);
    // The shorter string must come back without padding, and ':A' inside quotes must not be taken
    // for a parameter.
    EXPECT_EQ(row("SELECT 1.25, IIF(1 = 1, 'ş', 'uzun'), ':A', DATE '2024-01-02' + TIME '03:04' FROM RDB$DATABASE"),
              "1,25|ş|:A|02.01.2024 03:04:00");
}

TEST_F(Database, AFailedWriteLeavesNothingAndAnOpenListOutlivesCommits)
{
    Cursor list = dm.db.openCursor({"SELECT * FROM TBLSTOKURUN ORDER BY ID"});
    RowSet groups = list.emptyRows();
    list.fetch(groups, 3);

    // Updating an ID that does not exist throws, and this must also undo the insert before it.
    EXPECT_THROW(dm.db.write([](Transaction& tx) {
        tx.insert("TBLBANKA", {{"BANKAADI", "YARIM"}});
        tx.update("TBLBANKA", 999, {{"BANKAADI", "YOK"}});
    }),
                 Error);
    addBank("TAM");

    EXPECT_EQ(rows("SELECT BANKAADI FROM TBLBANKA WHERE ID > 5"), QStringList{"TAM"});
    // The list was opened before both writes and still delivers its rest: 3 rows and 16 more make
    // 19. False means that no rows are left.
    EXPECT_FALSE(list.fetch(groups, 100));
    EXPECT_EQ(groups.size(), 19);
}

TEST_F(Database, ASecondWriterWaitsOnlySoLong)
{
    ConnectionSettings settings = dm.db.settings();
    settings.lockTimeoutSeconds = 1;
    Connection other;
    other.open(settings);
    // Even an empty write holds the lock, so the other connection gives up after one second.
    // Reading is not held up.
    dm.db.write([&](Transaction&) {
        EXPECT_THAT([&] { other.write([](Transaction&) {}); }, ThrowsMessage<Error>(HasSubstr("işlemi sürüyor")));
        EXPECT_TRUE(other.exists({"SELECT 1 FROM TBLBANKA"}));
    });
    EXPECT_NO_THROW(other.write([](Transaction&) {}));
}

TEST_F(Database, AStatementPreparedBeforeATableChangedIsNotUsedAfterIt)
{
    // Takes a Reader, so the same statement can run on the connection and inside a transaction.
    // Running it in both before the change gives each a chance to keep an outdated one.
    const auto columns = [&](Reader& db) { return db.select({"SELECT * FROM TBLBANKA"}).columns().size(); };
    const std::size_t before = columns(dm.db);
    dm.db.write([&](Transaction& tx) {
        EXPECT_EQ(columns(tx), before);
        tx.execute({"ALTER TABLE TBLBANKA ADD YENI INTEGER"});
    });
    EXPECT_EQ(columns(dm.db), before + 1);
    dm.db.write([&](Transaction& tx) { EXPECT_EQ(columns(tx), before + 1); });
}

TEST_F(Database, TwoLostConnectionsAreRetriedAndTheThirdIsReported)
{
    moveToServer();
    loseConnection();
    EXPECT_EQ(count("TBLBANKA"), 5);

    int runs = 0;
    // The function may run more than once. The first run's insert is lost with its connection, so
    // the second run leaves two rows and not three.
    dm.db.write([&](Transaction& tx) {
        tx.insert("TBLBANKA", {{"BANKAADI", "BİR"}});
        if (++runs == 1)
            loseConnection();
        tx.insert("TBLBANKA", {{"BANKAADI", "İKİ"}});
    });
    EXPECT_EQ(rows("SELECT BANKAADI FROM TBLBANKA WHERE ID > 5 ORDER BY ID"), QStringList({"BİR", "İKİ"}));

    loseConnection();
    // The retries are used up by now, so this loss is reported. The next call connects again and
    // finds 5 + 2 = 7 banks.
    EXPECT_THAT([&] { count("TBLBANKA"); }, ThrowsMessage<Error>(HasSubstr("sunucusuna ulaşılamıyor")));
    EXPECT_EQ(count("TBLBANKA"), 7);
}

TEST_F(Database, AWriteWhoseCommitIsInDoubtIsNotRunAgain)
{
    moveToServer();
    int runs = 0;
    const auto write = [&](Transaction& tx) {
        ++runs;
        tx.insert("TBLBANKA", {{"BANKAADI", "BELKİ"}});
        // The connection goes after the last statement, so only the commit can notice. The row may
        // be stored already, and a second run could store it twice.
        loseConnection();
    };
    EXPECT_THAT([&] { dm.db.write(write); }, ThrowsMessage<Error>(HasSubstr("kaydedilmiş olabilir")));
    EXPECT_EQ(runs, 1);
}

TEST_F(Database, BooksThatCannotBeOpenedSayWhyInTurkish)
{
    const auto failsWith = [&](const char* file, const char* text) {
        EXPECT_THAT([&] { dm.connectTo(file); }, ThrowsMessage<Error>(HasSubstr(text)));
    };
    QFile damaged(dataFolder() + "BOZUK.FDB");
    damaged.open(QIODevice::WriteOnly);
    damaged.write(QByteArray(100'000, 'x'));
    damaged.close();
    failsWith("BOZUK.FDB", "bozuk");
    failsWith("YOK.FDB", "bulunamadı");

    // Our own connection must be closed first, so that the other program is the one holding the
    // file. Leaving the block releases it.
    dm.db.close();
    {
        const OtherProgram other(dataFolder() + booksFile);
        failsWith(booksFile, "TEST.FDB veritabanı dosyasını başka bir program kullanıyor");
    }
    EXPECT_NO_THROW(dm.connectTo(booksFile));
    dm.db.close();

    startServer();
    IniFile::settings().set("Database", "Password", "yanlış").save();
    failsWith(booksFile, "şifreyi kabul etmedi");
    stopServer();
    failsWith(booksFile, "sunucusuna ulaşılamıyor");
}

} // namespace
