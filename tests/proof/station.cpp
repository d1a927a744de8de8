// A process that does random work on the books of a program folder, and tells of it line by line.
//
//   station FOLDER FILE SEED COMMANDS   works beside other stations: "saved TABLE ID", "erased TABLE ID", "done ..."
//   station FOLDER FILE SEED            works alone until it is killed: "begin COMMAND FINGERPRINT",
//                                       "commit FINGERPRINT", "confirmed", "error TEXT"
//   station FOLDER FILE upgrade         opens older books as the login does: "step N OF", "upgraded N", "refused TEXT"

#include "data/Upgrade.h"
#include "data/uDm.h"
#include "platform/ProgramFolder.h"
#include "proof/RandomWork.h"
#include "vouchers/Fis.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <csignal>
#include <iostream>

#include <sys/prctl.h>

namespace {

void say(const QString& line)
{
    std::cout << line.simplified().toStdString() + '\n' << std::flush;
}

void workBesideOthers(RandomWork& work, int commands)
{
    qint64 slowest = 0;
    work.shared = true;
    work.write = [&](const RandomWork::Attempt& attempt) {
        QElapsedTimer timer;
        timer.start();
        int saved = 0;
        DM->db.write([&](Transaction& tx) { saved = attempt.work(tx); });
        slowest = std::max(slowest, timer.elapsed());
        if (saved != 0)
            say(QString("saved %1 %2").arg(attempt.table).arg(saved));
        else if (attempt.kind.contains("final delete"))
            say(QString("erased %1 %2").arg(attempt.table).arg(attempt.id));
    };
    while (work.commands < commands)
        work.step();
    say(QString("done %1 commands, %2 overtaken by another station, slowest write %3 ms")
            .arg(work.commands)
            .arg(work.overtaken)
            .arg(slowest));
}

[[noreturn]] void workUntilKilled(RandomWork& work)
{
    work.write = [&](const RandomWork::Attempt& attempt) {
        DM->db.write([&](Transaction& tx) {
            say(QString("begin %1 %2").arg(work.commands).arg(fingerprint(tx)));
            attempt.work(tx);
            say("commit " + fingerprint(tx));
        });
        say("confirmed");
    };
    for (;;) {
        try {
            work.step();
        } catch (const DatabaseError& error) {
            say(QString("error ") + error.what());
        }
    }
}

void upgrade()
{
    try {
        const QStringList undecided = upgradeBooks(
            DM->db, {settleEveryFis, [](int done, int of) { say(QString("step %1 %2").arg(done).arg(of)); }});
        say(QString("upgraded %1").arg(undecided.size()));
    } catch (const Refusal& refusal) {
        say(QString("refused ") + refusal.what());
    }
}

} // namespace

int main(int argc, char** argv)
{
    // A station works until it is killed, and may be held stopped: one that its test leaves behind, by dying, would
    // otherwise work on for good.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    try {
        setProgramYolu(arguments.value(1));
        TDM dm;
        dm.connectTo(arguments.value(2));
        if (arguments.value(3) == "upgrade") {
            upgrade();
            return 0;
        }
        dm.login = logIn(dm.db, 1, "").value();
        RandomWork work(dm.db, arguments.value(3).toUInt());
        if (arguments.size() < 5)
            workUntilKilled(work);
        workBesideOthers(work, arguments[4].toInt());
    } catch (const std::exception& error) {
        say(QString("failed ") + error.what());
        return 1;
    }
}
