#pragma once

#include "data/Codes.h"
#include "data/Ledger.h"
#include "ui/Editors.h"
#include "ui/LookupEdit.h"

/// Chooses one of an owner's balance rows; its value is that row's ID and record() has the columns of QryBalanceRows.
/// The product group and the unit follow the choice, and another owner clears all three.
class ProductAccountEdit : public LookupEdit {
    Q_OBJECT
public:
    /// `owner` holds the ID of an owner in `ledger`; set it before the balance row.
    ProductAccountEdit(const QString& name, const Ledger& ledger, LookupEdit* owner, const QString& unitName);

    /// Both are 0 while nothing is chosen.
    int urunId() const { return record() ? (*record())["URUNID"].toInt() : 0; }
    HesapBirim unit() const { return HesapBirim(unitEdit_->value()); }

    /// Shows the unit. The form places it.
    LookupEdit* unitEdit() const { return unitEdit_; }

private:
    LookupEdit* unitEdit_;
};

/// A look-up that only shows what the program sets: no list, and no place in the tab order.
LookupEdit* shownLookup(const QString& name, Query source, const char* shownField);
LookupEdit* unitLookup(const QString& name);
/// Of the quantity editors, only `open` takes input and is in the tab order; the others are emptied.
void unlockOnly(NumberEdit* open, std::initializer_list<NumberEdit*> editors);
