#pragma once

#include "masterdata/statement/LedgerListForm.h"

/// The list of cash registers or of bank accounts. Its first page has a row for each owner and product group, and the
/// statement starts with the owner that is current there.
class MoneyListForm : public LedgerListForm {
    Q_OBJECT
protected:
    struct OwnerPage {
        Label label;
        GridDescription grid;
        /// What the rows show beyond the columns of the owner `o` and its balances, in SQL.
        const char* lookedUp;
    };

    MoneyListForm(const Description& description, const OwnerPage& page);
};
