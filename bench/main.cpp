#include "Measures.h"
#include "data/Seed.h"
#include "platform/ProgramFolder.h"
#include "support/Audit.h"
#include "support/Environment.h"
#include "support/Paths.h"
#include "ui/Application.h"

#include <QCommandLineParser>
#include <QDir>

#include <unistd.h>

namespace {

void say(const QString& text)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
}

void copy(const QString& from, const QString& to)
{
    if (QFile file(from); !file.copy(to))
        throw Error("Cannot copy " + from + " to " + to + ": " + file.errorString());
    // Otherwise the first commits would wait for the whole copy to reach the disk.
    if (QFile file(to); !file.open(QIODevice::ReadOnly) || fsync(file.handle()) != 0)
        throw Error("Cannot write " + to);
}

/// Like a shop's, the book keeps the index statistics of the empty template.
void generate(const Book& book)
{
    say("Generating " + book.file());
    copy(buildFolder() + "ZOVO_SABLON.FDB", dataFolder() + book.file());
    DM->connectTo(book.file());
    seedBaseTables(DM->db);
    generateBook(DM->db, book.size);
    DM->db.close();
}

void requireSoundBook(Station&)
{
    if (const QStringList problems = audit(DM->db); !problems.isEmpty())
        throw Error("The audit finds: " + problems.mid(0, 10).join("; "));
}

struct Group {
    const char* name;
    void (*measure)(Station&);
    int rounds;
    /// They take turns, so that whatever else the machine is doing slows both alike.
    std::vector<Book> books;
};

// The audit comes after the sales, and before the bare statements that spoil the book.
const Group groups[] = {
    {"counter", measureCounter, 9, {smallBook, largeBook}},
    {"lists", measureLists, 5, {smallBook, largeBook}},
    {"long-lists", measureLongLists, 3, {largeBook}},
    {"endurance", measureEndurance, 1, {largeBook}},
    {"audit", requireSoundBook, 1, {largeBook}},
    {"overhead", measureOverhead, 1, {largeBook}},
};

bool measure(const QStringList& chosen)
{
    Results results;
    for (const Group& group : groups) {
        if (!chosen.isEmpty() && !chosen.contains(group.name))
            continue;
        say(QString("Running ") + group.name);
        for (int round = 0; round < group.rounds; ++round) {
            for (const Book& book : group.books) {
                Station station(book, results);
                group.measure(station);
            }
        }
    }
    return results.print();
}

bool run(const QCommandLineParser& arguments)
{
    // Beside the build, because the folder for temporary files may be in memory, where a commit costs nothing.
    const QTemporaryDir folder(buildFolder() + "books");
    setProgramYolu(folder.path());
    QDir().mkpath(dataFolder());
    copy(sourceFolder() + "assets/ZirkanoArtalan.png", ProgramYolu() + "ZirkanoArtalan.png");
    TDM dm;

    if (arguments.isSet("from"))
        copy(arguments.value("from"), dataFolder() + largeBook.file());
    else
        generate(largeBook);
    if (arguments.isSet("book")) {
        copy(dataFolder() + largeBook.file(), arguments.value("book"));
        return true;
    }
    generate(smallBook);
    return measure(arguments.positionalArguments());
}

} // namespace

int main(int argc, char** argv)
{
    isolateEnvironment();
    const Application application(argc, argv);

    QStringList names;
    for (const Group& group : groups)
        names << group.name;
    QCommandLineParser arguments;
    arguments.addHelpOption();
    arguments.addOption({"book", "Only write the ten-year book to <file>, which must not exist.", "file"});
    arguments.addOption({"from", "Work on a copy of <file>, written today with --book.", "file"});
    arguments.addPositionalArgument("group", "Only these of: " + names.join(", "), "[group...]");
    arguments.process(application);
    for (const QString& name : arguments.positionalArguments()) {
        if (!names.contains(name))
            arguments.showHelp(2);
    }

    try {
        return run(arguments) ? 0 : 1;
    } catch (const std::exception& error) {
        say(error.what());
        return 2;
    }
}
