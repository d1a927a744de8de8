/*
 * Gives tests of voucher lists a base that inserts a voucher and its line straight into the
 * tables, then shows a page and reads a grid's codes back as one string. Since nothing is posted,
 * balances do not follow from these rows.
 */
#pragma once

#include "MainWindowTest.h"

/// For the lists that only read vouchers: rows are put in as they are, and nothing is posted.
class VoucherRowsTest : public MainWindowTest {
protected:
    /// A voucher with one line of 22 carat bracelet. Its code is `name`.
    int addFis(const QString& name, FisTipi type, int daysAgo, const char* time, const Record& header = {},
               const Record& line = {})
    {
        // Defaults that `header` can replace or extend, as `line` does for the row below. `time`
        // must be in ISO form, or the QTime is invalid.
        const Record plain{{"DONEMID", 1},
                           {"KOD", name},
                           {"TARIH", QDate::currentDate().addDays(-daysAgo)},
                           {"SAAT", QTime::fromString(time, Qt::ISODateWithMs)},
                           {"FISTIPIID", type},
                           {"FISDURUMID", 1},
                           {"GCKODID", 1}};
        const int id = insert("TBLFIS", plain.with(header));
        insert("TBLFISHRKT", Record{{"FISID", id},
                                    {"URUNID", seeded::urun22Ayar},
                                    {"STOKID", seeded::stokBilezik},
                                    {"HESAPBIRIMID", 1},
                                    {"GCKODID", 1},
                                    {"URUNTIPIID", 1}}
                                 .with(line));
        return id;
    }

    void showPage(const QString& pages, const QString& page)
    {
        child<Pages>(&frmMain, pages)->setCurrentWidget(child<QWidget>(&frmMain, page));
        user.settle();
    }

    Grid* grid(const QString& name) { return child<Grid>(&frmMain, name); }
    // Codes come in row order, so one comparison covers both content and sorting; names without
    // spaces keep them distinguishable.
    QString codes(const QString& name) { return columnTexts(grid(name), "KOD").join(u' '); }

    const Record binned{{"SILINDIID", 1}};
    // Passed as `line`, this replaces the bracelet.
    const Record ceyrek{{"URUNID", seeded::urunCeyrek}, {"STOKID", seeded::stokCeyrek}};
};
