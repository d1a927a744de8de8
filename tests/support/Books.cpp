#include "support/Books.h"

#include "data/RunningCodes.h"
#include "data/Seed.h"
#include "platform/ProgramFolder.h"
#include "support/Paths.h"

#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QThread>

#include <csignal>

namespace {

int freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

void runServerScript(const QStringList& arguments)
{
    QProcess script;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZIRKANO_HOME", ProgramYolu());
    script.setProcessEnvironment(environment);
    script.start(sourceFolder() + "server.sh", arguments);
    if (!script.waitForFinished(120'000) || script.exitCode() != 0)
        throw Error("server.sh failed: " + script.readAllStandardError());
}

} // namespace

ProgramFolderTest::ProgramFolderTest()
{
    setProgramYolu(folder_.filePath("Kuyumcu Dükkânı"));
    QDir().mkpath(dataFolder());
    QFile::copy(buildFolder() + "ZOVO_SABLON.FDB", ProgramYolu() + "ZOVO_SABLON.FDB");
}

ProgramFolderTest::~ProgramFolderTest()
{
    dm.db.close();
    if (port_ != 0)
        stopServer();
}

void ProgramFolderTest::createBooks()
{
    QFile::copy(ProgramYolu() + "ZOVO_SABLON.FDB", dataFolder() + booksFile);
}

void ProgramFolderTest::restoreBooks(const QString& fixture)
{
    const QString backup = ProgramYolu() + "restored.fbk";
    QProcess unpack;
    unpack.setStandardOutputFile(backup);
    unpack.start("xz", {"--decompress", "--stdout", sourceFolder() + "tests/data/fixtures/" + fixture});
    QProcess restore;
    restore.setProcessChannelMode(QProcess::MergedChannels);
    if (unpack.waitForFinished(120'000) && unpack.exitCode() == 0)
        restore.start("gbak", {"-create", "-user", "SYSDBA", backup, dataFolder() + booksFile});
    if (!restore.waitForFinished(120'000) || restore.exitCode() != 0)
        throw Error("The books could not be restored from " + fixture + ": " + unpack.readAllStandardError() +
                    restore.readAll());
    QFile::remove(backup);
}

void ProgramFolderTest::startServer()
{
    if (port_ == 0)
        port_ = freePort();
    runServerScript({"--port", QString::number(port_), "--bind", "127.0.0.1"});
}

void ProgramFolderTest::stopServer()
{
    runServerScript({"--stop"});
}

void ProgramFolderTest::killServer()
{
    QFile file(ProgramYolu() + "server/pid");
    file.open(QIODevice::ReadOnly);
    const int pid = file.readAll().trimmed().toInt();
    ASSERT_GT(pid, 0);
    kill(pid, SIGKILL);
    while (QFile::exists(QString("/proc/%1/cwd").arg(pid)))
        QThread::msleep(10);
}

BooksTest::BooksTest()
{
    createBooks();
    dm.connectTo(booksFile);
    seedBaseTables(dm.db);
    dm.login = logIn(dm.db, 1, "").value();
    dm.login.AktifDatabaseAdi = "TEST";
}

void BooksTest::moveToServer()
{
    dm.db.close();
    startServer();
    dm.connectTo(booksFile);
}

QStringList BooksTest::rows(const QString& sql)
{
    QStringList lines;
    for (const Record& record : dm.db.select({sql}).records()) {
        QStringList values;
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
        id = tx.insert("TBLCARI", {{"KOD", NextCariCode(tx)}, {"UNVANSIRKET", title}, {"CARITIPIID", 1}});
    });
    return id;
}
