/*
 * Covers the small commands of the main window: about box, address, grid layouts, calculator,
 * links, background picture and the reset of the books. Commands without a visible button are
 * reached through clickHidden() or runMenuItem(). Where a command starts another program, a shell
 * script placed first on PATH takes that program's place and records each start. Those programs
 * run on their own, so the tests wait for the record before they judge it.
 */
#include "MainWindowTest.h"

#include "data/Seed.h"
#include "data/Upgrade.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "shell/uHakkimizda.h"
#include "support/GeneratedBook.h"
#include "support/Paths.h"

#include <QFileDialog>
#include <QProcess>
#include <QScopeGuard>

#include <csignal>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A desktop program on PATH in place of the shop's: it notes its pid and arguments and then stays, as a calculator or
/// a browser does, holding whatever it was started with.
class StandIn {
public:
    StandIn(const QString& folder, const QString& name) : program_(folder + name)
    {
        QDir().mkpath(folder);
        QFile script(program_);
        script.open(QIODevice::WriteOnly);
        // exec keeps the process id, so the number the shell writes down is also that of the sleep
        // that follows. Lines are appended, one for each start.
        script.write("#!/bin/sh\necho \"$$ $*\" >>\"$0.started\"\nexec sleep 300\n");
        // The interpreter has to read the script as well as run it. The QFile closes at the end of
        // the constructor, so the text is on disk before anyone starts it.
        script.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    ~StandIn()
    {
        // The sleeps would otherwise run on for up to 300 seconds after the test.
        for (const QString& start : starts())
            kill(pid(start), SIGKILL);
    }

    /// Each start as its pid and its arguments.
    QStringList starts() const
    {
        QFile record(program_ + ".started");
        // No record means that the program was never started, which is a valid, empty result.
        if (!record.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(record.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    static int pid(const QString& start) { return start.section(u' ', 0, 0).toInt(); }
    static QString arguments(const QString& start) { return start.section(u' ', 1); }

private:
    QString program_;
};

class SmallCommands : public MainWindowTest {
protected:
    void clickHidden(const QString& name)
    {
        auto* button = child<QPushButton>(&frmMain, name);
        // A button that became visible should be clicked the ordinary way, so the test fails if it
        // is no longer hidden.
        EXPECT_FALSE(button->isVisible());
        button->click();
        user.settle();
    }

    void choosePicture(const QString& path)
    {
        frmMain.runMenuItem("barEkranResimEkle");
        // runMenuItem() has returned while the dialog is open; the line break after the path
        // accepts it.
        user.fill(shown<QFileDialog>(), "fileNameEdit", path + "\n");
    }

    /// What process `pid` holds open beyond its standard input, output and error, as "number → file", once the
    /// stand-in's shell has made way for the program that stays.
    QStringList filesBeyondTheStandardOnes(int pid)
    {
        const std::string process = "/proc/" + std::to_string(pid);
        const auto read = [&](const char* name) {
            QFile file(QString::fromStdString(process + name));
            file.open(QIODevice::ReadOnly);
            return file.readAll().trimmed();
        };
        // The kernel names the process after the new program before it closes the files marked close-on-exec, and
        // the loader then opens the libraries for a moment: only a program inside its sleep has its start behind it.
        EXPECT_TRUE(user.waitUntil([&] { return read("/comm") == "sleep" && read("/wchan").endsWith("nanosleep"); }));
        QStringList files;
        for (const auto& [number, file] : openFiles(pid)) {
            // Numbers 0 to 2 are the standard streams, which a started program may share.
            if (number > 2)
                files << QString::number(number) + " → " + file;
        }
        return files;
    }
};

TEST_F(SmallCommands, AboutOpensAWindow)
{
    user.click(&frmMain, "barHakkimizda");
    user.screenshot(shown<TfrmHakkimizda>(), "about");
    EXPECT_EQ(shown<TfrmHakkimizda>()->windowTitle(), "Hakkimizda");
}

TEST_F(SmallCommands, TheAddressShownIsOneThatOthersCanReach)
{
    QProcess hostname;
    hostname.start("hostname", {"-I"});
    ASSERT_TRUE(hostname.waitForFinished());
    // Keeps the entries with a dot, which are the IPv4 addresses; IPv6 ones are written with
    // colons.
    QStringList own = QString(hostname.readAll()).simplified().split(u' ').filter(".");
    // Without a network the command is expected to show an empty address, so the list gets one to
    // match.
    if (own.isEmpty())
        own << "";
    user.click(&frmMain, "barIPNoGoster");
    EXPECT_THAT(own, testing::Contains(user.message().remove("Bilgisayarın Ip Numarası: ")));
    EXPECT_EQ(user.lastCaption(), "IP NUMARA");
}

TEST_F(SmallCommands, GridLayoutsAreDeletedAndCounted)
{
    user.click(&frmMain, "barGridAyarSil");
    EXPECT_EQ(user.messages().last(), "Silinecek .ini dosyası bulunamadı.");

    // A directory whose name ends in .ini: neither to be deleted nor counted.
    QDir().mkpath(GridAyarYolu() + "folder.ini");
    // Two of the three files count, since B.INI matches in spite of its case and keep.txt does not
    // match. That makes the 2 in the final message.
    for (const char* name : {"a.ini", "B.INI", "keep.txt"})
        IniFile(GridAyarYolu() + name).set("GridView", "x", 1).save();
    // The first run is declined. The count of 2 on the second shows that nothing was deleted by
    // the first.
    user.answerNo();
    user.click(&frmMain, "barGridAyarSil");
    EXPECT_EQ(user.message(), "Grid ayarlarınız varsayılan ayarlarına döndürülsün mü?");
    EXPECT_EQ(user.lastIcon(), QMessageBox::Question);
    user.click(&frmMain, "barGridAyarSil");
    EXPECT_EQ(user.messages().last(), "2 adet grid ayar dosyası silindi.");
    EXPECT_THAT(QDir(GridAyarYolu()).entryList(), testing::ElementsAre(".", "..", "folder.ini", "keep.txt"));
}

TEST_F(SmallCommands, TheDesktopsCalculatorIsStarted)
{
    QFile program(ProgramYolu() + "galculator");
    program.open(QIODevice::WriteOnly);
    program.write("#!/bin/sh\n: >\"$0.started\"\n");
    program.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    // A file still open for writing cannot be executed on Linux, so it is closed before the key is
    // pressed.
    program.close();
    // Takes the old value now and puts it back on every way out of the test.
    const auto restore = qScopeGuard([path = qgetenv("PATH")] { qputenv("PATH", path); });
    // The folder is the whole of PATH, so no installed calculator can be started in its place. The
    // script still works because the colon and the redirection are handled by the shell itself.
    qputenv("PATH", QFile::encodeName(ProgramYolu()));
    user.press("Ctrl+H");
    EXPECT_TRUE(user.waitUntil([&] { return QFile::exists(program.fileName() + ".started"); }));
}

TEST_F(SmallCommands, LinksOpenTheirSettingAndNothingWithoutOne)
{
    const QString tools = ProgramYolu() + "araçlar/";
    const StandIn browser(tools, "xdg-open");
    const ProgramsFirstFrom standIns(tools);
    // No address is set yet, so this click must start nothing. If it did, its start would be an
    // extra entry in the list compared below.
    user.click(&frmMain, "barWeb");
    IniFile::settings()
        .set("Addresses", "Support", "https://destek.example")
        .set("Addresses", "Video", "https://video.example")
        .save();
    user.click(&frmMain, "barWeb");
    user.click(&frmMain, "barEgitimVideo");
    clickHidden("barWebLink");
    // The result is not checked because the comparison that follows fails by itself when a start
    // is missing.
    user.waitUntil([&] { return browser.starts().size() >= 3; });
    QStringList opened;
    for (const QString& start : browser.starts())
        opened << StandIn::arguments(start);
    EXPECT_THAT(opened, ElementsAre("https://destek.example", "https://video.example", "https://destek.example"));
}

TEST_F(SmallCommands, AProgramStartedFromThisOneHoldsNoneOfItsFiles)
{
    // The engine's lock files and the books would otherwise stay open, and locked, for as long as the program runs.
    const QString tools = ProgramYolu() + "araçlar/";
    const StandIn calculator(tools, "gnome-calculator"), browser(tools, "xdg-open");
    IniFile::settings().set("Addresses", "Support", "https://destek.example").save();
    const ProgramsFirstFrom standIns(tools);
    // Started by two different commands, and run twice: once with the connection the test began
    // with and once after it has been reopened.
    const auto startBoth = [&] {
        user.click(&frmMain, "barHesapMakinesi");
        user.click(&frmMain, "barWeb");
    };
    startBoth();
    // A new attachment opens the engine's lock files anew.
    const ConnectionSettings books = dm.db.settings();
    dm.db.close();
    dm.db.open(books);
    startBoth();

    for (const StandIn* program : {&calculator, &browser}) {
        // Both starts have to be recorded before their processes can be looked at.
        ASSERT_TRUE(user.waitUntil([&] { return program->starts().size() == 2; }));
        for (const QString& start : program->starts()) {
            SCOPED_TRACE(start.toStdString());
            EXPECT_THAT(filesBeyondTheStandardOnes(StandIn::pid(start)), IsEmpty());
        }
    }
}

TEST_F(SmallCommands, TheHiddenPictureCommandsKeepOnlyWhatIsAPicture)
{
    const Desk* desk = child<Desk>(&frmMain, "dxTabbedMDIManager1");
    const auto stored = [] { return IniFile::settings().read("Image", "LastImage"); };
    QImage shop(40, 30, QImage::Format_RGB32);
    shop.fill(Qt::red);
    const QString photo = ProgramYolu() + "vitrin.jpg", broken = ProgramYolu() + "bozuk.png";
    ASSERT_TRUE(shop.save(photo));
    // An ini file under a .png name, so the content and not the ending has to show that it is no
    // picture.
    IniFile(broken).set("no", "picture", 1).save();

    EXPECT_FALSE(frmMain.action("barEkranResimEkle")->isVisible());
    choosePicture(photo);
    choosePicture(broken);
    EXPECT_TRUE(user.message().startsWith("Resim okunamadı"));
    // The refused file leaves the first picture on the desk, 40 by 30, and its path in the
    // settings.
    EXPECT_EQ(desk->picture().size(), shop.size());
    EXPECT_EQ(stored(), photo);

    frmMain.runMenuItem("barEkranResimTemizle");
    EXPECT_TRUE(desk->picture().isNull());
    EXPECT_EQ(stored(), "");
}

TEST_F(SmallCommands, TheHiddenResetEmptiesTheBooksOrChangesNothing)
{
    generateBook(dm.db, oneWeek);
    // An increment of 0 reads the generator without advancing it, so the check can be repeated.
    // Count and generator are compared together, since the numbering has to start again as well.
    const auto accounts = [&] { return row("SELECT COUNT(*), GEN_ID(GEN_TBLCARI_ID, 0) FROM TBLCARI"); };

    // Three attempts that must change nothing: one declined, one without the right to delete, one
    // that fails midway.
    user.answerNo();
    clickHidden("btnDatabaseSifirla");
    EXPECT_EQ(user.message(), "Kayıt SİSTEMDEN TAMAMEN SİLİNECEKTİR. SİLİNSİN Mİ?");
    EXPECT_EQ(user.lastIcon(), QMessageBox::NoIcon);
    dm.login.YetkiSil = false;
    clickHidden("btnDatabaseSifirla");
    EXPECT_EQ(user.message(), "Kayıt SİLME Yetkisine Sahip Değilsiniz..,Kayıt Silme");
    dm.login.YetkiSil = true;
    dm.db.observeWrite = [](const Query& query) {
        // Fails at one statement inside the reset, so whatever was deleted before it has to be
        // rolled back.
        if (query.sql == "DELETE FROM TBLSTOKURUN")
            throw Error("disk");
    };
    clickHidden("btnDatabaseSifirla");
    EXPECT_EQ(user.messages().last(), "Hata Mesajı :disk");
    EXPECT_EQ(user.notice(), "Dikkat Silinmedi...");
    EXPECT_EQ(accounts(), "50|50");

    dm.db.observeWrite = {};
    clickHidden("btnDatabaseSifirla");
    // Drains the question box; only the notice matters here.
    user.messages();
    EXPECT_EQ(user.notice(), "Silindi...");
    EXPECT_EQ(accounts(), "0|0");
    // The books keep their notes and their version.
    const std::map<QString, int> kept{{"TBLNOTLAR", oneWeek.days}, {"TBLSURUM", 1}};
    // The table names come from the database itself, so a table added later is checked too. All
    // must be empty except the notes, one for each generated day, the single version row and the
    // TBLAPI tables, which are not counted. TRIM removes the padding of the system column.
    for (const QString& table : rows("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0"))
        EXPECT_TRUE(table.startsWith("TBLAPI") || count(table) == (kept.contains(table) ? kept.at(table) : 0))
            << qPrintable(table);
    EXPECT_EQ(scalar("SELECT SURUM FROM TBLSURUM"), layoutVersion());
    // The emptied books must still be usable: the base rows can be seeded again and user 1 can log
    // in.
    seedBaseTables(dm.db);
    EXPECT_TRUE(logIn(dm.db, 1, ""));
}

} // namespace
