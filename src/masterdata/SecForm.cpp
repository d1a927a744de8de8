#include "masterdata/SecForm.h"

#include "ui/LookupEdit.h"

#include <QKeyEvent>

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
    // Seen before the grid's own filter, which would only lead into the rows.
    grid->findPanel()->installEventFilter(this);
    on(grid, &Grid::activated, [this] { pick(); });
}

bool SecForm::eventFilter(QObject* watched, QEvent* event)
{
    // Without a text the grid's own filter leads into the rows, as the stock list's find box does.
    if (watched == grid_->findPanel() && event->type() == QEvent::KeyPress &&
        isEnterKey(static_cast<QKeyEvent*>(event)) && !grid_->findPanel()->text().isEmpty()) {
        // The match that the text leads to, also within the pause before the rows are narrowed.
        guarded(this, [this] {
            grid_->finishLoading();
            pick();
        });
        return true;
    }
    return Form::eventFilter(watched, event);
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
