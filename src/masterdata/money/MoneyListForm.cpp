/*
 * Builds the window shared by cash registers and bank accounts from two descriptions. The query
 * joins each owner with its balances, and the current row decides whose statement opens.
 */
#include "masterdata/money/MoneyListForm.h"

#include "data/Codes.h"

namespace {

/// Active and passive owners; one without balance rows is listed once.
Query QryMoneyOwners(const Ledger& ledger, const QString& lookedUp)
{
    // `ID` comes from `o.*` and is the owner's, so the grid's current id can be used as one. The
    // SQL in `lookedUp` must name its result, as it stands among the selected columns.
    return {"SELECT o.*, " + lookedUp + ", " + codes::varsayDurum.sql("o.VARSAYDRMID") +
            " AS VARSAYDRM, u.URUNGRUPADI, " + codes::urunTipi.sql("u.URUNTIPIID") +
            " AS URUNTIPI, b.GIRIS, b.CIKIS, b.KALAN, " + ledger.signSql("b.KALAN") + " AS BKYDURUM FROM " +
            ledger.ownerTable + " o LEFT JOIN " + ledger.balanceTable + " b ON b." + ledger.ownerColumn +
            " = o.ID LEFT JOIN TBLSTOKURUN u ON u.ID = b.URUNID ORDER BY o.ID, b.ID"};
}

} // namespace

MoneyListForm::MoneyListForm(const Description& description, const OwnerPage& page) : LedgerListForm(description)
{
    addFindBox();
    addCloseCommand();

    auto* grid = new Grid(page.grid.name);
    grid->setColumns(page.grid.columns);
    addOwnerPage(page.label, lay::column({grid}),
                 {grid, [query = QryMoneyOwners(description.ledger, page.lookedUp)] { return query; }});
    // Runs before the balance rows are read.
    addStatementPage({}, [this, grid] { txtSecilen->setValue(grid->currentId()); });
    addMovementPage();
    showFirstPage();
}
