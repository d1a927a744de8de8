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

QString contents(Reader& db)
{
    // IDs are drawn by generators, and a note's date and time are the moment it was written.
    static const QRegularExpression drawn(R"(^(\w+\.(ID|\w*HRKTID)|TBLNOTLAR\.BAS(TARIH|SAAT))$)");
    QStringList lines;
    for (const Record& table :
         db.select({"SELECT TRIM(RDB$RELATION_NAME) AS NAME FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0 AND "
                    "RDB$VIEW_BLR IS NULL ORDER BY 1"})
             .records()) {
        const QString name = table["NAME"].toString();
        const RowSet rows = db.select({"SELECT * FROM " + name});
        // Decided once for each table: the proofs compare whole books hundreds of times.
        std::vector<int> kept;
        for (int column = 0; column < int(rows.columns().size()); ++column) {
            if (!drawn.match(name + '.' + QString::fromStdString(rows.columns()[column])).hasMatch())
                kept.push_back(column);
        }
        QStringList texts;
        for (int row = 0; row < rows.size(); ++row) {
            QStringList values;
            for (const int column : kept)
                values << rows.value(row, column).toString();
            texts << values.join(u'|');
        }
        texts.sort();
        lines << name << texts;
    }
    return lines.join(u'\n');
}
