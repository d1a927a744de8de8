#pragma once

#include "data/Ledger.h"
#include "ui/LookupEdit.h"
#include "ui/PagedListForm.h"

/// What the lists of accounts, cash registers and bank accounts share: pages of owners, the statement of one owner
/// (its balance rows over the lines of the current one), and the page of all movements.
class LedgerListForm : public PagedListForm {
    Q_OBJECT
public:
    /// The owner with which a new voucher or operation starts; 0 when the page in front singles out none.
    int preselectedId() const;

    void barYenileClick() override;

protected:
    struct GridDescription {
        const char* name;
        std::vector<Column> columns;
    };
    struct Description {
        const Ledger& ledger;
        Label form;
        const char* pages;
        Label newCommand;
        const char* newIcon;
        /// The item of the main menu behind `newCommand`.
        const char* newMenuItem;
        const char* deleteCaption = "Sil";
        const char* refreshCommand = "barYenile";

        Label statementPage;
        /// The editor that shows whose statement it is.
        Label chosen;
        GridDescription balanceRows;
        GridDescription statement;

        Label movementPage;
        GridDescription movements;
        /// What the movements show of their owner `o`, in SQL.
        QString movementOwner;
        const char* filterSuffix;
        const char* filterGrid = "grStokUrun";
    };

    explicit LedgerListForm(Description description);

    /// A page whose rows have an owner's ID. They open its record, and lead to its statement.
    void addOwnerPage(Label label, QLayout* content, Page page);
    /// `besideChosen` stands next to txtSecilen; `chooseOwner` runs whenever the page is entered.
    void addStatementPage(lay::Item besideChosen, Handler chooseOwner = {});
    void addMovementPage();

    bool showsStatement() const { return activeGrid() == grEkstre; }
    void goToStatement() { pages->setCurrentWidget(tsEkstre); }
    /// 0 without an owner, and when the chosen one has been deleted.
    int chosenId() const { return txtSecilen->record() ? txtSecilen->value() : 0; }

    LookupEdit* txtSecilen;
    Grid* grUrun;

private:
    bool showsOwners() const { return std::ranges::count(ownerGrids_, activeGrid()) > 0; }
    void openCurrent(Mode mode);
    void readBalanceRows();
    void removeBalanceRow();

    const Description description_;
    const Ledger& ledger_;
    std::vector<Grid*> ownerGrids_;
    Grid* grEkstre;
    QWidget* tsEkstre = nullptr;
};
