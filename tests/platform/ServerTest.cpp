#include "platform/ProgramFolder.h"
#include "support/Books.h"
#include "support/Paths.h"
#include "support/RogueServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QThread>

#include <csignal>

using testing::HasSubstr;
using testing::Not;

namespace {

/// The books on a server started by server.sh, and Firebird's own tools in the hands of whoever has read a terminal's
/// settings.ini.
struct Server : BooksTest {
    Server() { moveToServer(); }

    QString onServer(const QString& path) const
    {
        return QString("localhost/%1:%2").arg(dm.db.settings().port).arg(path);
    }

    /// Runs a tool with the server's user and password. Returns what it printed; `exitCode` tells how it ended.
    QString run(const QString& tool, const QStringList& arguments, const QByteArray& input = {},
                const QString& clientFolder = {})
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ISC_USER", dm.db.settings().user);
        environment.insert("ISC_PASSWORD", dm.db.settings().password);
        if (!clientFolder.isEmpty())
            environment.insert("FIREBIRD", clientFolder);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(tool, arguments);
        process.write(input);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(60'000)) << tool.toStdString();
        exitCode = process.exitCode();
        return QString::fromUtf8(process.readAll());
    }

    QString isql(const QString& sql, const QStringList& arguments = {}, const QString& clientFolder = {})
    {
        return run("isql-fb", QStringList{"-quiet"} + arguments, sql.toUtf8(), clientFolder);
    }

    /// A client of its own whose firebird.conf holds `settings`.
    static QString clientWith(const QByteArray& settings)
    {
        const QString folder = firebirdFolderForTools();
        QFile conf(folder + "firebird.conf");
        conf.open(QIODevice::WriteOnly);
        conf.write(settings);
        return folder;
    }

    int exitCode = 0;
};

TEST_F(Server, ThePasswordCreatesNoDatabaseOutsideTheBooksFolder)
{
    for (const QString& path : {ProgramYolu() + "dışarı.fdb", dataFolder() + "../yan.fdb"}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_THAT(isql("CREATE DATABASE '" + onServer(path) + "';").toStdString(),
                    HasSubstr("not allowed by server configuration"));
        EXPECT_FALSE(QFile::exists(path));
    }
    // The books' own folder still takes new books.
    EXPECT_EQ(isql("CREATE DATABASE '" + onServer(dataFolder() + "YENİ.FDB") + "';"), "");
    EXPECT_TRUE(QFile::exists(dataFolder() + "YENİ.FDB"));
}

TEST_F(Server, TheServiceManagerWritesNoBackupOutsideTheBooksFolder)
{
    const QString file = ProgramYolu() + "settings.ini";
    const QByteArray before = contentOf(file);
    const QString output = run("gbak", {"-b", "-se", onServer("service_mgr"), dataFolder() + booksFile, file});
    EXPECT_NE(exitCode, 0) << output.toStdString();
    EXPECT_THAT(output.toStdString(), HasSubstr("cannot open backup file"));
    EXPECT_EQ(contentOf(file), before);
}

TEST_F(Server, AFunctionOfALibraryCannotBeRun)
{
    const QString output = isql("DECLARE EXTERNAL FUNCTION ZK_ABS DOUBLE PRECISION RETURNS DOUBLE PRECISION BY VALUE "
                                "ENTRY_POINT 'IB_UDF_abs' MODULE_NAME 'ib_udf';"
                                "COMMIT;"
                                "SELECT ZK_ABS(-2) FROM RDB$DATABASE;",
                                {onServer(dataFolder() + booksFile)});
    EXPECT_THAT(output.toStdString(), HasSubstr("module name or entrypoint could not be found"));
    EXPECT_THAT(output.toStdString(), Not(HasSubstr("2.000")));
}

TEST_F(Server, OnlyAnEncryptedSessionOfTheCurrentMethodLogsIn)
{
    const QString books = onServer(dataFolder() + booksFile);
    const QString legacy = clientWith("AuthClient = Legacy_Auth\n");
    EXPECT_THAT(isql("SELECT 1 FROM RDB$DATABASE;", {books}, legacy).toStdString(),
                HasSubstr("Error occurred during login"));
    const QString plain = clientWith("WireCrypt = Disabled\n");
    EXPECT_THAT(isql("SELECT 1 FROM RDB$DATABASE;", {books}, plain).toStdString(),
                HasSubstr("Incompatible wire encryption levels"));

    EXPECT_EQ(row("SELECT MON$AUTH_METHOD, RDB$GET_CONTEXT('SYSTEM', 'WIRE_ENCRYPTED') FROM MON$ATTACHMENTS "
                  "WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION"),
              "Srp|TRUE");
}

using LinkedBooks = ProgramFolderTest;

TEST_F(LinkedBooks, OpenOnTheServerWhenTheirFolderIsALink)
{
    const QString folder = QDir::cleanPath(dataFolder()), disk = ProgramYolu() + "disk";
    ASSERT_TRUE(QDir().rename(folder, disk) && QFile::link(disk, folder));
    createBooks();
    startServer();
    dm.connectTo(booksFile);
    EXPECT_EQ(dm.db.scalar({"SELECT 1 FROM RDB$DATABASE"}).toInt(), 1);
}

using Stop = BooksTest;

TEST_F(Stop, EndsAServerThatDoesNotActOnIt)
{
    moveToServer();
    const int cari = addCari("Durmayan Sunucu");
    dm.db.close();
    // A stopped process takes no signal but a kill, as a server that has missed its stop request.
    const int pid = serverPid();
    ASSERT_EQ(kill(pid, SIGSTOP), 0);
    QElapsedTimer clock;
    clock.start();
    stopServer();
    EXPECT_LT(clock.elapsed(), 30'000);
    EXPECT_FALSE(alive(pid));
    QTcpServer port;
    EXPECT_TRUE(port.listen(QHostAddress("127.0.0.1"), serverPort())) << port.errorString().toStdString();
    port.close();

    startServer();
    dm.connectTo(booksFile);
    EXPECT_EQ(scalar(QString("SELECT UNVANSIRKET FROM TBLCARI WHERE ID = %1").arg(cari)).toString(), "Durmayan Sunucu");
}

TEST_F(Stop, NoServerOutlivesTheProcessOfItsTest)
{
    startServer();
    const int pid = serverPid();
    const QString folder = ProgramYolu();
    abandonServer();
    QElapsedTimer clock;
    clock.start();
    while ((alive(pid) || QFile::exists(folder)) && clock.elapsed() < 30'000)
        QThread::msleep(10);
    EXPECT_FALSE(alive(pid));
    EXPECT_FALSE(QFile::exists(folder));
}

using RogueServer = ProgramFolderTest;

TEST_F(RogueServer, AtATerminalsAddressHearsOfNoOldStyleLogin)
{
    const QByteArray packet = firstPacketTo([](int port) {
        Connection connection;
        EXPECT_THROW(connection.open({.host = "127.0.0.1", .port = port, .file = "/TEST.FDB", .password = "gizli"}),
                     DatabaseError);
    });
    EXPECT_THAT(packet, OffersOnlySrpAndAsksForEncryption()) << packet.toStdString();
}

} // namespace
