#include "masterdata/SecForm.h"

#include "ui/LookupEdit.h"

SecForm::SecForm(const QString& name, const QString& caption, Grid* grid, const Column& column, const Query& query)
    : Form(name, caption), grid_(grid)
{
    grid->setColumns({column});
    grid->load(query);
    setContent(lay::column({grid}));
    setClosesOnEscape();
    resize(400, 480);
    // What the user types goes there first, so it stands out.
    grid->findPanel()->setProperty("prominent", true);
    grid->findPanel()->setFocus();
    on(grid, &Grid::activated, [this] { pick(); });
}

void SecForm::lead(LookupEdit* target)
{
    const auto follow = [this, target] {
        if (const int id = grid_->currentId())
            target->setValue(id);
    };
    on(grid_, &Grid::currentChanged, follow);
    on(grid_, &Grid::clicked, follow);
    VeriAl = [follow](const Record&) { follow(); };
}

void SecForm::pick()
{
    const std::optional<Record> row = grid_->current();
    if (!row || !isVisible())
        return;
    closeAndHandBack([&] { VeriAl(*row); });
}
