#include "platform/ProgramFolder.h"
#include "support/Books.h"
#include "support/Paths.h"
#include "support/RogueServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <future>
#include <iostream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using testing::HasSubstr;
using testing::Not;

namespace {

/// Whether this machine runs `command`, such as setarch with a personality it may not have.
bool runs(const QStringList& command)
{
    QProcess process;
    process.start(command.first(), command.mid(1));
    return process.waitForFinished(60'000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

/// Whether the kernel lets this user have namespaces, in which the server sees only its own files.
bool namespacesAllowed()
{
    return runs({"unshare", "--user", "--map-root-user", "--mount", "true"});
}

/// A launcher of server.sh as on a kernel that keeps namespaces from ordinary users: the script finds first an
/// `unshare` that fails as the kernel's refusal does.
QStringList withoutNamespaces()
{
    const QString folder = ProgramYolu() + "namespacesiz/";
    QDir().mkpath(folder);
    QFile unshare(folder + "unshare");
    unshare.open(QIODevice::WriteOnly);
    unshare.write("#!/bin/sh\necho 'unshare: unshare failed: Operation not permitted' >&2\nexit 1\n");
    unshare.close();
    unshare.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    return {"env", "PATH=" + folder + ":" + qEnvironmentVariable("PATH")};
}

/// The books on a server started by server.sh, and Firebird's own tools in the hands of whoever has read a terminal's
/// settings.ini.
struct Server : BooksTest {
    explicit Server(bool namespaces = true) { moveToServer(namespaces ? QStringList{} : withoutNamespaces()); }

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

    QString serviceManager(const QStringList& arguments)
    {
        return run("fbsvcmgr", QStringList{onServer("service_mgr")} + arguments);
    }

    /// Whether a station can still log in anew, after a refusal.
    bool aNewLoginWorks()
    {
        return isql("SELECT 'ACIK' FROM RDB$DATABASE;", {onServer(dataFolder() + booksFile)}).contains("ACIK");
    }

    /// A folder of the shop's user beside the books, such as one of its backups, where `names` are copies of the books
    /// that only that user may read: a gbak backup (.fbk), an nbackup one (.nbk) or a database.
    QString outsideWith(const QStringList& names)
    {
        const QString folder = ProgramYolu() + "yedek/", books = dataFolder() + booksFile;
        QDir().mkpath(folder);
        for (const QString& name : names) {
            const QString made = dataFolder() + name;
            if (name.endsWith(".fbk"))
                run("gbak", {"-b", "-se", onServer("service_mgr"), books, made});
            else if (name.endsWith(".nbk"))
                serviceManager({"action_nbak", "dbname", books, "nbk_file", made, "nbk_level", "0"});
            else
                QFile::copy(books, made);
            EXPECT_TRUE(QFile::rename(made, folder + name)) << name.toStdString();
            QFile::setPermissions(folder + name, QFile::ReadOwner | QFile::WriteOwner);
        }
        return folder;
    }

    struct Request {
        QString tool;
        QStringList arguments;
    };

    /// Restores and reads of copies of the books outside their folder, and of a file of the system's settings.
    QList<Request> readsOutside()
    {
        const QString outside = outsideWith({"gizli.fbk", "gizli.nbk", "gizli.fdb"});
        return {
            {"gbak", {"-c", "-se", onServer("service_mgr"), outside + "gizli.fbk", stolen}},
            {"fbsvcmgr",
             {onServer("service_mgr"), "action_nrest", "dbname", stolen, "nbk_file", outside + "gizli.nbk"}},
            {"fbsvcmgr",
             {onServer("service_mgr"), "action_db_stats", "dbname", outside + "gizli.fdb", "sts_hdr_pages"}},
            {"fbsvcmgr", {onServer("service_mgr"), "action_db_stats", "dbname", "/etc/passwd", "sts_hdr_pages"}},
        };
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

    /// A login by a method the server does not take is refused with a pointer to the log, which says why, in the
    /// server's folder and in the hands of a station with the password.
    void expectTheLogInItsFolderAndHandedToAStation()
    {
        EXPECT_THAT(isql("SELECT 1 FROM RDB$DATABASE;", {onServer(dataFolder() + booksFile)},
                         clientWith("AuthClient = Legacy_Auth\n"))
                        .toStdString(),
                    HasSubstr("check server firebird.log"));
        EXPECT_THAT(contentOf(ProgramYolu() + "server/firebird.log").toStdString(),
                    HasSubstr("No matching plugins on server"));
        const QString handed = serviceManager({"action_get_fb_log"});
        EXPECT_EQ(exitCode, 0);
        EXPECT_THAT(handed.toStdString(), HasSubstr("No matching plugins on server"));
    }

    int exitCode = 0;
    const QString stolen = dataFolder() + "ÇALINTI.FDB";
};

/// The same server where the kernel keeps namespaces from the shop's user: it sees the whole machine, and Landlock
/// alone keeps it to its files.
struct ServerWithoutNamespaces : Server {
    ServerWithoutNamespaces() : Server(false) {}
};

TEST_F(Server, ThePasswordCreatesNoDatabaseOutsideTheBooksFolder)
{
    for (const QString& path : {ProgramYolu() + "dışarı.fdb", dataFolder() + "../yan.fdb"}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_THAT(isql("CREATE DATABASE '" + onServer(path) + "';").toStdString(),
                    HasSubstr("not allowed by server configuration"));
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_TRUE(aNewLoginWorks());
    }
    // The books' own folder still takes new books.
    EXPECT_EQ(isql("CREATE DATABASE '" + onServer(dataFolder() + "YENİ.FDB") + "';"), "");
    EXPECT_TRUE(QFile::exists(dataFolder() + "YENİ.FDB"));
}

TEST_F(Server, TheServiceManagerWritesNoBackupOutsideTheBooksFolder)
{
    const QString books = dataFolder() + booksFile, settings = ProgramYolu() + "settings.ini";
    const QString nbackup = outsideWith({}) + "yeni.nbk";
    const QByteArray before = contentOf(settings);
    const struct {
        QString tool;
        QStringList arguments;
        const char* refusal;
    } cases[] = {
        {"gbak", {"-b", "-se", onServer("service_mgr"), books, settings}, "cannot open backup file"},
        // The engine's refusal of this one closed the server's listening socket with it.
        {"fbsvcmgr",
         {onServer("service_mgr"), "action_nbak", "dbname", books, "nbk_file", nbackup, "nbk_level", "0"},
         "Error creating backup file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const QString output = run(c.tool, c.arguments);
        EXPECT_NE(exitCode, 0) << output.toStdString();
        EXPECT_THAT(output.toStdString(), HasSubstr(c.refusal));
        EXPECT_TRUE(aNewLoginWorks());
    }
    EXPECT_EQ(contentOf(settings), before);
    EXPECT_FALSE(QFile::exists(nbackup));
}

TEST_F(Server, TheServiceManagerReadsNothingOutsideTheBooksFolder)
{
    for (const Request& request : readsOutside()) {
        SCOPED_TRACE(request.arguments.join(' ').toStdString());
        const QString output = run(request.tool, request.arguments);
        EXPECT_NE(exitCode, 0) << output.toStdString();
        EXPECT_THAT(output.toStdString(), Not(HasSubstr("ODS")));
        EXPECT_FALSE(QFile::exists(stolen));
        EXPECT_TRUE(aNewLoginWorks());
        QFile::remove(stolen);
    }
}

TEST_F(Server, AFileOutsideTheBooksFolderLooksTheSameWhetherItExistsOrNot)
{
    if (!namespacesAllowed())
        GTEST_SKIP() << "This kernel keeps namespaces from this user, and Landlock alone answers a file that exists "
                        "otherwise than one that does not.";

    const QRegularExpression file("gizli|passwd");
    for (const Request& request : readsOutside()) {
        SCOPED_TRACE(request.arguments.join(' ').toStdString());
        QString there = run(request.tool, request.arguments);
        const QString missing = run(request.tool, QStringList(request.arguments).replaceInStrings(file, "yok"));
        EXPECT_EQ(there.replace(file, "yok").toStdString(), missing.toStdString());
        QFile::remove(stolen);
    }
    // Nor does a folder that is not there tell itself apart when the server is to write into it.
    const QString books = dataFolder() + booksFile;
    auto nbackupInto = [&](const QString& folder) {
        return run("fbsvcmgr", {onServer("service_mgr"), "action_nbak", "dbname", books, "nbk_file",
                                folder + "/yeni.nbk", "nbk_level", "0"})
            .replace(folder, "FOLDER");
    };
    EXPECT_EQ(nbackupInto(outsideWith({})).toStdString(), nbackupInto(ProgramYolu() + "yok").toStdString());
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

TEST_F(Server, WritesItsLogInItsFolderAndHandsItToAStationWithThePassword)
{
    expectTheLogInItsFolderAndHandedToAStation();
}

TEST_F(ServerWithoutNamespaces, WritesItsLogInItsFolderAndHandsItToAStationWithThePassword)
{
    ASSERT_EQ(QFile::symLinkTarget(QString("/proc/%1/root").arg(serverPid())), "/");
    expectTheLogInItsFolderAndHandedToAStation();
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

TEST_F(Server, ConnectsToNoOtherPortOfTheMachine)
{
    // A local service that hangs up on whoever connects, and counts them.
    std::atomic<bool> asked = false;
    std::promise<int> port;
    auto connections = std::async(std::launch::async, [&] {
        QTcpServer service;
        service.listen(QHostAddress::LocalHost);
        port.set_value(service.serverPort());
        int count = 0;
        // A connection that the server made is waiting by the time the station has its answer.
        for (bool last = false; !last;) {
            last = asked;
            while (service.waitForNewConnection(last ? 0 : 100)) {
                ++count;
                service.nextPendingConnection()->abort();
            }
        }
        return count;
    });
    const QString output = isql(QString("SET TERM ^;"
                                        "EXECUTE BLOCK RETURNS (R INTEGER) AS BEGIN "
                                        "EXECUTE STATEMENT 'SELECT 1 FROM RDB$DATABASE' ON EXTERNAL '127.0.0.1/%1:x' "
                                        "AS USER 'SYSDBA' PASSWORD 'x' INTO :R; SUSPEND; END^")
                                    .arg(port.get_future().get()),
                                {onServer(dataFolder() + booksFile)});
    asked = true;
    EXPECT_EQ(connections.get(), 0);
    EXPECT_THAT(output.toStdString(), HasSubstr("Failed to establish a connection"));
    EXPECT_TRUE(aNewLoginWorks());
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

/// What a confined program could do that it must not, one line each, and whether it could do what it must.
constexpr const char* trespasses = R"(
use POSIX; use IO::Socket::INET; use IO::Socket::UNIX;
my ($folder, $socket, $port, $other) = @ARGV;
POSIX::close(0); defined POSIX::dup(0) or print "closed its standard input\n";
open(my $inside, '>', "$folder/izinli/yeni") or print "could not write inside: $!\n";
open(my $outside, '>', "$folder/yan") and print "wrote outside\n";
IO::Socket::UNIX->new(Peer => $socket) and print "connected to a local socket\n";
IO::Socket::INET->new(PeerAddr => "127.0.0.1:$port") and print "connected by TCP\n";
IO::Socket::INET->new(PeerAddr => "127.0.0.1:$port", Proto => 'udp') and print "connected by UDP\n";
IO::Socket::INET->new(LocalAddr => '127.0.0.1', LocalPort => 0, Listen => 1) or print "could not listen: $!\n";
IO::Socket::INET->new(LocalAddr => '127.0.0.1', LocalPort => $other, Listen => 1) and print "listened elsewhere\n";
)";

/// The command that runs what follows it confined by `rules`.
QStringList confinement(const QStringList& rules)
{
    return QStringList{"setpriv", "--no-new-privs", sourceFolder() + "scripts/confine.pl"} + rules + QStringList{"--"};
}

/// The program of the system calls that the confinement is tried with, built for this run of the tests.
QString calls()
{
    static QTemporaryDir folder;
    const QString program = folder.filePath("calls");
    if (!QFile::exists(program)) {
        EXPECT_TRUE(runs({"cc", "-O2", "-Wall", "-Werror", "-o", program, sourceFolder() + "tests/platform/calls.c"}));
    }
    return program;
}

// Under the personality of a 32-bit machine the kernel gives a 64-bit machine the 32-bit name, and the programs that
// run stay 64-bit.
TEST(Confinement, HoldsWhateverNameTheKernelGivesTheMachine)
{
    for (const QStringList& launcher : {QStringList{}, QStringList{"setarch", "linux32"}}) {
        SCOPED_TRACE(launcher.join(' ').toStdString());
        if (!launcher.isEmpty() && !runs(launcher + QStringList{"true"}))
            continue;
        QTemporaryDir folder;
        QDir().mkpath(folder.filePath("izinli"));
        QLocalServer local;
        QTcpServer service, other;
        ASSERT_TRUE(local.listen(folder.filePath("soket")) && service.listen(QHostAddress::LocalHost) &&
                    other.listen(QHostAddress::LocalHost));
        const QStringList ports{QString::number(service.serverPort()), QString::number(other.serverPort())};
        other.close();
        const QStringList confine = confinement({"--read=/", "--write=" + folder.filePath("izinli"), "--listen=0"});
        const QStringList command =
            launcher + confine + QStringList{"perl", "-e", trespasses, folder.path(), local.fullServerName()} + ports;
        QProcess confined;
        confined.start(command.first(), command.mid(1));
        ASSERT_TRUE(confined.waitForFinished(60'000));
        QString trespassed = QString::fromUtf8(confined.readAllStandardOutput());
        const QString warnings = QString::fromUtf8(confined.readAllStandardError());
        // What a kernel without Landlock's network rules cannot withhold, as the warning says.
        if (warnings.contains("Linux 6.7"))
            trespassed.remove("listened elsewhere\n");
        EXPECT_EQ(trespassed.toStdString(), "") << warnings.toStdString();
        EXPECT_EQ(confined.exitCode(), 0);
    }
}

// A program may also make the calls of another convention, which the kernel names by another architecture and numbers
// by another table: a 64-bit program on x86-64 makes those of i386 through `int 0x80`, and those of x32 (numbers of
// 0x40000000 and up, under x86-64's own name) where the kernel is built with them. They connect to a local socket,
// which Landlock leaves be, as the program's own connect would.
TEST(Confinement, HoldsForTheCallsOfEveryConvention)
{
#if !defined(__x86_64__)
    GTEST_SKIP() << "The calls of another convention are made here on x86-64 only.";
#endif
    QTemporaryDir folder;
    QLocalServer local;
    ASSERT_TRUE(local.listen(folder.filePath("soket")));
    // What the program says of its connect, and how many connections reached the socket.
    auto connect = [&](const QStringList& launcher, const QString& convention) {
        const QStringList command = launcher + QStringList{calls(), "connect", convention, local.fullServerName()};
        QProcess process;
        process.start(command.first(), command.mid(1));
        EXPECT_TRUE(process.waitForFinished(60'000));
        int reached = 0;
        for (; local.waitForNewConnection(0); ++reached)
            delete local.nextPendingConnection();
        return std::pair{QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError()), reached};
    };
    for (const QString convention : {"i386", "socketcall", "x32"}) {
        SCOPED_TRACE(convention.toStdString());
        // Unconfined, the call reaches the socket, unless this kernel takes no calls of the convention: one that
        // takes no x32 calls (most do not; Debian's only when booted with syscall.x32=y) answers ENOSYS, and one that
        // takes no 32-bit calls ends the program. The confined call then fails all the same, and the line below says
        // that the row shows no more than that.
        const auto [unconfined, reachedUnconfined] = connect({}, convention);
        EXPECT_THAT(unconfined.toStdString(), testing::AnyOf("connected\n", "refused: Function not implemented\n",
                                                             "ended: Segmentation fault\n"));
        if (reachedUnconfined == 0)
            std::cout << "This kernel takes no calls of the convention " << convention.toStdString() << " ("
                      << unconfined.trimmed().toStdString() << "), so a confined one cannot connect either.\n";
        const auto [confined, reached] = connect(confinement({"--read=/"}), convention);
        EXPECT_EQ(reached, 0);
        EXPECT_EQ(confined.toStdString(), "ended: Bad system call\n");
    }
}

using ConfinementRefusal = ProgramFolderTest;

// Where the kernel will not say which version of Landlock it has, the server is not started, and what it answered
// tells the technician what to do: another kernel, a boot with Landlock on, or a container or service manager whose
// own filter of calls lets Landlock through. A filter answers here as the kernel would.
TEST_F(ConfinementRefusal, NamesWhatTheKernelAnsweredForLandlock)
{
    const struct {
        int error;
        const char* says;
    } cases[] = {
        {ENOSYS, "has no Landlock"},
        {EOPNOTSUPP, "started with Landlock off"},
        {EPERM, "filter of system calls"},
    };
    QTcpServer free;
    ASSERT_TRUE(free.listen(QHostAddress::LocalHost));
    const QString port = QString::number(free.serverPort());
    free.close();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        const ServerScript run = runServerScript({"--port", port, "--bind", "127.0.0.1"},
                                                 {calls(), "answer", "444", QString::number(c.error)});
        EXPECT_EQ(run.exitCode, 1) << run.output.toStdString();
        EXPECT_THAT(run.errors.toStdString(), HasSubstr("The server is not started."));
        EXPECT_THAT(run.errors.toStdString(), HasSubstr(c.says));
        EXPECT_THAT(run.errors.toStdString(), HasSubstr(strerror(c.error)));
    }
}

using Personality = ProgramFolderTest;

TEST_F(Personality, OfA32BitMachineStartsTheServer)
{
    const QStringList launcher{"setarch", "linux32"};
    if (!runs(launcher + QStringList{"true"}))
        GTEST_SKIP() << "This machine has no personality of a 32-bit one.";
    createBooks();
    startServer(launcher);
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

TEST_F(Stop, SaysWhetherItStoppedAServer)
{
    moveToServer();
    dm.db.close();
    const int pid = serverPid();
    ServerScript run = runServerScript({"--stop"});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.output.toStdString(),
              QString("The server on port %1 was stopped.\n").arg(serverPort()).toStdString());
    EXPECT_FALSE(alive(pid));
    run = runServerScript({"--stop"});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_THAT(run.output.toStdString(), HasSubstr("No server was running"));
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

/// The books on a server that server.sh started on loopback, for starts and stops that follow it.
struct ServerStart : ProgramFolderTest {
    ServerStart()
    {
        createBooks();
        startServer();
        dm.connectTo(booksFile);
    }

    /// Whether a station can open the books anew, as after a restart of its program.
    bool aNewLoginWorks()
    {
        dm.db.close();
        try {
            dm.connectTo(booksFile);
            return dm.db.scalar({"SELECT 1 FROM RDB$DATABASE"}).toInt() == 1;
        } catch (const Error& error) {
            ADD_FAILURE() << error.what();
            return false;
        }
    }

    QStringList onPort(int port, QStringList arguments = {"--bind", "127.0.0.1"})
    {
        return QStringList{"--port", QString::number(port)} + arguments;
    }
};

TEST_F(ServerStart, ARefusedStartLeavesTheRunningServerAsItWas)
{
    const QString usage = "Usage: ./server.sh [--port N] [--bind ADDRESS] | --stop";
    const int pid = serverPid();
    const QString settings = ProgramYolu() + "settings.ini";
    const QByteArray before = contentOf(settings);
    const struct {
        const char* what;
        QString holder;        ///< where another program listens on the port; empty: none does
        QStringList arguments; ///< with %1 for the port
        QString refusal;
    } cases[] = {
        {"another program's port", "127.0.0.1", {"--port", "%1", "--bind", "127.0.0.1"}, "Port %1 is in use"},
        // Connecting to localhost finds nothing there, but a server on every address cannot bind it.
        {"a port held on one address only", "127.0.0.2", {"--port", "%1"}, "Port %1 is in use"},
        // The server sees no list of hosts, so it could not look the name up.
        {"a name for the address", "", {"--port", "%1", "--bind", "localhost"}, "--bind takes an address"},
        // The system would give the server a port of its choice, which no station knows.
        {"port 0", "", {"--port", "0", "--bind", "127.0.0.1"}, "Not a port number: 0"},
        {"--port without its number", "", {"--bind", "127.0.0.1", "--port"}, usage},
        {"--bind without its address", "", {"--port", "%1", "--bind"}, usage},
        {"--bind with an empty address", "", {"--port", "%1", "--bind", ""}, usage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTcpServer holder;
        ASSERT_TRUE(holder.listen(QHostAddress(c.holder.isEmpty() ? "127.0.0.1" : c.holder)));
        const QString port = QString::number(holder.serverPort());
        if (c.holder.isEmpty())
            holder.close();
        const ServerScript run = runServerScript(QStringList(c.arguments).replaceInStrings("%1", port));
        EXPECT_EQ(run.exitCode, 1) << run.output.toStdString();
        EXPECT_THAT(run.errors.toStdString(), HasSubstr(QString(c.refusal).replace("%1", port).toStdString()));
        EXPECT_EQ(serverPid(), pid);
        EXPECT_TRUE(alive(pid));
        EXPECT_EQ(contentOf(settings).toStdString(), before.toStdString());
        EXPECT_TRUE(aNewLoginWorks());
    }
}

TEST_F(ServerStart, AStartOnTheRunningServersPortReplacesItAndSaysSo)
{
    const int pid = serverPid();
    const ServerScript run = runServerScript(onPort(serverPort()));
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_THAT(
        run.output.toStdString(),
        HasSubstr(QString("The server on port %1 was stopped, to be replaced.").arg(serverPort()).toStdString()));
    EXPECT_FALSE(alive(pid));
    EXPECT_NE(serverPid(), pid);
    EXPECT_TRUE(aNewLoginWorks());
}

TEST_F(ServerStart, ServesBesideAnotherProgramOnAnotherAddressOfItsPort)
{
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress("127.0.0.2")));
    const ServerScript run = runServerScript(onPort(other.serverPort()));
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(aNewLoginWorks());
    EXPECT_EQ(dm.db.settings().port, other.serverPort());
}

TEST_F(ServerStart, AStartWhosePortIsTakenMeanwhileEndsWhatItStarted)
{
    dm.db.close();
    // The port is taken as soon as the running server lets go of it, while the script sets up the new one. Should
    // the new server win that race, the try counts for nothing and is made again.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int old = serverPid();
        QProcess script;
        startServerScript(script, onPort(serverPort()));
        QTcpServer holder;
        QElapsedTimer clock;
        clock.start();
        while (!holder.listen(QHostAddress("127.0.0.1"), serverPort()) && !script.waitForFinished(1) &&
               clock.elapsed() < 120'000) {
        }
        const ServerScript run = finish(script);
        if (!holder.isListening())
            continue;
        EXPECT_EQ(run.exitCode, 1) << run.output.toStdString();
        EXPECT_THAT(run.errors.toStdString(),
                    HasSubstr(QString("Port %1 was taken by another program").arg(serverPort()).toStdString()));
        const int started = serverPid();
        EXPECT_NE(started, old);
        EXPECT_FALSE(alive(started));
        return;
    }
    ADD_FAILURE() << "The new server took its port first at every try.";
}

/// The processes of Firebird that serve this test's program folder, as the script starts them.
QList<int> serversOfTheFolder()
{
    QList<int> found;
    for (const QString& name : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const int pid = name.toInt();
        if (contentOf(QString("/proc/%1/comm").arg(pid)) == "firebird\n" && alive(pid) && servesTheProgramFolder(pid))
            found << pid;
    }
    return found;
}

/// The file whose lock the starts and stops of one program folder take in turn.
QString scriptLock()
{
    return ProgramYolu() + "server/start-stop.lock";
}

/// Whether a start or a stop could take its turn now: no process holds the lock, the servers above all.
bool scriptLockFree()
{
    return runs({"flock", "--nonblock", scriptLock(), "true"});
}

TEST_F(ServerStart, NoProgramThatAStartRunsHoldsItsLock)
{
    dm.db.close();
    // Each program found first in this folder notes whether it holds the lock file open, and runs the real one.
    const QString folder = ProgramYolu() + "gozcu/", notes = folder + "notlar";
    QDir().mkpath(folder);
    QFile watcher(folder + "gozcu");
    watcher.open(QIODevice::WriteOnly);
    watcher.write("#!/bin/sh\n"
                  "name=$(basename \"$0\")\n"
                  "echo \"$name $(ls -l /proc/$$/fd | grep -c start-stop.lock)\" >>\"$NOTES\"\n"
                  "PATH=${PATH#*:} exec \"$name\" \"$@\"\n");
    watcher.close();
    watcher.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    const QStringList programs{"setsid", "setpriv", "isql-fb", "cc"};
    for (const QString& program : programs)
        ASSERT_TRUE(QFile::link(folder + "gozcu", folder + program));
    // So that the library of the server's log is built again.
    QFile::remove(ProgramYolu() + "server/server-log.so");

    const ServerScript run = runServerScript(
        onPort(serverPort()), {"env", "NOTES=" + notes, "PATH=" + folder + ":" + qEnvironmentVariable("PATH")});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString noted = QString::fromUtf8(contentOf(notes));
    for (const QString& program : programs)
        EXPECT_THAT(noted.toStdString(), HasSubstr((program + " 0\n").toStdString()));
    EXPECT_THAT(noted.toStdString(), Not(testing::ContainsRegex(" [1-9]")));
    EXPECT_TRUE(aNewLoginWorks());
}

// Two starts, or a start and a stop, that meet leave what one after the other would have left: the last start's
// server, the only one, named by the pid file and open to a login, or no server after a stop that came last.
TEST_F(ServerStart, StartsAndStopsThatMeetRunOneAfterTheOther)
{
    dm.db.close();
    const QStringList start = onPort(serverPort()), stop{"--stop"};
    const QString stopped = QString("The server on port %1 was stopped.\n").arg(serverPort());
    for (const int offset : {0, 100, 250, 400}) {
        for (const QStringList& second : {start, stop}) {
            SCOPED_TRACE(QString("a start, then a %1 %2 ms later")
                             .arg(second == start ? "start" : "stop")
                             .arg(offset)
                             .toStdString());
            QProcess scripts[2];
            startServerScript(scripts[0], start);
            QThread::msleep(offset);
            startServerScript(scripts[1], second);
            const ServerScript first = finish(scripts[0]), last = finish(scripts[1]);
            for (const ServerScript& run : {first, last}) {
                EXPECT_EQ(run.exitCode, 0) << run.output.toStdString() << run.errors.toStdString();
                for (const char* raw : {"Database already opened", "cannot stat", "No such file", "Permission denied"})
                    EXPECT_THAT((run.output + run.errors).toStdString(), Not(HasSubstr(raw)));
            }
            // After a stop the server is gone, unless the stop took its turn first.
            const QList<int> servers = serversOfTheFolder();
            if (second == stop && servers.isEmpty())
                continue;
            EXPECT_EQ(servers, QList<int>{serverPid()});
            EXPECT_TRUE(scriptLockFree());
            EXPECT_TRUE(aNewLoginWorks());
            dm.db.close();
        }
    }
    if (serversOfTheFolder().isEmpty())
        startServer();
    const int pid = serverPid();
    const ServerScript run = runServerScript(stop);
    EXPECT_EQ(run.output.toStdString(), stopped.toStdString());
    EXPECT_FALSE(alive(pid));
    EXPECT_TRUE(serversOfTheFolder().isEmpty());
}

TEST_F(ServerStart, AStartWaitsForTheStartOrStopUnderWayAndWritesNothingMeanwhile)
{
    dm.db.close();
    const int pid = serverPid();
    const QStringList written{"settings.ini", "server/pid", "server/firebird.conf", "server/security.fdb"};
    QList<QByteArray> before;
    for (const QString& file : written)
        before << contentOf(ProgramYolu() + file);
    // Held as a start or a stop under way holds it.
    const int held = open(QFile::encodeName(scriptLock()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    QProcess script;
    startServerScript(script, onPort(serverPort()));
    QByteArray said;
    while (!said.contains("waits") && script.waitForReadyRead(30'000))
        said += script.readAllStandardOutput();
    EXPECT_THAT(said.toStdString(), HasSubstr("Another start or stop of the server on"));
    EXPECT_FALSE(script.waitForFinished(1000));
    for (qsizetype i = 0; i < written.size(); ++i)
        EXPECT_EQ(contentOf(ProgramYolu() + written[i]), before[i]) << written[i].toStdString();
    EXPECT_TRUE(alive(pid));

    close(held);
    const ServerScript run = finish(script);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_FALSE(alive(pid));
    EXPECT_EQ(serversOfTheFolder(), QList<int>{serverPid()});
    EXPECT_TRUE(aNewLoginWorks());
}

// Broken off while it waits for its server to listen, which a stop signal holds back, a start ends that server and
// says so.
TEST_F(ServerStart, AStartBrokenOffEndsItsServerAndSaysSo)
{
    dm.db.close();
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        for (int attempt = 0;; ++attempt) {
            ASSERT_LT(attempt, 5) << "The server listened before it could be held back, at every try.";
            if (serversOfTheFolder().isEmpty())
                startServer();
            const int old = serverPid();
            QProcess script;
            startServerScript(script, onPort(serverPort()));
            int started = old;
            QElapsedTimer clock;
            clock.start();
            while ((started == old || started <= 0) && script.state() != QProcess::NotRunning &&
                   clock.elapsed() < 120'000) {
                script.waitForFinished(1);
                started = serverPid();
            }
            ASSERT_NE(started, old) << finish(script).errors.toStdString();
            kill(started, SIGSTOP);
            kill(static_cast<pid_t>(script.processId()), signal);
            const ServerScript run = finish(script);
            if (run.exitCode == 0) {
                // It listened before the stop signal reached it.
                kill(started, SIGCONT);
                continue;
            }
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_THAT(run.errors.toStdString(),
                        HasSubstr("The start was broken off, so it ended the server it had started"));
            EXPECT_FALSE(alive(started));
            EXPECT_TRUE(serversOfTheFolder().isEmpty());
            break;
        }
    }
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
