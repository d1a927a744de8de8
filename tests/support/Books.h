#pragma once

#include "data/uDm.h"
#include "support/Printing.h"

#include <QProcess>
#include <QTemporaryDir>

/// What a run of server.sh printed, and how it ended.
struct ServerScript {
    int exitCode = -1;
    QString output, errors;
};

/// A program folder of its own, with blanks and Turkish letters in its path, that holds only the template.
class ProgramFolderTest : public testing::Test {
protected:
    ProgramFolderTest();
    ~ProgramFolderTest() override;

    /// Copies the template to "datalar/TEST.FDB".
    void createBooks();
    /// Restores a compressed gbak backup of tests/data/fixtures/ as "datalar/TEST.FDB", untouched by this version.
    void restoreBooks(const QString& fixture);
    /// Starts a Firebird server on the program folder, on loopback and a free port; it is stopped after the test, and
    /// killed with the program folder if the test's process dies first. The embedded engine must let go of the books
    /// first. A `launcher`, such as setarch and its arguments, runs server.sh.
    void startServer(const QStringList& launcher = {});
    void stopServer();
    /// `kill -9`; startServer() brings it back on the same port.
    void killServer();
    /// The server's process, as its pid file names it.
    int serverPid() const;
    int serverPort() const { return port_; }
    /// Lets go of the server as a process that dies does.
    void abandonServer();
    /// Starts server.sh on the program folder, through `launcher` (a command and its arguments) when one is given;
    /// `finish` waits for it to end.
    static void startServerScript(QProcess& script, const QStringList& arguments, QStringList launcher = {});
    static ServerScript finish(QProcess& script);
    static ServerScript runServerScript(const QStringList& arguments, const QStringList& launcher = {});

    static constexpr const char* booksFile = "TEST.FDB";

private:
    /// Starts the process that kills the server and removes the program folder if this process dies first.
    void watchServer();
    /// Ends the server, if it still runs, by a kill.
    void endServer();

    QTemporaryDir folder_;
    int port_ = 0;
    /// The writing end of a pipe to a process that kills the server when it is closed without a last line.
    int watch_ = -1;

protected:
    TDM dm;
};

/// Another program's embedded engine, with lock files of its own, which keeps `file` open as long as this lives.
class OtherProgram {
public:
    explicit OtherProgram(const QString& file);
    ~OtherProgram();

private:
    QTemporaryDir locks_;
    QProcess isql_;
};

/// Whether process `pid` exists and has not ended.
bool alive(int pid);
/// Whether process `pid` is one that server.sh started for this test's program folder, or one of its chain.
bool servesTheProgramFolder(int pid);

/// The IDs that the seed gives.
namespace seeded {
constexpr int urun22Ayar = 2, urunCeyrek = 7, urunLira = 15, urunDolar = 16;
constexpr int stokBilezik = 1, stokCeyrek = 3, stokLira = 10, stokDolar = 11;
constexpr int kasa = 1, bnkHsp = 1;
} // namespace seeded

/// Freshly seeded books, opened by the embedded engine, with "Admin" logged in.
class BooksTest : public ProgramFolderTest {
protected:
    BooksTest();

    /// Reconnects to the same books over TCP, on a server that `launcher`, if any, starts as startServer() does.
    void moveToServer(const QStringList& launcher = {});

    Value scalar(const QString& sql) { return dm.db.scalar({sql}); }
    /// The first row's values, joined by "|": a whole row can be compared at a glance.
    QString row(const QString& sql) { return rows(sql).value(0); }
    QStringList rows(const QString& sql);
    int count(const QString& tableAndCondition) { return scalar("SELECT COUNT(*) FROM " + tableAndCondition).toInt(); }
    void execute(const QString& sql);
    int insert(const QString& table, const Record& columns);
    int addCari(const QString& title);
};
