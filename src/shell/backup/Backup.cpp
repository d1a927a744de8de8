#include "shell/backup/Backup.h"

#include "data/uDm.h"
#include "platform/Machine.h"
#include "platform/Zip.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QProcess>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <list>
#include <sys/file.h>
#include <sys/stat.h>

namespace {

using OnOutput = std::function<void(const QString&)>;

void repaintWindows()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void runNbackup(const ConnectionSettings& login, const QStringList& arguments, const OnOutput& onOutput)
{
    prepareEmbeddedEngine();
    // A command line can be read by every user of the machine.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ISC_USER", login.user);
    environment.insert("ISC_PASSWORD", login.password);
    if (!login.host.isEmpty())
        environment.insert("FIREBIRD", firebirdFolderForTools());

    QProcess tool;
    tool.setProcessEnvironment(environment);
    // Whatever the tool writes is the owner's alone from its first byte.
    passNoFiles(tool, [] { umask(S_IRWXG | S_IRWXO); });
    tool.setProcessChannelMode(QProcess::MergedChannels);
    const QString bundled = bundledFirebirdFolder() + "nbackup";
    tool.start(QFile::exists(bundled) ? bundled : "nbackup", arguments, QIODevice::ReadOnly);
    if (!tool.waitForStarted(-1))
        throw Error("CreateProcess failed: " + tool.program() + ": " + tool.errorString());

    // There is no time limit: a tool that is killed leaves the database in its backup state.
    QStringDecoder decode(QStringDecoder::Utf8);
    QString output;
    while (tool.state() != QProcess::NotRunning || tool.bytesAvailable() > 0) {
        tool.waitForFinished(30);
        if (const QString text = decode(tool.readAll()); !text.isEmpty()) {
            output += text;
            if (onOutput)
                onOutput(text);
        }
        repaintWindows();
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        throw Error(QString("nbackup hata ile sonlandı (%1).\r%2").arg(tool.exitCode()).arg(output.trimmed()));
}

/// nbackup says in its own English why it could not open the books. Where another program holds them, the engine
/// that the program's own connections use says so in the words that the login shows too, naming the book.
void throwWhenHeldElsewhere(const ConnectionSettings& books)
{
    try {
        Connection attempt;
        attempt.open(books);
    } catch (const DatabaseError& error) {
        if (error.cause == DatabaseError::Cause::InUse)
            throw;
    }
}

/// Takes the lock that Firebird holds on an open database. While `file` stays open, no engine can write to it.
bool holdStill(QFile& file)
{
    if (!file.open(QIODevice::ReadOnly))
        throw Error(file.fileName() + ": " + file.errorString());
    return flock(file.handle(), LOCK_EX | LOCK_NB) == 0;
}

void copyBooksInUse(const ConnectionSettings& books, const QString& copy)
{
    const QString backup = copy + ".nbk";
    NBackupYedekAl(books, backup, {});
    runNbackup(books, {"-R", copy, backup}, {});
    QFile::remove(backup);
}

} // namespace

void NBackupYedekAl(const ConnectionSettings& database, const QString& backupFile, const OnOutput& onOutput)
{
    if (QFile::exists(backupFile))
        throw Error("Bu adda bir yedek zaten var: " + backupFile);
    auto removePartial = qScopeGuard([&] { QFile::remove(backupFile); });
    try {
        runNbackup(database, {"-B", "0", database.connectionString(), backupFile}, onOutput);
    } catch (const Error&) {
        throwWhenHeldElsewhere(database);
        throw;
    }
    if (QFileInfo(backupFile).size() == 0)
        throw Error("Yedek dosyası oluşmadı: " + backupFile);
    flushToDisk(backupFile);
    removePartial.dismiss();
}

void zipDataFolder(const ConnectionSettings& server, const QString& archive,
                   const std::function<void(double)>& onProgress)
{
    const QDir folder(dataFolder());
    std::vector<ZipEntry> entries;
    QDirIterator paths(folder.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (paths.hasNext()) {
        const QString path = paths.next();
        entries.push_back({folder.relativeFilePath(path), path});
    }

    // Beside the archive, because the system's temporary folder is often too small for the books.
    const QTemporaryDir copies(archive + "-XXXXXX");
    if (!copies.isValid())
        throw Error(QFileInfo(archive).path() + ": " + copies.errorString());
    std::list<QFile> held;
    for (ZipEntry& entry : entries) {
        if (QFileInfo(entry.source).isDir() || holdStill(held.emplace_back(entry.source)))
            continue;
        ConnectionSettings books = server;
        books.file = entry.source;
        entry.source = copies.filePath(QString::number(held.size()) + ".fdb");
        copyBooksInUse(books, entry.source);
    }
    writeZip(archive, entries, [&](double done) {
        onProgress(done);
        repaintWindows();
    });
}

bool makeBackupFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        return false;
    // A drive that keeps no permissions, such as a memory stick, still takes the backups.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}
