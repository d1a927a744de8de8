/*
 * Gives each test a program folder of its own and, on request, books in it and a Firebird server
 * on it. The server is run through server.sh and guarded by a separate watcher process, which
 * waits on a pipe and cleans up if this process dies. The destructor takes things down in order:
 * the connection, the server by script, whatever is left of it by a kill, and last the watcher,
 * which is told that nothing remains to be done. BooksTest builds on this with seeded books and
 * short ways to query and change them.
 */
#include "support/Books.h"

#include "data/RunningCodes.h"
#include "data/Seed.h"
#include "platform/Machine.h"
#include "platform/ProgramFolder.h"
#include "support/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTcpServer>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int freePort()
{
    // Listening without a port number makes the system choose a free one; the probe gives it up on
    // return, so that the server can take it.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

/// Throws unless the run ended well, with what the script and the server's log said.
void check(const ServerScript& run)
{
    if (run.exitCode == 0)
        return;
    QFile log(ProgramYolu() + "server/firebird.log");
    log.open(QIODevice::ReadOnly);
    throw Error("server.sh failed: " + run.errors + "\nfirebird.log ends with:\n" + log.readAll().right(2000));
}

/// Waits a bounded time for process `pid` to end.
bool ends(int pid)
{
    // At most 3000 waits of 10 milliseconds, about 30 seconds; the loop stops as soon as the
    // process has ended.
    for (int wait = 0; wait < 3000 && alive(pid); ++wait)
        QThread::msleep(10);
    return !alive(pid);
}

/// Kills the server of program folder $1 and removes folder $2 unless a line comes on descriptor 3 first. It leaves the
/// process that starts it at once, so that it runs on whatever ends that process and its children.
constexpr const char* watcher = R"(
(
    read -r _ <&3 && exit
    root=$(realpath "$1/server") && pid=$(cat "$root/pid") || pid=
    if [ -n "$pid" ] && tr '\0' '\n' <"/proc/$pid/environ" | grep -qxF "FIREBIRD=$root"; then
        kill -9 "-$pid"
        for _ in $(seq 300); do
            state=$(sed 's/.*) //' "/proc/$pid/stat" | cut -c1)
            [ -n "$state" ] && [ "$state" != Z ] || break
            sleep 0.1
        done
    fi
    rm -rf "$2"
) 2>/dev/null &)";

} // namespace

bool alive(int pid)
{
    // The state follows the name in brackets; "Z" is a process that has ended and waits to be reaped.
    const QByteArray stat = contentOf(QString("/proc/%1/stat").arg(pid));
    // The last bracket counts, as the name may contain some itself. For a process that does not
    // exist the content is empty, so lastIndexOf gives -1 and the sum is 1, which the test for at
    // least 2 turns down.
    const qsizetype state = stat.lastIndexOf(") ") + 2;
    return state >= 2 && stat.mid(state, 1) != "Z";
}

bool servesTheProgramFolder(int pid)
{
    // The script gives its server the environment of the server's folder, which no other process has.
    const QByteArray server = "FIREBIRD=" + QFile::encodeName(QFileInfo(ProgramYolu() + "server").canonicalFilePath());
    // The entries of environ are separated by null bytes and compared whole, so a folder with a
    // longer name does not match. A missing pid file gives 0, which is ruled out first.
    return pid > 0 && contentOf(QString("/proc/%1/environ").arg(pid)).split('\0').contains(server);
}

ProgramFolderTest::ProgramFolderTest()
{
    // Comes first, because the paths below are built on the program folder.
    setProgramYolu(folder_.filePath("Kuyumcu Dükkânı"));
    QDir().mkpath(dataFolder());
    QFile::copy(buildFolder() + "ZOVO_SABLON.FDB", ProgramYolu() + "ZOVO_SABLON.FDB");
}

ProgramFolderTest::~ProgramFolderTest()
{
    // The books are let go before the server that may be serving them is stopped.
    dm.db.close();
    if (port_ == 0)
        return;
    // A destructor that throws ends the whole test program; a failed stop fails only this test.
    try {
        stopServer();
    } catch (const Error& error) {
        ADD_FAILURE() << error.what();
    }
    endServer();
    if (watch_ >= 0) {
        // The watcher's read succeeds on this line and it exits. Closing the pipe without it would
        // be the end of input, on which the watcher kills the server and removes the folder.
        const bool told = write(watch_, "\n", 1) == 1;
        close(watch_);
        EXPECT_TRUE(told);
    }
}

void ProgramFolderTest::createBooks()
{
    QFile::copy(ProgramYolu() + "ZOVO_SABLON.FDB", dataFolder() + booksFile);
}

OtherProgram::OtherProgram(const QString& file)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FIREBIRD_LOCK", locks_.path());
    isql_.setProcessEnvironment(environment);
    // Another program's engine, not one that shares this one's open books.
    passNoFiles(isql_);
    isql_.start("isql-fb", {"-quiet", "-user", "SYSDBA", file});
    // The answer proves that the file is open. The input stays open afterwards, so isql-fb waits
    // for more commands and keeps hold of the file.
    isql_.write("SELECT 'TUTUYOR' FROM RDB$DATABASE;\n");
    QByteArray said;
    // The output may come in pieces, so it is gathered until the word is complete; the wait gives
    // up after 30 seconds of silence or when the process ends.
    while (!said.contains("TUTUYOR") && isql_.waitForReadyRead(30'000))
        said += isql_.readAllStandardOutput();
    if (!said.contains("TUTUYOR"))
        throw Error("isql-fb did not open " + file + ": " + isql_.readAllStandardError());
}

OtherProgram::~OtherProgram()
{
    isql_.kill();
    isql_.waitForFinished(30'000);
}

void ProgramFolderTest::restoreBooks(const QString& fixture)
{
    const QString backup = ProgramYolu() + "restored.fbk";
    QProcess unpack;
    unpack.setStandardOutputFile(backup);
    unpack.start("xz", {"--decompress", "--stdout", sourceFolder() + "tests/data/fixtures/" + fixture});
    QProcess restore;
    restore.setProcessChannelMode(QProcess::MergedChannels);
    // If unpacking fails, gbak is never started and the wait below returns false, so both failures
    // end in the same error.
    if (unpack.waitForFinished(120'000) && unpack.exitCode() == 0)
        restore.start("gbak", {"-create", "-user", "SYSDBA", backup, dataFolder() + booksFile});
    if (!restore.waitForFinished(120'000) || restore.exitCode() != 0)
        throw Error("The books could not be restored from " + fixture + ": " + unpack.readAllStandardError() +
                    restore.readAll());
    QFile::remove(backup);
}

void ProgramFolderTest::startServerScript(QProcess& script, const QStringList& arguments, QStringList launcher)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZIRKANO_HOME", ProgramYolu());
    script.setProcessEnvironment(environment);
    // The first element becomes the program and the rest its arguments: a launcher {"a", "b"} with
    // "--stop" runs a with b, server.sh and --stop. Without a launcher, server.sh itself is the
    // program.
    launcher << sourceFolder() + "server.sh" << arguments;
    script.start(launcher.takeFirst(), launcher);
}

ServerScript ProgramFolderTest::finish(QProcess& script)
{
    ServerScript run;
    // A run that times out or crashes keeps the exit code -1, which check() treats as a failure.
    if (script.waitForFinished(120'000) && script.exitStatus() == QProcess::NormalExit)
        run.exitCode = script.exitCode();
    run.output = QString::fromUtf8(script.readAllStandardOutput());
    run.errors = QString::fromUtf8(script.readAllStandardError());
    return run;
}

ServerScript ProgramFolderTest::runServerScript(const QStringList& arguments, const QStringList& launcher)
{
    QProcess script;
    startServerScript(script, arguments, launcher);
    return finish(script);
}

void ProgramFolderTest::startServer(const QStringList& launcher)
{
    // Done for the first start only, so a server started again after killServer() gets the same
    // port and the same watcher. The watcher is set up before the server runs.
    if (port_ == 0) {
        port_ = freePort();
        watchServer();
    }
    check(runServerScript({"--port", QString::number(port_), "--bind", "127.0.0.1"}, launcher));
}

void ProgramFolderTest::stopServer()
{
    check(runServerScript({"--stop"}));
}

void ProgramFolderTest::killServer()
{
    const int pid = serverPid();
    ASSERT_GT(pid, 0);
    kill(pid, SIGKILL);
    ASSERT_TRUE(ends(pid));
}

int ProgramFolderTest::serverPid() const
{
    // Gives 0 when the file is missing or holds no number.
    return contentOf(ProgramYolu() + "server/pid").trimmed().toInt();
}

void ProgramFolderTest::watchServer()
{
    int pipeEnds[2];
    // Close-on-exec keeps the writing end out of programs started later; one that held it would
    // hide the death of this process from the watcher.
    ASSERT_EQ(pipe2(pipeEnds, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], 3);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // Leaves the watcher only its standard streams and the pipe on 3, so it holds none of the
    // files that are open here.
    posix_spawn_file_actions_addclosefrom_np(&actions, 4);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // In a session of its own, the watcher is not reached by signals sent to the test's process
    // group.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    const QByteArray folder = QFile::encodeName(ProgramYolu()), temporary = QFile::encodeName(folder_.path());
    const char* arguments[] = {"sh", "-c", watcher, "sh", folder.data(), temporary.data(), nullptr};
    pid_t shell = 0;
    const int spawned = posix_spawn(&shell, "/bin/sh", &actions, &attributes, const_cast<char**>(arguments), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[0]);
    watch_ = pipeEnds[1];
    ASSERT_EQ(spawned, 0);
    // The shell puts the watcher in the background and exits at once, so this wait is short and
    // leaves no zombie.
    ASSERT_EQ(waitpid(shell, nullptr, 0), shell);
}

void ProgramFolderTest::endServer()
{
    const int pid = serverPid();
    // The number in the pid file may by now belong to a process that has nothing to do with this
    // test, so it is checked before the kill.
    if (!servesTheProgramFolder(pid))
        return;
    // The negative number addresses the whole process group; if that fails, the process alone is
    // killed.
    if (kill(-pid, SIGKILL) != 0)
        kill(pid, SIGKILL);
    EXPECT_TRUE(ends(pid)) << "The server, process " << pid << ", outlives its test.";
}

void ProgramFolderTest::abandonServer()
{
    close(watch_);
    // Tells the destructor that there is no pipe left to write to.
    watch_ = -1;
}

BooksTest::BooksTest()
{
    createBooks();
    dm.connectTo(booksFile);
    seedBaseTables(dm.db);
    dm.login = logIn(dm.db, 1, "").value();
    dm.login.AktifDatabaseAdi = "TEST";
}

void BooksTest::moveToServer(const QStringList& launcher)
{
    dm.db.close();
    startServer(launcher);
    dm.connectTo(booksFile);
}

QStringList BooksTest::rows(const QString& sql)
{
    QStringList lines;
    for (const Record& record : dm.db.select({sql}).records()) {
        QStringList values;
        // Spelled out so that a null differs from an empty text in the joined line.
        for (const Record::Field& field : record)
            values << (field.value.isNull() ? "null" : field.value.toString());
        lines << values.join(u'|');
    }
    return lines;
}

void BooksTest::execute(const QString& sql)
{
    dm.db.write([&](Transaction& tx) { tx.execute({sql}); });
}

int BooksTest::insert(const QString& table, const Record& columns)
{
    int id = 0;
    dm.db.write([&](Transaction& tx) { id = tx.insert(table, columns); });
    return id;
}

int BooksTest::addCari(const QString& title)
{
    int id = 0;
    dm.db.write([&](Transaction& tx) {
        // The code is drawn in the same transaction as the insert, so both are kept or undone
        // together.
        id = tx.insert("TBLCARI", {{"KOD", NextCariCode(tx)}, {"UNVANSIRKET", title}, {"CARITIPIID", 1}});
    });
    return id;
}
