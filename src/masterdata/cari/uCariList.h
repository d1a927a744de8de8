/*
 * The window of the accounts, with pages for their list, balances, statement, movements and
 * totals. It builds on LedgerListForm and adds the sign filter and the print menu.
 */
#pragma once

#include "masterdata/cari/CariQueries.h"
#include "masterdata/statement/LedgerListForm.h"

class Report;

class TfrmCariList : public LedgerListForm {
    Q_OBJECT
public:
    TfrmCariList();

private:
    // Static, since its result goes to the base constructor, before the members of this class
    // exist.
    static Description description();

    void addListPage();
    void addBalancePage();
    void addCariStatementPage();
    void addTotalsPage();
    void addPrintMenu();
    void printStatement(const std::function<Report(int cariId)>& report);

    BakDurum bakDurum() const;
    // Leaves `kept` as it is; nullptr unchecks all.
    void uncheckSignsBut(const QCheckBox* kept);

    /// The sign filters of the balance page, of which at most one is checked.
    const std::vector<std::pair<QCheckBox*, BakDurum>> signs_{
        {checkBox("chkBorc", "Borç"), BakDurum::Borc},
        {checkBox("chkAlacak", "Alacak"), BakDurum::Alacak},
        {checkBox("chkBakiyeSifir", "Bakiye Sıfır"), BakDurum::Sifir},
    };
};
