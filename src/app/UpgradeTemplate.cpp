// Brings the template, fresh from its SQL, through the upgrade that the login runs on older books: new books are born
// at this version, with every step and the guard against older programs, and whatever makes books from the template
// gets what a shop's books carry after their first login.
//   upgrade_template FILE

#include "data/Upgrade.h"
#include "vouchers/Fis.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: upgrade_template FILE\n");
        return 2;
    }
    try {
        Connection db;
        db.open(
            {.file = QString::fromLocal8Bit(argv[1]), .session = {{layoutVariable, QString::number(layoutVersion())}}});
        // An empty template leaves nothing to decide.
        if (const QStringList undecided = upgradeBooks(db, {settleEveryFis}); !undecided.isEmpty())
            throw Error("The template holds vouchers: " + undecided.join("; "));
        db.close();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
