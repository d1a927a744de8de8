/*
 * Empties the listed tables and then sets their key generators back, in two separate steps that
 * share one list.
 */
#include "shell/Reset.h"

namespace {

// A table added here needs an ID column and a generator named GEN_<table>_ID.
const QStringList tables{
    "TBLBANKA",      "TBLBNKHSP",   "TBLBNKHSPURUN",   "TBLBNKHSPURUNHRKT", "TBLBNKHSPTIPI",
    "TBLCARI",       "TBLCARIGRUP", "TBLCARIURUN",     "TBLCARIURUNHRKT",   "TBLDONEM",
    "TBLFIRMABIL",   "TBLFIS",      "TBLFISHRKT",      "TBLFISTAHODM",      "TBLHESAPBIRIM",
    "TBLKASA",       "TBLKASAURUN", "TBLKASAURUNHRKT", "TBLKESINLESTIR",    "TBLKULLANICI",
    "TBLMETINTANIM", "TBLRAPOR",    "TBLSTOK",         "TBLSTOKGRUP",       "TBLSTOKURUN",
};

} // namespace

void emptyBooks(Transaction& tx)
{
    for (const QString& table : tables)
        tx.execute({"DELETE FROM " + table});
}

void restartGenerators(Transaction& tx)
{
    // To 0, unless another station has written a row in the meantime.
    for (const QString& table : tables) {
        // The step is the highest ID minus the generator's value. For an empty table and a
        // generator at 57 it is 0 - 57 = -57, which gives 0. If another station has just written
        // row 58, it is 58 - 58 = 0 and the generator stays.
        tx.scalar({QString("SELECT GEN_ID(GEN_%1_ID, (SELECT COALESCE(MAX(ID), 0) FROM %1) - GEN_ID(GEN_%1_ID, 0)) "
                           "FROM RDB$DATABASE")
                       .arg(table)});
    }
}
