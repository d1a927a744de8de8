// Books that the previous version wrote by its own random work are upgraded to the same books however the first
// opening ends: uninterrupted, failing at any statement, killed at any moment, or beside another station.

#include "data/Upgrade.h"
#include "platform/ProgramFolder.h"
#include "proof/Station.h"
#include "support/Audit.h"
#include "support/Books.h"
#include "vouchers/Fis.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <random>

namespace {

// Runs one undisturbed upgrade before each test and keeps its statement count, its undecided
// vouchers and the resulting contents as the measure for the test's own upgrade. The older books
// are then put back, so the test starts from them.
class Upgrade : public ProgramFolderTest {
protected:
    Upgrade()
    {
        restoreBooks("older-books.fbk.xz");
        // Copied before the first upgrade, since startAgain() needs the books unchanged.
        QFile::copy(dataFolder() + booksFile, dataFolder() + older);
        reopen();
        QElapsedTimer timer;
        timer.start();
        dm.db.observeWrite = [&](const Query&) { ++statements_; };
        undecided_ = upgrade();
        // Stops the count here, or the test's own upgrades would raise statements_, which bounds
        // the failure loop.
        dm.db.observeWrite = {};
        report(QString("an uninterrupted upgrade: %1 statements, %2 ms, %3 vouchers left to decide")
                   .arg(statements_)
                   .arg(timer.elapsed())
                   .arg(undecided_.size()));
        upgraded_ = contents(dm.db);
        startAgain();
    }

    /// The books as the previous version left them, opened anew.
    void startAgain()
    {
        // QFile::copy() does not overwrite, so the old file has to go first, and the connection
        // before it.
        dm.db.close();
        QFile::remove(dataFolder() + booksFile);
        QFile::copy(dataFolder() + older, dataFolder() + booksFile);
        reopen();
    }

    void reopen() { dm.connectTo(booksFile); }
    QStringList upgrade() { return upgradeBooks(dm.db, {settleEveryFis}); }

    // A mismatch prints only the given text, not both contents.
    void expectUpgraded(const QString& after) { EXPECT_TRUE(contents(dm.db) == upgraded_) << after.toStdString(); }

    static constexpr const char* older = "OLDER.FDB";
    int statements_ = 0;
    QStringList undecided_;

private:
    QString upgraded_;
};

TEST_F(Upgrade, LeavesOnlyWhatAPersonMustDecideAndKeepsZeroedProfits)
{
    // Vouchers whose header shows no profit although their rows add up to some. One without rows
    // has a null sum and is not counted.
    const QString zeroed = "TBLFIS f WHERE f.SILINDIID = 0 AND f.KAZANCTUTAR = 0 AND (SELECT SUM(h.KAZANCTUTAR) FROM "
                           "TBLFISHRKT h WHERE h.FISID = f.ID AND h.SILINDIID = 0) <> 0";
    const int zeroedBefore = dm.db.scalar({"SELECT COUNT(*) FROM " + zeroed}).toInt();
    // With none in the books, the comparison after the upgrade would hold for nothing.
    ASSERT_GT(zeroedBefore, 0);
    EXPECT_EQ(upgrade(), undecided_);
    // As many as before must still be zeroed, now with KARSIFIRID at 1.
    EXPECT_EQ(dm.db.scalar({"SELECT COUNT(*) FROM " + zeroed + " AND f.KARSIFIRID = 1"}).toInt(), zeroedBefore);

    // Every voucher that the audit still finds fault with is on the list, by its code.
    const QRegularExpression voucher("^(wrong header: voucher|orphaned voucher:) (\\d+) ");
    for (const QString& problem : audit(dm.db)) {
        // The pattern wants a blank after the number; the added one lets it match a problem that
        // ends in its number.
        const QRegularExpressionMatch found = voucher.match(problem + ' ');
        ASSERT_TRUE(found.hasMatch()) << problem.toStdString();
        const QString code = dm.db.row("TBLFIS", found.captured(2).toInt())["KOD"].toString();
        // The blank after the code keeps one code from matching a longer one that begins with it.
        EXPECT_EQ(undecided_.filter(QRegularExpression("^Fiş " + code + " ")).size(), 1) << problem.toStdString();
    }
    EXPECT_EQ(dm.db.scalar({"SELECT COUNT(*) FROM TBLNOTLAR WHERE UNVANSIRKET = :T", {{"T", upgradeNoteTitle}}}),
              undecided_.size());

    reopen();
    // The undecided vouchers are listed by the first upgrade only, and a repeated one must alter
    // nothing.
    EXPECT_EQ(upgrade(), QStringList());
    expectUpgraded("a second opening");
}

TEST_F(Upgrade, FailingAtAnyStatementIsFinishedByTheNextOpening)
{
    struct Injected {};
    // Every statement in the small run too, where the books are small enough.
    const int stride = statements_ > 400 ? sized(statements_ / 200, 1) : 1;
    for (int failAt = 1; failAt <= statements_ && !HasFailure(); failAt += stride) {
        startAgain();
        int statement = 0;
        dm.db.observeWrite = [&](const Query&) {
            if (++statement == failAt)
                throw Injected();
        };
        EXPECT_THROW(upgrade(), Injected) << failAt;
        // The hook refers to this turn's locals and must not outlive them.
        dm.db.observeWrite = {};
        reopen();
        upgrade();
        expectUpgraded(QString("a failure at statement %1").arg(failAt));
    }
}

TEST_F(Upgrade, KilledAtAnyMomentIsFinishedByTheNextOpening)
{
    std::mt19937 dice(qEnvironmentVariable("ZIRKANO_SEED", "1").toUInt());
    const int kills = sized(6, 40);
    int struck = 0;
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        // The station opens the file itself, so this process lets go of it first.
        dm.db.close();
        Station station({ProgramYolu(), booksFile, "upgrade"});
        // From the start to the last step, a little later each time.
        const int step = kill * layoutVersion() / kills;
        // The blank keeps step 1 from matching step 12. When no line comes in time, the empty text
        // fails the assertion and ends the loop.
        for (QString line; !(line = station.nextLine()).startsWith(QString("step %1 ").arg(step));)
            ASSERT_TRUE(line.startsWith("step")) << line.toStdString();
        QThread::usleep(std::uniform_int_distribution(0, 60'000)(dice));
        station.kill();
        station.waitForFinished();
        // A station that had already printed "upgraded" was killed too late to count.
        struck += !station.readAll().contains("upgraded");
        reopen();
        upgrade();
        expectUpgraded(QString("a kill after step %1").arg(step));
        startAgain();
    }
    report(QString("%1 of %2 kills struck before the upgrade had ended").arg(struck).arg(kills));
    // If most kills came too late, the test would show little about interrupted upgrades.
    EXPECT_GE(struck, kills / 2);
}

TEST_F(Upgrade, TwoStationsAtOnceWaitForEachOther)
{
    dm.db.close();
    startServer();
    std::list<Station> stations;
    for (int number = 0; number < 2; ++number)
        stations.emplace_back(QStringList{ProgramYolu(), booksFile, "upgrade"});
    int undecided = 0;
    for (Station& station : stations) {
        QString line;
        while ((line = station.nextLine()).startsWith("step")) {
        }
        ASSERT_TRUE(line.startsWith("upgraded ")) << line.toStdString();
        // The two numbers together must match a single upgrade. If that leaves 7 vouchers, two
        // stations that each listed them all would make 14.
        undecided += line.section(u' ', 1).toInt();
        station.waitForFinished();
    }
    EXPECT_EQ(undecided, undecided_.size());
    reopen();
    expectUpgraded("two stations");
}

} // namespace
