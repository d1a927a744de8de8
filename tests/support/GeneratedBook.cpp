/*
 * Fills a book by feeding an SQL script to isql-fb, with the counts of the wanted size put in
 * place of its markers.
 */
#include "support/GeneratedBook.h"

#include "data/Upgrade.h"
#include "support/Paths.h"

#include <QFile>
#include <QProcess>

void generateBook(Connection& db, BookSize size)
{
    QFile file(sourceFolder() + "tests/support/book.sql");
    file.open(QIODevice::ReadOnly);
    // The books take writes only from this version.
    QByteArray script = QString("SELECT RDB$SET_CONTEXT('USER_SESSION', '%1', '%2') FROM RDB$DATABASE;\n")
                            .arg(layoutVariable)
                            .arg(layoutVersion())
                            .toUtf8() +
                        file.readAll();
    script.replace("{accounts}", QByteArray::number(size.accounts))
        .replace("{items}", QByteArray::number(size.items))
        .replace("{vouchers}", QByteArray::number(size.vouchers))
        .replace("{days}", QByteArray::number(size.days));

    // Read before closing, so that the same book can be opened again at the end. If the script
    // fails, the error leaves the connection closed.
    const ConnectionSettings settings = db.settings();
    db.close();
    QProcess isql;
    isql.start("isql-fb", {"-quiet", "-bail", "-user", settings.user, "-charset", "UTF8", settings.file});
    isql.write(script);
    isql.closeWriteChannel();
    // The wait has no time limit, as the largest size may take long; -bail makes isql-fb stop at
    // the first error.
    if (script.isEmpty() || !isql.waitForFinished(-1) || isql.exitCode() != 0)
        throw Error("The book could not be generated: " + isql.readAllStandardError());
    db.open(settings);
}
