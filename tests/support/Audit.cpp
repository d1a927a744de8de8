#include "support/Audit.h"

#include "support/Paths.h"

#include <QFile>
#include <QRegularExpression>

QStringList audit(Reader& db)
{
    QFile file(sourceFolder() + "tests/support/audit.sql");
    if (!file.open(QIODevice::ReadOnly))
        throw Error("Cannot read " + file.fileName());
    // An apostrophe in a comment would look like the start of a text.
    static const QRegularExpression comment(R"(/\*.*?\*/)", QRegularExpression::DotMatchesEverythingOption);
    const RowSet found = db.select({QString::fromUtf8(file.readAll()).remove(comment).trimmed().chopped(1)});
    QStringList problems;
    for (int row = 0; row < found.size(); ++row)
        problems << found.value(row, 0).toString();
    return problems;
}
