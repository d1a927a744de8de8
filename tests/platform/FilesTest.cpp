/*
 * Tests the ini files, the search for files in a folder and the starting of other programs, all on
 * real files in the test's own program and data folders.
 */
#include "platform/IniFile.h"
#include "platform/Machine.h"
#include "platform/ProgramFolder.h"
#include "support/Books.h"
#include "support/Paths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

namespace {

using Files = ProgramFolderTest;

void put(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed assertion leaves only put(), not the test that called it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST_F(Files, IniValuesAreVerbatimAndForeignLinesSurvive)
{
    const QString path = ProgramYolu() + "settings.ini";
    put(path, "; note\r\n[database]\r\nOther=1\r\nPORT = 3051\r\n\r\n[Image]\r\n");
    // Sections and keys are matched without regard to case, so the password joins [database],
    // after its last entry and before the blank line. The line break in the second value becomes a
    // space, or it would begin a section of its own.
    IniFile::settings().set("Database", "Password", "a\\b,c;d=ğ").set("New", "Key", "x\n[Evil]").save();

    EXPECT_EQ(IniFile::settings().read("Database", "Password"), "a\\b,c;d=ğ");
    EXPECT_EQ(IniFile::settings().readInt("Database", "Port"), 3051);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    EXPECT_EQ(QString(file.readAll()), "; note\r\n[database]\r\nOther=1\r\nPORT = 3051\r\nPassword=a\\b,c;d=ğ\r\n\r\n"
                                       "[Image]\r\n[New]\r\nKey=x [Evil]\r\n");
    EXPECT_FALSE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther));

    // The folder that may hold the Harem key is made for its owner alone.
    IniFile::named("SonKullanici.ini").set("Kullanici", "Adi", 1).save();
    EXPECT_FALSE(QFile::permissions(ProgramYolu() + "iniFile") &
                 (QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
}

TEST_F(Files, AnIniFileThatCannotBeReadOrWrittenIsAnError)
{
    EXPECT_THROW(IniFile{dataFolder()}, Error);
    // A file now has the folder's name, so the folder for a.ini cannot be made.
    put(ProgramYolu() + "iniFile", "a file where the folder should be");
    EXPECT_THROW(IniFile::named("a.ini").set("A", "B", 1).save(), Error);
}

TEST_F(Files, ListingIgnoresCaseAndEntersSubfolders)
{
    for (const char* name : {"A.FDB", "eski/b.fdb", ".gizli/C.FDB", "notlar.txt"})
        put(dataFolder() + name, "");
    // The hidden folder is skipped, and files come back by name without their subfolder.
    EXPECT_EQ(DosyaListele(dataFolder(), "*.fdb"), QStringList({"A.FDB", "b.fdb"}));
    EXPECT_TRUE(DosyaListele(dataFolder() + "yok", "*.fdb").isEmpty());
}

TEST_F(Files, ADetachedStartSaysWhetherTheProgramStarted)
{
    const QString tools = ProgramYolu() + "araçlar/";
    const ProgramsFirstFrom standIns(tools);
    // Three ways to fail: an interpreter that does not exist, a file without the right to execute,
    // and no file at all. The empty script marks the last, and nothing is written for it.
    const struct {
        const char* program;
        QByteArray script;
        QFile::Permissions permissions;
        bool starts;
    } programs[] = {
        {"yazar", "#!/bin/sh\nprintf '%s|' \"$@\" >\"$0.part\"; mv \"$0.part\" \"$0.args\"\n",
         QFile::ReadOwner | QFile::ExeOwner, true},
        {"yorumlayicisiz", "#!/yok/sh\n", QFile::ReadOwner | QFile::ExeOwner, false},
        {"calistirilamaz", "#!/bin/sh\n", QFile::ReadOwner, false},
        {"olmayan", {}, {}, false},
    };
    for (const auto& [program, script, permissions, starts] : programs) {
        SCOPED_TRACE(program);
        if (!script.isEmpty()) {
            put(tools + program, script);
            QFile::setPermissions(tools + program, permissions);
        }
        EXPECT_EQ(startDetached(program, {"bir iki", "ğüşİ", ""}), starts);
    }
    QFile written(tools + "yazar.args");
    // The program runs on its own, so its file may appear later; the wait ends after 20 seconds at
    // most.
    for (QDeadlineTimer deadline(20'000); !written.exists() && !deadline.hasExpired();)
        QThread::msleep(10);
    written.open(QIODevice::ReadOnly);
    // A bar follows each argument, so the empty third one shows as the second bar at the end.
    EXPECT_EQ(QString::fromUtf8(written.readAll()), "bir iki|ğüşİ||");
}

} // namespace
