// The books stay right under random work, failures, kills and several stations.
//
// ZIRKANO_FULL_SIZE=1 runs these at a size that takes minutes, and ZIRKANO_SEED chooses another sequence.

#include "platform/ProgramFolder.h"
#include "proof/RandomWork.h"
#include "proof/Station.h"
#include "support/Audit.h"
#include "support/Books.h"
#include "support/Paths.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <list>
#include <set>

namespace {

using testing::IsEmpty;

class Proof : public BooksTest {
protected:
    Proof() { dm.db.write(furnishShop); }

    void TearDown() override
    {
        if (dm.db.isOpen()) {
            EXPECT_THAT(audit(dm.db), IsEmpty());
        }
        if (HasFailure())
            report(QString("ZIRKANO_SEED=%1").arg(seed));
    }

    /// Returns what it prints. Nobody may have the file open.
    /// A server that has just been killed may still hold the books' lock for a moment, which the tool then meets.
    static QString gfix(const QStringList& options, const QString& file = booksFile)
    {
        for (int attempt = 1;; ++attempt) {
            QProcess tool;
            tool.setProcessChannelMode(QProcess::MergedChannels);
            tool.start("gfix", options + QStringList{"-user", "SYSDBA", dataFolder() + file});
            if (!tool.waitForFinished(120'000))
                throw Error("gfix: " + tool.errorString());
            const QString output = tool.readAll();
            if (!output.contains("opened with engine instance, incompatible") || attempt == 50)
                return output;
            QThread::msleep(100);
        }
    }

    /// For the tests in which nothing crashes.
    void stopForcingWrites()
    {
        dm.db.close();
        EXPECT_EQ(gfix({"-write", "async"}), "");
        dm.connectTo(booksFile);
    }

    QStringList stationArguments(int number) const
    {
        return {ProgramYolu(), booksFile, QString::number(seed * 1000 + number)};
    }

    const unsigned seed = qEnvironmentVariable("ZIRKANO_SEED", "1").toUInt();
};

TEST_F(Proof, RandomWorkKeepsEveryTotalAndDeletingEverythingLeavesNothing)
{
    stopForcingWrites();
    const int commands = sized(4'000, 100'000);
    RandomWork work(dm.db, seed);
    work.write = [&](const RandomWork::Attempt& attempt) {
        // A fingerprint reads all the books, so large ones are only sampled.
        const bool compare = attempt.stale && (work.commands < 3'000 || work.commands % 50 == 0);
        const QString before = compare ? fingerprint(dm.db) : QString();
        const auto check = qScopeGuard([&] { EXPECT_TRUE(!compare || fingerprint(dm.db) == before); });
        dm.db.write(attempt.work);
    };
    for (int tenth = 1; tenth <= 10; ++tenth) {
        while (work.commands < commands / 10 * tenth)
            work.step();
        ASSERT_THAT(audit(dm.db), IsEmpty()) << "after " << work.commands << " commands";
    }

    int rarest = commands, stale = 0;
    for (const auto& [kind, times] : work.tally) {
        EXPECT_GE(times, commands / 2'500) << kind.toStdString();
        rarest = std::min(rarest, times);
        stale += kind.endsWith("(stale)") ? times : 0;
    }
    EXPECT_EQ(scalar("SELECT COUNT(DISTINCT ISLEMTIPIID) FROM TBLFISTAHODM"), 6);
    EXPECT_GT(count("TBLFISHRKT WHERE KASAURUNHRKTID > 0"), 0);
    EXPECT_GT(count("TBLFISHRKT WHERE BNKHSPURUNHRKTID > 0"), 0);
    report(QString("%1 commands of %2 kinds, the rarest %3 times; %4 stale, %5 refused by a rule; %6 vouchers stand")
               .arg(work.commands)
               .arg(work.tally.size())
               .arg(rarest)
               .arg(stale)
               .arg(work.refused)
               .arg(count("TBLFIS")));

    work.deleteEverything();
    for (const char* leftOver : {"TBLFIS", "TBLFISHRKT", "TBLFISTAHODM", "TBLCARIURUNHRKT", "TBLKASAURUNHRKT",
                                 "TBLBNKHSPURUNHRKT", "TBLCARIURUN WHERE BORC <> 0 OR ALACAK <> 0 OR BAKIYE <> 0",
                                 "TBLKASAURUN WHERE GIRIS <> 0 OR CIKIS <> 0 OR KALAN <> 0",
                                 "TBLBNKHSPURUN WHERE GIRIS <> 0 OR CIKIS <> 0 OR KALAN <> 0"})
        EXPECT_EQ(count(leftOver), 0) << leftOver;
    for (const QString table : {"TBLSTOK", "TBLSTOKURUN"}) {
        for (const char* counter : {"GRAMGIRIS", "GRAMCIKIS", "GRAMKALAN", "ADETGIRIS", "ADETCIKIS", "ADETKALAN"})
            EXPECT_EQ(count(table + " WHERE " + counter + " <> 0"), 0) << table.toStdString() << ' ' << counter;
    }
}

TEST_F(Proof, AFailureAtAnyStatementLeavesNothingAndTheCommandThenSucceeds)
{
    struct Injected {};
    stopForcingWrites();
    const int timesEach = sized(1, 10);
    int failures = 0;
    RandomWork work(dm.db, seed);
    work.write = [&](const RandomWork::Attempt& attempt) {
        if (attempt.stale || work.tally[attempt.kind] >= timesEach)
            return dm.db.write(attempt.work);
        const QString before = fingerprint(dm.db);
        const auto stopFailing = qScopeGuard([&] { dm.db.observeWrite = {}; });
        for (int failAt = 1;; ++failAt, ++failures) {
            int statements = 0;
            const auto pass = [&] {
                if (++statements == failAt)
                    throw Injected();
            };
            dm.db.observeWrite = [&](const Query&) { pass(); };
            try {
                dm.db.write([&](Transaction& tx) {
                    attempt.work(tx);
                    pass(); // in place of the commit
                });
            } catch (const Injected&) {
                if (fingerprint(dm.db) != before)
                    throw Error(QString("A failure at statement %1 has left something behind.").arg(failAt));
                continue;
            }
            ASSERT_LT(statements, failAt) << attempt.kind.toStdString() << " has swallowed a failure";
            ASSERT_NE(fingerprint(dm.db), before) << attempt.kind.toStdString();
            return;
        }
    };
    const auto isDue = [&](const auto& kind) { return kind.second < timesEach && !kind.first.endsWith("(stale)"); };
    while (std::ranges::any_of(work.tally, isDue)) {
        ASSERT_LT(work.commands, 10'000 * timesEach) << std::ranges::find_if(work.tally, isDue)->first.toStdString();
        work.step();
    }
    report(QString("%1 failures among %2 commands").arg(failures).arg(work.commands));
}

/// Follows what a writer tells. The books must always be as its last confirmed write left them, or else as the one
/// write whose commit it had asked for would.
class Kills : public Proof {
protected:
    /// A wrong setting shows only in one crash of very many, so both are checked outright.
    Kills() { EXPECT_EQ(row("SELECT MON$FORCED_WRITES, MON$SWEEP_INTERVAL FROM MON$DATABASE"), "1|0"); }

    /// Returns the line's first word.
    QString follow(const QString& line)
    {
        const QStringList words = line.split(u' ');
        if (words[0] == "begin") {
            const bool again = std::exchange(command_, words[1]) == words[1];
            if (again && words[2] != began_)
                throw Error("A write that had been committed runs again.");
            rerun_ += again;
            expectBooks(began_ = words[2]);
        } else if (words[0] == "commit") {
            committing_ = words[1];
        } else if (words[0] == "confirmed") {
            confirmed_ = std::exchange(committing_, {});
            ++writes_;
        } else if (!line.startsWith("error Veritabanı sunucusuna ulaşılamıyor") &&
                   !line.startsWith("error Kayıt onaylanırken")) {
            throw Error("The writer says: " + line);
        }
        return last_ = words[0];
    }

    /// Lets a few writes pass, and returns at some moment of a later one's statements or of its commit.
    void awaitAWrite(Station& writer)
    {
        const QString stage = dice_.oneIn(2) ? "begin" : "commit";
        const auto awaitStage = [&] {
            while (follow(writer.nextLine()) != stage) {
            }
        };
        for (int left = dice_.between(2, 12); left > 0; --left)
            awaitStage();
        QElapsedTimer timer;
        timer.start();
        follow(writer.nextLine());
        const int microseconds = int(timer.nsecsElapsed() / 1000);
        awaitStage();
        QThread::usleep(dice_.between(0, microseconds));
    }

    /// Hears the writer out, and examines the file while nobody has it open.
    void inspect(Station& writer)
    {
        for (QString line; !(line = writer.nextLine(0)).isEmpty();)
            follow(line);
        ++struckAfter_[last_];
        validate();
        dm.db.open({.file = dataFolder() + booksFile});
        expectBooks(fingerprint(dm.db), false);
        EXPECT_THAT(audit(dm.db), IsEmpty());
        dm.db.close();
    }

    void forgetWriter() { command_.clear(); }

    void TearDown() override
    {
        report(QString("%1 confirmed writes; %2 kills in a write, %3 in a commit, %4 between writes; %5 unconfirmed "
                       "commits stood, %6 writes ran again; gfix warned %7 times, and minded dead rows %8 times")
                   .arg(writes_)
                   .arg(struckAfter_["begin"])
                   .arg(struckAfter_["commit"])
                   .arg(struckAfter_["confirmed"])
                   .arg(stood_)
                   .arg(rerun_)
                   .arg(warned_)
                   .arg(swept_));
        Proof::TearDown();
    }

private:
    /// A crash may leave a page that is taken but unused, which is a warning, and a dead row that has no index entry,
    /// which gfix calls an error. A sweep drops dead rows and repairs nothing, so an error that outlasts it is real.
    /// Only a copy is swept, and only after reading every row: make-template.sh says why.
    void validate()
    {
        const QStringList options{"-validate", "-full", "-no_update"};
        const QRegularExpression error("Number of .* errors");
        QString findings = gfix(options);
        warned_ += findings.contains("warnings");
        if (findings.contains("index page errors")) {
            ++swept_;
            const QString copy = "COPY.FDB";
            QFile::copy(dataFolder() + booksFile, dataFolder() + copy);
            dm.db.open({.file = dataFolder() + copy});
            fingerprint(dm.db);
            dm.db.close();
            EXPECT_EQ(gfix({"-sweep"}, copy), "");
            findings = gfix(options, copy);
            QFile::remove(dataFolder() + copy);
        }
        EXPECT_TRUE(findings.isEmpty() || (findings.contains("warnings") && !findings.contains(error)))
            << findings.toStdString();
    }

    /// Until the writer begins anew, it may still hear that its commit went through.
    void expectBooks(const QString& found, bool settled = true)
    {
        if (found != confirmed_ && found != committing_)
            throw Error("The books are " + found + " but were confirmed as " + confirmed_);
        if (settled) {
            stood_ += found != confirmed_;
            confirmed_ = found;
            committing_.clear();
        }
    }

    Dice dice_{seed};
    QString confirmed_ = fingerprint(dm.db), committing_, began_, command_, last_;
    std::map<QString, int> struckAfter_;
    int writes_ = 0, stood_ = 0, rerun_ = 0, warned_ = 0, swept_ = 0;
};

/// The writer runs the embedded engine, which dies with it.
TEST_F(Kills, OfTheWriterLoseNothingThatWasConfirmed)
{
    dm.db.close();
    for (int kill = 0; kill < sized(6, 200) && !HasFailure(); ++kill) {
        Station writer(stationArguments(kill));
        awaitAWrite(writer);
        writer.kill();
        writer.waitForFinished();
        inspect(writer);
        forgetWriter();
    }
}

/// The writer is held until the server is back, so it finds its connection lost in mid-write and carries on.
TEST_F(Kills, OfTheServerLoseNothingThatWasConfirmedAndRepeatNothing)
{
    dm.db.close();
    startServer();
    Station writer(stationArguments(0));
    for (int kill = 0; kill < sized(2, 50) && !HasFailure(); ++kill) {
        awaitAWrite(writer);
        writer.send(SIGSTOP);
        killServer();
        inspect(writer);
        startServer();
        writer.send(SIGCONT);
    }
    awaitAWrite(writer);
    writer.kill();
    writer.waitForFinished();
}

TEST_F(Proof, FourStationsLoseNoUpdateAndNeverLockEachOtherOut)
{
    moveToServer();
    std::list<Station> stations;
    for (int number = 0; number < 4; ++number)
        stations.emplace_back(stationArguments(number) << QString::number(sized(100, 2'000)));
    // A station whose pipe is full would wait, so all are listened to in turn.
    while (std::ranges::any_of(stations, [](Station& s) { return s.state() != QProcess::NotRunning; })) {
        for (Station& station : stations)
            station.waitForFinished(20);
    }

    std::map<QString, int> saves;
    std::set<QString> erased;
    for (Station& station : stations) {
        QString line;
        while (!(line = station.nextLine(0)).startsWith("done")) {
            const QString document = line.section(u' ', 1);
            ASSERT_TRUE(line.startsWith("saved") || line.startsWith("erased")) << line.toStdString();
            line.startsWith("saved") ? void(++saves[document]) : void(erased.insert(document));
        }
        report(line);
    }
    // Every save has raised the number that its window had loaded, so one that overwrote another leaves it short.
    for (const auto& [document, times] : saves) {
        const QStringList notes = rows("SELECT ILGILINOT FROM " + QString(document).replace(" ", " WHERE ID = "));
        if (!notes.isEmpty() || !erased.contains(document)) {
            EXPECT_EQ(notes, QStringList(QString::number(times))) << document.toStdString();
        }
    }
    report(QString("%1 documents").arg(saves.size()));
}

} // namespace
