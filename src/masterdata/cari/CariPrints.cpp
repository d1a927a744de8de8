/*
 * Builds the reports of one account by binding freshly read rows to the dataset names of a layout.
 * reportOn() binds the account itself for all three prints, and linesOf() reads the lines that
 * belong to one balance row.
 */
#include "masterdata/cari/CariPrints.h"

#include "data/Queries.h"
#include "data/uDm.h"
#include "masterdata/statement/Statement.h"

namespace {

Report reportOn(const QString& layout, int cariId)
{
    Report report(layout);
    report.bind("dbCari", QryCariIdBul(cariId));
    return report;
}

RowSet linesOf(int balanceRowId)
{
    return DM->db.select(QryEkstreInFull(ledgers::cari, balanceRowId));
}

} // namespace

Report rpCariUrunBakiye(int cariId)
{
    return reportOn("rpCariUrunBakiye", cariId).bind("dbCariUrunBky", QryBalanceRows(ledgers::cari, cariId));
}

Report rpCariUrunBkyAyr(int cariId, int balanceRowId)
{
    // All balance rows are read and the wanted one is picked by its ID. An id that is not among
    // them leaves the balance dataset empty, with its columns still in place.
    const RowSet all = DM->db.select(QryBalanceRows(ledgers::cari, cariId));
    RowSet chosen(all.columns());
    for (const Record& row : all.records()) {
        if (row["ID"] == balanceRowId)
            chosen.append(row);
    }
    return reportOn("rpCariUrunBkyAyr", cariId).bind("dbCariUrunBky", chosen).bind("dbCUEkstre", linesOf(balanceRowId));
}

Report rpCariUrunAyrintili(int cariId)
{
    const RowSet balanceRows = DM->db.select(QryBalanceRows(ledgers::cari, cariId));
    RowSet lines = linesOf(0); // the columns, also for an account without lines
    // One query for each balance row, so the lines lie together in the order of the balance rows.
    for (const Record& row : balanceRows.records()) {
        const RowSet own = linesOf(row["ID"].toInt());
        for (int line = 0; line < own.size(); ++line)
            lines.append(own.record(line));
    }
    return reportOn("rpCariUrunAyrintili", cariId)
        .bind("dbCariUrunBkyTumu", balanceRows)
        .bind("dbCUEkstre", std::move(lines));
}
