/*
 * Closes the main window as a user would, starts the backup from the form that this offers, and
 * checks the messages, the files left on disk and whether the program has ended. A backup makes
 * two files, a zip archive of the data folder and a full copy by nbackup. To prove them good, both
 * are restored with outside tools and compared row by row with the books as read beforehand.
 * Failures are staged with shell scripts in nbackup's place, locked books, unreadable files and
 * blocked folders; after them the program must still be open and usable.
 */
#include "MainWindowTest.h"

#include "data/Upgrade.h"
#include "platform/ProgramFolder.h"
#include "shell/backup/Backup.h"
#include "shell/backup/uYedekle.h"
#include "shell/login/uGiris.h"
#include "support/GeneratedBook.h"
#include "support/Paths.h"
#include "support/RogueServer.h"
#include "vouchers/Fis.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>

namespace {

using testing::ElementsAre;

// Messages go on with paths or a tool's own words, so most tests compare just their beginning.
MATCHER_P(Begins, start, "")
{
    return arg.startsWith(start);
}

// Creates the folders on the way and makes the file executable, because the same helper writes the
// scripts that stand in for tools.
void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.setPermissions(file.permissions() | QFile::ExeOwner);
}

QStringList filesIn(const QString& folder)
{
    // Hidden entries are listed too, so that a temporary file left behind by a failed backup is
    // noticed.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

class Backup : public MainWindowTest {
protected:
    // The home folder has a space, an apostrophe, a dollar sign and Turkish letters, which would
    // break a path put unquoted into a command line. It must be set before the form works out
    // where backups go.
    Backup()
    {
        QDir().mkpath(home);
        qputenv("HOME", QFile::encodeName(home));
    }
    // The variable belongs to the whole process; tests that follow would otherwise look into this
    // one's folder.
    ~Backup() override { qputenv("HOME", realHome); }

    QStringList backUp()
    {
        // After a failed backup the form is still open, and is used again. The messages returned
        // are those since the last call, which lets a test run several backups in a row.
        if (!findShown<TfrmYedekle>())
            frmMain.close();
        user.click(shown<TfrmYedekle>(), "btnYedekleveKapat");
        return user.messages();
    }

    void bundleTool(const QByteArray& script)
    {
        // A script finds its own path in "$0" and so can leave files beside itself, while "exec
        // nbackup" inside it goes on to the installed tool.
        writeFile(bundledFirebirdFolder() + "nbackup", "#!/bin/sh\n" + script);
    }

    // Looks at the folder when called, so it is of use only after a backup. With none there, it
    // gives the folder's path alone.
    QString fullBackup() const { return folder + QDir(folder).entryList({"*.nbk"}).value(0); }

    /// Books that a shop's first login has brought to this version and put behind its guard.
    void expectAShopsBooks() { ASSERT_EQ(scalar("SELECT MAX(SURUM) FROM TBLSURUM"), layoutVersion()); }

    QStringList everyRow()
    {
        QStringList all;
        // Firebird pads the names in its system tables with blanks, hence TRIM; the flag 0 leaves
        // its own tables out.
        for (const QString& table : rows("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0"))
            all += rows("SELECT * FROM " + table);
        // A restored database may give its rows in another order, so they are sorted before they
        // are compared.
        all.sort();
        return all;
    }

    /// Restores both backups with outside tools, and opens the results with the embedded engine.
    void expectBothRestore(const QStringList& expected)
    {
        const QString restored = ProgramYolu() + "geri yüklenen/";
        ASSERT_EQ(QProcess::execute("unzip", {"-q", archive, "-d", restored}), 0);
        ASSERT_EQ(QProcess::execute("nbackup", {"-R", restored + "NBK.FDB", fullBackup()}), 0);
        for (const char* file : {"NBK.FDB", booksFile}) {
            // This moves the test's own connection to the restored file, so queries after it no
            // longer see the first books.
            dm.db.open({.file = restored + file});
            EXPECT_TRUE(everyRow() == expected) << file;
            // State 0 is Firebird's normal one. A file copied while nbackup held it would still
            // say that its changes go to a separate delta file.
            EXPECT_EQ(scalar("SELECT MON$BACKUP_STATE FROM MON$DATABASE"), 0) << file;
        }
    }

    void expectReadyToGoOn()
    {
        EXPECT_EQ(ended.count(), 0);
        // The query shows that the program's connection to its books works after the failed
        // attempt.
        EXPECT_EQ(count("TBLKULLANICI"), 1);
        EXPECT_TRUE(child<QPushButton>(shown<TfrmYedekle>(), "btnProgramaDon")->isEnabled());
    }

    // Read before the constructor's body changes the variable, since members are initialised
    // first.
    const QByteArray realHome = qgetenv("HOME");
    const QString home = ProgramYolu() + "Şükrü'nün $evi";
    const QString folder = home + "/ZK_ZOVO_Yedek/";
    const QDate today = QDate::currentDate();
    // Day and month are not padded: 5 March 2026 gives "2026.3.5.zip". There is one name for a
    // day, so a second backup on the same day replaces the first.
    const QString archive =
        folder + QString("zipliYedek/%1.%2.%3.zip").arg(today.year()).arg(today.month()).arg(today.day());
    QSignalSpy ended{&frmMain, &TfrmMain::ended};
};

TEST_F(Backup, OnlyAServerStationIsOfferedIt)
{
    // Opens a list so that there are grid settings to store; the file is looked for once the
    // program has ended.
    user.click(&frmMain, "barKullaniciList");
    user.click(&frmMain, "barProgramiKapat");
    user.screenshot(shown<TfrmYedekle>(), "backup");
    EXPECT_EQ(child<QLabel>(shown<TfrmYedekle>(), "lblYedeklenecekDatabase")->text(), booksFile);
    user.click(shown<TfrmYedekle>(), "btnProgramaDon");
    EXPECT_TRUE(frmMain.isVisible() && !findShown<TfrmYedekle>());
    EXPECT_EQ(ended.count(), 0);

    dm.login.AktifPcTipi = "Server";
    frmMain.close();
    user.click(shown<TfrmYedekle>(), "btnProgramiKapat");
    EXPECT_EQ(ended.count(), 1);
    // Leaving without a backup must not even create the backup folder.
    EXPECT_THAT(filesIn(home), testing::IsEmpty());
    EXPECT_TRUE(QFile::exists(GridAyarYolu() + "KullaniciListesi.ini"));

    // A terminal gets no form: closing the window ends the program at once, which makes the second
    // signal.
    dm.login.AktifPcTipi = "Terminal";
    frmMain.close();
    EXPECT_EQ(ended.count(), 2);

    // Nobody is logged in here, so the program must end without offering a backup. The second
    // window needs a spy of its own.
    dm.login = {};
    TfrmMain beforeLogin;
    const QSignalSpy endedAtLogin(&beforeLogin, &TfrmMain::ended);
    beforeLogin.start();
    child<QAction>(shown<TfrmGiris>(), "barGProgramiKapat")->trigger();
    EXPECT_EQ(endedAtLogin.count(), 1);
}

TEST_F(Backup, BothFilesRestoreToTheSameRows)
{
    expectAShopsBooks();
    generateBook(dm.db, oneWeek);
    const QStringList before = everyRow();
    writeFile(dataFolder() + "eski yıllar/ölçü.txt", "22 ayar");
    // If this text were still there after the backup, unzip would fail on it in expectBothRestore.
    writeFile(archive, "this morning's archive");

    const QStringList messages = backUp();
    EXPECT_THAT(messages, ElementsAre("Zip Yedekleme Yapıldı...\n" + archive, "Tam yedek alındı: " + fullBackup()));
    // The name looks like "TEST_20260305_093000.nbk". The date is compared exactly, the time just
    // as six digits.
    EXPECT_THAT(fullBackup().toStdString(),
                testing::ContainsRegex(today.toString("'/TEST_'yyyyMMdd").toStdString() + "_[0-9]{6}\\.nbk$"));
    EXPECT_EQ(ended.count(), 1);
    expectBothRestore(before);
    EXPECT_EQ(contentOf(ProgramYolu() + "geri yüklenen/eski yıllar/ölçü.txt"), "22 ayar");
}

TEST_F(Backup, OnlyTheOwnerCanReadTheBackupsOrTheirFolders)
{
    // A folder left by an earlier version is put right too.
    QDir().mkpath(folder + "zipliYedek");
    // Gives the group and others the rights that the backup then has to take away from a folder
    // that is already there.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    EXPECT_THAT(backUp(), ElementsAre(Begins("Zip Yedekleme Yapıldı"), Begins("Tam yedek alındı")));
    const auto othersMay = [](const QString& path) {
        constexpr QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        return bool(QFile::permissions(path) & others);
    };
    // The owner's right is checked as well, since a file that nobody can read would pass the other
    // check.
    for (const QString& path : {folder, folder + "zipliYedek", archive, fullBackup()}) {
        EXPECT_TRUE(QFile::permissions(path) & QFile::ReadOwner) << path.toStdString();
        EXPECT_FALSE(othersMay(path)) << path.toStdString();
    }
}

TEST_F(Backup, BooksThatAnotherStationHasOpenAreCopiedThroughTheServer)
{
    expectAShopsBooks();
    generateBook(dm.db, oneWeek);
    moveToServer();
    const QStringList before = everyRow();
    // Notes the arguments of each call beside the script, then hands over to the real tool.
    bundleTool("echo \"$@\" >>\"$0.log\"; exec nbackup \"$@\"");

    Connection terminal;
    terminal.open(dm.db.settings());
    // The backup runs inside this transaction, so the change is not yet committed while the books
    // are copied. The restored rows must equal those read before it, without "half written".
    terminal.write([&](Transaction& tx) {
        tx.execute({"UPDATE TBLFIS SET ACIKLAMA = 'half written'"});
        EXPECT_THAT(backUp(), ElementsAre(Begins("Zip Yedekleme Yapıldı"), Begins("Tam yedek alındı")));
    });

    const QByteArray commandLines = contentOf(bundledFirebirdFolder() + "nbackup.log");
    // nbackup is run through the server twice, once for each of the two backups.
    EXPECT_EQ(commandLines.count("-B 0 localhost/"), 2);
    // Other users of the machine can read a process's arguments, so the password must not be among
    // them.
    EXPECT_FALSE(commandLines.contains(dm.db.settings().password.toUtf8()));
    // The copy made for the archive must not stay beside it.
    EXPECT_EQ(filesIn(folder + "zipliYedek").size(), 1);
    expectBothRestore(before);
}

TEST_F(Backup, BooksThatTheVersionBeforeUpgradedAreBackedUpAfterTheirNextLogin)
{
    // That version's guard refused every commit that changed rows, nbackup's among them, under an older version.
    execute("CREATE TRIGGER TBLSURUM_ESKISURUM ACTIVE ON TRANSACTION COMMIT AS BEGIN "
            "IF (COALESCE(CAST(RDB$GET_CONTEXT('USER_SESSION', 'ZIRKANO_SURUM') AS INTEGER), 0) < "
            "(SELECT MAX(SURUM) FROM TBLSURUM) AND EXISTS (SELECT 1 FROM MON$TRANSACTIONS t JOIN MON$RECORD_STATS s "
            "ON s.MON$STAT_ID = t.MON$STAT_ID WHERE t.MON$TRANSACTION_ID = CURRENT_TRANSACTION AND "
            "s.MON$RECORD_INSERTS + s.MON$RECORD_UPDATES + s.MON$RECORD_DELETES > 0)) THEN EXCEPTION ESKISURUM; END");
    // One below the present version, so that upgradeBooks has a step to take. This commit passes
    // the trigger because the test's session states the present version, which is not lower;
    // nbackup's session states none, counts as 0 and is refused.
    execute(QString("UPDATE TBLSURUM SET SURUM = %1").arg(layoutVersion() - 1));
    const ConnectionSettings books = dm.db.settings();
    // The embedded engine holds the file, so the connection is closed before another process opens
    // it.
    dm.db.close();
    EXPECT_THAT([&] { NBackupYedekAl(books, ProgramYolu() + "önce.nbk", {}); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("TBLSURUM_ESKISURUM")));

    dm.db.open(books);
    // The same call that failed above must succeed after this, so the upgrade has to replace the
    // old trigger.
    upgradeBooks(dm.db, {settleEveryFis});
    dm.db.close();
    EXPECT_NO_THROW(NBackupYedekAl(books, ProgramYolu() + "sonra.nbk", {}));
}

TEST_F(Backup, TheStockToolsBackUpRestoreAndReadTheBooks)
{
    expectAShopsBooks();
    generateBook(dm.db, oneWeek);
    const QStringList before = everyRow();
    const QString books = dm.db.settings().file;
    // Lets go of the file for the tools. Its path was read before this.
    dm.db.close();
    const QString backup = ProgramYolu() + "TEST.fbk";
    const QString restored = ProgramYolu() + "GERI.FDB";
    // Both output channels are joined, so a warning on either one makes the comparison with an
    // empty text fail. The wait is two minutes, as Qt's default of 30 seconds may be too short for
    // a restore.
    const auto run = [](const QString& tool, const QStringList& arguments) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(tool, arguments);
        EXPECT_TRUE(process.waitForFinished(120'000));
        EXPECT_EQ(process.exitCode(), 0) << tool.toStdString();
        return QString::fromUtf8(process.readAll());
    };
    EXPECT_EQ(run("gbak", {"-backup", "-user", "SYSDBA", books, backup}), "");
    EXPECT_EQ(run("gbak", {"-create", "-user", "SYSDBA", backup, restored}), "");
    // The audit script prints nothing when it finds the books in order, so any output fails the
    // test.
    EXPECT_EQ(run("isql-fb", {"-user", "SYSDBA", "-charset", "UTF8", restored, "-input",
                              sourceFolder() + "tests/support/audit.sql"}),
              "");

    ConnectionSettings settings = dm.db.settings();
    settings.file = restored;
    dm.db.open(settings);
    EXPECT_TRUE(everyRow() == before);
    // The restored books keep their guard.
    settings.session.clear();
    // Without the session settings cleared above, this connection looks like an older program,
    // whose write the restored guard must refuse.
    Connection older;
    older.open(settings);
    EXPECT_THAT([&] { older.write([](Transaction& tx) { tx.execute({"UPDATE TBLFIS SET ACIKLAMA = 'eski'"}); }); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("programın yeni bir sürümüyle güncellenmiştir")));
}

TEST_F(Backup, AFailedToolIsNoBackup)
{
    // "$4" is the file that nbackup is to write. The first two scripts leave half of it behind,
    // the third reports success without a file, and the last case cannot start at all. It has to
    // come last, because it leaves the script without the right to be written again.
    const std::pair<const char*, const char*> tools[] = {
        {"echo half >\"$4\"; echo 'Diskte yer kalmadı' >&2; exit 1", "Diskte yer kalmadı"},
        {"echo half >\"$4\"; kill -9 $$", "nbackup hata ile sonlandı"},
        {"exit 0", "Yedek dosyası oluşmadı"},
        {nullptr, "CreateProcess failed: "},
    };
    for (const auto& [script, reason] : tools) {
        SCOPED_TRACE(reason);
        if (script)
            bundleTool(script);
        else
            QFile::setPermissions(bundledFirebirdFolder() + "nbackup", QFile::ReadOwner);
        const QStringList messages = backUp();
        ASSERT_THAT(messages, ElementsAre(Begins("Zip Yedekleme Yapıldı"), Begins("Tam yedek alınamadı")));
        EXPECT_TRUE(messages[1].contains(reason));
        // The half-written copy must be gone; just the archive's folder remains.
        EXPECT_THAT(filesIn(folder), ElementsAre("zipliYedek"));
        expectReadyToGoOn();
    }
}

TEST_F(Backup, TheToolsOutputShowsWhileItRunsAndTheFormCannotBeLeft)
{
    // The tool ends only after the test has seen its first line.
    bundleTool("echo başladı; while [ ! -e \"$0.seen\" ]; do sleep 0.05; done; exec nbackup \"$@\"");
    // Opens the form ahead of the backup so that its log can be watched from the first line;
    // backUp then finds it open.
    frmMain.close();
    auto* form = shown<TfrmYedekle>();
    auto* log = child<QPlainTextEdit>(form, "MemoLog");
    // Runs while the tool is still waiting. Writing the ".seen" file is what lets the script go
    // on, so output shown only at the end would leave the test hanging. Before that, the form must
    // refuse to close.
    QObject::connect(log, &QPlainTextEdit::textChanged, log, [&] {
        if (log->toPlainText() != "başladı\n")
            return;
        EXPECT_FALSE(form->close());
        writeFile(bundledFirebirdFolder() + "nbackup.seen", "");
    });
    EXPECT_THAT(backUp(), ElementsAre(Begins("Zip Yedekleme Yapıldı"), Begins("Tam yedek alındı")));
}

TEST_F(Backup, ABookThatAnotherProgramHoldsIsNamedInTurkish)
{
    ASSERT_TRUE(QFile::copy(ProgramYolu() + "ZOVO_SABLON.FDB", dataFolder() + "İKİNCİ.FDB"));
    // Holds the second book until the test ends. The archive needs every file of the data folder
    // and fails, while the full backup concerns the login's books and succeeds.
    const OtherProgram other(dataFolder() + "İKİNCİ.FDB");
    const QStringList messages = backUp();
    ASSERT_THAT(messages, ElementsAre(Begins("Zip Yedekleme Tamamlanmadı...\n" + dataFolder() + "\n\n" +
                                             "İKİNCİ.FDB veritabanı dosyasını başka bir program kullanıyor. O "
                                             "programı kapatıp tekrar deneyiniz."),
                                      Begins("Tam yedek alındı")));
    EXPECT_FALSE(QFile::exists(archive));
    expectReadyToGoOn();
}

TEST_F(Backup, AProgramStartedFromThisOneHoldsNoBook)
{
    // A calculator that stays open after the program has ended, as a shop's does; this one until the test has ended.
    const QString tools = ProgramYolu() + "araçlar/";
    // The script runs for as long as its own file exists, so it ends when the test's folder is
    // removed.
    writeFile(tools + "gnome-calculator", "#!/bin/sh\nwhile [ -e \"$0\" ]; do sleep 0.1; done\n");
    {
        const ProgramsFirstFrom standIns(tools);
        user.click(&frmMain, "barHesapMakinesi");
    }

    EXPECT_THAT(backUp(), ElementsAre(Begins("Zip Yedekleme Yapıldı"), Begins("Tam yedek alındı")));
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(Backup, AFailedArchiveLeavesTheDaysGoodOneAndTheProgramOpen)
{
    writeFile(archive, "this morning's archive");
    // It opens, but cannot be read: the archive fails half way.
    QFile::link("/proc/self/mem", dataFolder() + "unreadable");
    EXPECT_THAT(backUp(),
                ElementsAre(Begins("Zip Yedekleme Tamamlanmadı...\n" + dataFolder()), Begins("Tam yedek alındı")));
    // The new archive may take the old one's place only once it is complete, so the morning's
    // content is still there and no second file lies beside it.
    EXPECT_EQ(contentOf(archive), "this morning's archive");
    EXPECT_EQ(filesIn(folder + "zipliYedek").size(), 1);
    expectReadyToGoOn();
}

TEST_F(Backup, ADriveThatTakesNoFolderIsReported)
{
    // A plain file with the folder's name keeps the folder from being created. Both backups then
    // fail, each with its own message after the first one about the folder.
    writeFile(home + "/ZK_ZOVO_Yedek", "a file in the way");
    EXPECT_THAT(backUp(), ElementsAre("Klasör Oluşturulamadı.", Begins("Zip Yedekleme Tamamlanmadı"),
                                      Begins("Tam yedek alınamadı.\nYedek klasörü oluşturulamadı: " + home)));
    expectReadyToGoOn();
}

using RogueServer = ProgramFolderTest;

TEST_F(RogueServer, AtTheFullBackupsPortHearsOfNoOldStyleLogin)
{
    // The helper gives a port to connect to and returns the first bytes that arrive there. No real
    // server answers, so the backup has to end in an error.
    const QByteArray packet = firstPacketTo([](int port) {
        const ConnectionSettings books{.host = "localhost", .port = port, .file = "/TEST.FDB", .password = "gizli"};
        EXPECT_THROW(NBackupYedekAl(books, ProgramYolu() + "TEST.nbk", {}), Error);
    });
    // The very first packet names the login methods on offer, so one old method among them would
    // already show here.
    EXPECT_THAT(packet, OffersOnlySrpAndAsksForEncryption()) << packet.toStdString();
}

} // namespace
