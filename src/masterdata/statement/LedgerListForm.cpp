/*
 * Builds the common pages of a ledger's window: owners, the statement of one owner, and movements.
 * On the statement page txtSecilen decides which balance rows grUrun shows, and the current row of
 * grUrun decides which lines grEkstre shows. Commands act on the active grid, whose ids mean an
 * owner on the owner pages and a movement on the statement page. A derived form adds its pages in
 * its constructor and then shows the first one.
 */
#include "masterdata/statement/LedgerListForm.h"

#include "masterdata/Owner.h"
#include "masterdata/OwnerRecords.h"
#include "masterdata/statement/Statement.h"
#include "masterdata/stok/HesapFilter.h"
#include "ui/Windows.h"
#include "ui/WriteFrame.h"

namespace {

/// The names and prices that the lists show beside a ledger's own figures.
constexpr Changes namesShown = Changed::Cari | Changed::Stok | Changed::StokUrun | Changed::Tanimlar;

// Appends a delete button for the row, hidden at first.
std::vector<Column> withDeleteButton(std::vector<Column> columns, std::function<void()> onClick)
{
    columns.push_back(col::button("S", "Sil", "edit-delete", "Sil", std::move(onClick)).hidden());
    return columns;
}

} // namespace

// Members are initialised in the order of their declaration. txtSecilen and grUrun read the
// parameter and must come before description_, which moves from it; ledger_ and grEkstre read the
// member and must come after it.
LedgerListForm::LedgerListForm(Description description)
    : PagedListForm(description.form.name, description.form.caption, namesShown | description.ledger.changed,
                    description.pages),
      txtSecilen(new LookupEdit(description.chosen.name, QryOwners(description.ledger), description.ledger.ownerName)),
      grUrun(new Grid(description.balanceRows.name, Grid::Sorting | Grid::ColumnChooser)),
      description_(std::move(description)), ledger_(description_.ledger),
      grEkstre(new Grid(description_.statement.name))
{
    // Runs the menu item for a new record, so the button and the menu do the same.
    addCommand(description_.newCommand.name, description_.newCommand.caption, description_.newIcon,
               [this] { Windows::instance().runMenuItem(description_.newMenuItem); });
    addOpenCommands([this](Mode mode) { openCurrent(mode); }, description_.deleteCaption);
    addRefreshCommand(description_.refreshCommand);
}

void LedgerListForm::addOwnerPage(Label label, QLayout* content, Page page)
{
    ownerGrids_.push_back(page.grid);
    // Activating an owner chooses it and opens its statement. The id is read before the page
    // changes, since activeGrid() goes with the page.
    on(page.grid, &Grid::activated, [this] {
        txtSecilen->setValue(activeGrid()->currentId());
        goToStatement();
    });
    addPage(label.name, label.caption, content, std::move(page));
}

void LedgerListForm::addStatementPage(lay::Item besideChosen, Handler chooseOwner)
{
    grUrun->setColumns(withDeleteButton(description_.balanceRows.columns, [this] { removeBalanceRow(); }));
    grEkstre->setColumns(withDeleteButton(description_.statement.columns, [this] { openCurrent(Mode::Delete); }));
    txtSecilen->setFixedWidth(360);

    // Serves the change of the balance row and the page itself, so a refresh reads the same lines
    // as the cursor does.
    const auto lines = [this] { return QryEkstre(ledger_, grUrun->currentId()); };
    // The first link of the chain: another owner loads other balance rows, whose current row then
    // loads the lines.
    on(txtSecilen, &LookupEdit::valueChanged, [this] { grUrun->load(QryBalanceRows(ledger_, txtSecilen->value())); });
    on(grUrun, &Grid::currentChanged, [this, lines] { grEkstre->load(lines()); });
    on(grEkstre, &Grid::activated, [this] { openCurrent(Mode::Edit); });

    // The owner is chosen first, because readBalanceRows() asks txtSecilen for it. A form that
    // passes no handler keeps the owner it had.
    const auto prepare = [this, chooseOwner = std::move(chooseOwner)] {
        if (chooseOwner)
            chooseOwner();
        grUrun->clearSorting();
        readBalanceRows();
    };
    QLayout* content = lay::column({
        lay::row({lay::labelled(description_.chosen.caption, txtSecilen), besideChosen, lay::space}),
        lay::grow(lay::split(Qt::Vertical, grUrun, 1, grEkstre, 2)),
    });
    tsEkstre = addPage(description_.statementPage.name, description_.statementPage.caption, content,
                       {grEkstre, lines, prepare});
}

// Lists the movements of all owners, narrowed by the product group of the filter. Both the group
// and the owner's columns go into the query each time the page is read.
void LedgerListForm::addMovementPage()
{
    auto* grid = new Grid(description_.movements.name);
    grid->setColumns(description_.movements.columns);
    grid->setFooterVisible(false);
    auto* filter = new HesapFilter(description_.filterSuffix, grid, description_.filterGrid, Grid::NoHeader);
    on(filter, &HesapFilter::changed, [this] { listAgain(); });
    addPage(description_.movementPage.name, description_.movementPage.caption, lay::row({filter, lay::grow(grid)}),
            {grid, [this, filter] { return QryHrkt(ledger_, description_.movementOwner, filter->urunId()); },
             [filter] { filter->readGroups(); }});
}

// The owner that the user is dealing with: the chosen one on the statement page, the current row
// on an owner page, and 0 on the other pages.
int LedgerListForm::preselectedId() const
{
    if (showsStatement())
        return chosenId();
    return showsOwners() ? activeGrid()->currentId() : 0;
}

void LedgerListForm::barYenileClick()
{
    // The lines hang on the current balance row, so the balance rows are read before the base
    // refreshes the page.
    if (showsStatement())
        readBalanceRows();
    PagedListForm::barYenileClick();
}

void LedgerListForm::readBalanceRows()
{
    grUrun->refresh(QryBalanceRows(ledger_, txtSecilen->value()));
    // The owner may have been renamed or deleted.
    txtSecilen->setSource(QryOwners(ledger_));
}

// Opens the owner's record on an owner page and the movement on the statement page. Without a
// current row, and on pages of neither kind, nothing happens.
void LedgerListForm::openCurrent(Mode mode)
{
    const int id = activeGrid()->currentId();
    if (id != 0 && showsOwners())
        showOwnerRecord(this, ledger_, mode, id);
    else if (id != 0 && showsStatement())
        Windows::instance().openMovement(this, ledger_, id, mode);
}

void LedgerListForm::removeBalanceRow()
{
    // Kept for the checks and the delete, so both concern the same row even if the cursor moves in
    // between.
    const int id = grUrun->currentId();
    // Nobody is asked about a delete that would be refused.
    DM->login.require(Right::Sil);
    requireBalanceRowDeletable(DM->db, ledger_, id);
    // The delete captures by reference, so it must run before this method returns.
    runWrite(this, writes::erase, ledger_.changed, [&](Transaction& tx) { deleteBalanceRow(tx, ledger_, id); });
}
