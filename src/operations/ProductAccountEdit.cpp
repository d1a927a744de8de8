/*
 * Keeps the choice of a balance row, its unit and the quantity editors consistent. A change of
 * owner clears the row and reloads the list, and a change of the row in turn sets the unit. The
 * free functions build the display-only look-ups and limit input to the quantity that fits the
 * unit.
 */
#include "operations/ProductAccountEdit.h"

#include "data/Queries.h"
#include "ui/Messages.h"

namespace {

std::vector<Column> balanceColumns(const Ledger& ledger)
{
    std::vector<Column> columns{col::text("Hesap Grubu", "URUNGRUPADI", 170)};
    // An account shows two balances, the other ledgers only the one in their balance column.
    if (ledger == ledgers::cari)
        columns.insert(columns.end(), {col::amount("Bakiye", "POZITIFBAKIYE"), col::amount("Has Bakiye", "HASBAKIYE")});
    else
        columns.push_back(col::amount("Kalan", ledger.balance));
    columns.insert(columns.end(), {col::mark("D", "BKYDURUM"), col::brief("Hesap", "URUNTIPI", 65),
                                   col::brief("Birim", "HESAPBIRIM", 60)});
    return columns;
}

} // namespace

ProductAccountEdit::ProductAccountEdit(const QString& name, const Ledger& ledger, LookupEdit* owner,
                                       const QString& unitName)
    : LookupEdit(name, QryBalanceRows(ledger, owner->value()), "URUNGRUPADI", balanceColumns(ledger)),
      unitEdit_(unitLookup(unitName))
{
    setSwallowsArrows(true);
    owner->setSwallowsArrows(true);
    // The ledger is captured by reference and read again at each change of owner, so it must
    // outlive this editor.
    connect(owner, &LookupEdit::valueChanged, this, [this, &ledger, owner] {
        // The previous owner's row would file the movement under one owner and change the total of another.
        setValue(0);
        setSource(QryBalanceRows(ledger, owner->value()));
    });
    connect(this, &LookupEdit::valueChanged, this, [this] {
        // With no row chosen the unit becomes 0, in step with urunId().
        guarded(window(), [this] { unitEdit_->setValue(record() ? (*record())["HESAPBIRIMID"].toInt() : 0); });
    });
}

LookupEdit* shownLookup(const QString& name, Query source, const char* shownField)
{
    auto* editor = new LookupEdit(name, std::move(source), shownField);
    editor->setLocked(true);
    // A click can still focus the editor.
    editor->setFocusPolicy(Qt::ClickFocus);
    return editor;
}

LookupEdit* unitLookup(const QString& name)
{
    return shownLookup(name, QryHesapBirim(), "HESAPBRMADI");
}

void unlockOnly(NumberEdit* open, std::initializer_list<NumberEdit*> editors)
{
    // With a null `open` no editor matches, so all of them are emptied and made read-only.
    for (NumberEdit* editor : editors) {
        // What was typed for another unit would be stored with this one.
        if (editor != open)
            editor->setValue(0);
        editor->setReadOnly(editor != open);
        editor->setFocusPolicy(editor == open ? Qt::StrongFocus : Qt::NoFocus);
    }
}
