// The grid's keys and in-place editing.

#include "ui/Grid.h"

#include "ui/GridParts.h"
#include "ui/Messages.h"

#include <QKeyEvent>

bool Grid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == view_->viewport())
        fitColumns();
    if (event->type() != QEvent::KeyPress)
        return false;

    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == findPanel_ && (isEnterKey(key) || key->key() == Qt::Key_Down)) {
        // Applies what is typed without waiting for the typing pause. The focus then goes to the
        // rows only if there are some or some may still come.
        run([this] { applyTypedFilters(); });
        if (rowCount() > 0 || isLoading())
            view_->setFocus();
        return true;
    }
    return watched == view_ && handleKey(key);
}

/// Enter and the vertical arrows stay in the grid, instead of moving the form's focus.
bool Grid::handleKey(QKeyEvent* event)
{
    if (isEnterKey(event)) {
        enter();
        return true;
    }
    const QModelIndex cell = view_->currentIndex();
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The open edit is posted first; when it is refused, the cursor stays on the row.
        if (post())
            setCurrentRow(currentRow() + (event->key() == Qt::Key_Up ? -1 : +1));
        return true;
    case Qt::Key_Space:
    case Qt::Key_F4:
        // A cell whose editor is already open is not opened a second time.
        if (cell.isValid() && isEditable(cell.row(), cell.column()) && !view_->indexWidget(cell)) {
            view_->edit(cell);
            if (auto* list = qobject_cast<QComboBox*>(view_->indexWidget(cell)))
                list->showPopup();
            return true;
        }
        return event->key() == Qt::Key_Space && pressButton();
    default:
        // The view would look for a row that begins with the letter, through all rows and without a pause.
        return !event->text().isEmpty() && event->text().front().isPrint() &&
               !(cell.isValid() && isEditable(cell.row(), cell.column()));
    }
}

bool Grid::pressButton()
{
    if (currentRow() < 0)
        return false;
    const Column& column = model_->columns()[view_->currentIndex().column()];
    if (column.kind != Column::Kind::Button)
        return false;
    run(column.onClick);
    return true;
}

bool Grid::isEditable(int row, int column) const
{
    const Column& described = model_->columns()[column];
    // The row is checked before record() reads it for canEdit.
    return described.isEditable && !described.isHidden && row >= 0 && row < rowCount() &&
           (!canEdit || canEdit(record(row), described.field));
}

void Grid::edit(int row, int column, const Value& value)
{
    editRefused_ = !guarded(window(), [&] {
        const std::string& field = model_->columns()[column].field;
        // beforePost works on a copy, so when it throws, setRecord() is not reached and the row
        // keeps its old values.
        Record edited = record(row).set(field, value);
        if (beforePost)
            beforePost(edited, field);
        setRecord(row, edited);
    });
}

bool Grid::post()
{
    // A refusal comes back through this flag, which edit() sets when the value is committed. With
    // no editor open it stays false and post() succeeds.
    editRefused_ = false;
    delegate_->commitOpenEditor();
    return !editRefused_;
}

void Grid::enter()
{
    if (std::ranges::none_of(model_->columns(), &Column::isEditable)) {
        if (currentRow() >= 0) {
            run([this] {
                emit enterPressed();
                emit activated();
            });
        }
        return;
    }
    // onEnter is asked only after a successful post, so it sees the row with the new value in it.
    if (!post() || (onEnter && currentRow() >= 0 && onEnter(currentField())))
        return;
    // Goes by the places on the screen, not by column numbers, as the user may have moved columns.
    // Without a current cell the search starts at place 0, finds nothing editable in row -1, and
    // the focus moves on.
    for (int place = header_->visualIndex(view_->currentIndex().column()) + 1; place < header_->count(); ++place) {
        if (const int column = header_->logicalIndex(place); isEditable(currentRow(), column))
            return view_->setCurrentIndex(model_->index(currentRow(), column));
    }
    focusNextChild();
}
