/*
 * Keeps an ID, looks up its row for the text to show, and opens a popup grid to pick another.
 * Keys, clicks and focus changes lead to dropDown(), which loads the source and hands the picked
 * ID to choose(). That calls setValue(), which reads the row through readRecord() and reports a
 * change. The line edit itself is read-only, so typed characters go to the list's search instead
 * of into the text.
 */
#include "ui/LookupEdit.h"

#include "data/uDm.h"
#include "ui/Grid.h"
#include "ui/Layout.h"
#include "ui/Messages.h"
#include "ui/Theme.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QTableView>

namespace {

/// A find box over a grid. The box keeps the focus and passes the keys that move or choose on to the grid.
class DropDown : public QFrame {
public:
    DropDown(QWidget* editor, Grid* grid) : QFrame(editor, Qt::Popup), grid_(grid)
    {
        setObjectName("dropDown");
        setAttribute(Qt::WA_DeleteOnClose);
        // The click outside that closes the popup is not passed on. Otherwise a click on the
        // editor would close the list and open it again at once.
        setAttribute(Qt::WA_NoMouseReplay);
        setFrameShape(QFrame::StyledPanel);
        setLayout(lay::column({grid}));
        layout()->setContentsMargins(3, 3, 3, 3);
        grid->view()->setFocusPolicy(Qt::NoFocus);
        grid->findPanel()->installEventFilter(this);
        connect(grid->findPanel(), &QLineEdit::textEdited, grid, &Grid::find);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter on an empty list closes it without choosing, so the editor keeps its value.
        // close() returns true here, which also uses the key up.
        if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_F4 || (isEnterKey(key) && grid_->rowCount() == 0))
            return close();
        const bool moves = QList<int>{Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown}.contains(key->key());
        // The grid's view never has the focus, so it gets these keys by hand. Other keys return
        // false and reach the find box as typing.
        if (moves || isEnterKey(key))
            QCoreApplication::sendEvent(grid_->view(), key);
        return moves || isEnterKey(key);
    }

private:
    Grid* grid_;
};

} // namespace

LookupEdit::LookupEdit(const QString& name, Query source, std::string shownField, std::vector<Column> columns)
    : source_(std::move(source)), shownField_(std::move(shownField)), columns_(std::move(columns)),
      button_(addAction(theme::icon("arrow-down"), TrailingPosition))
{
    setObjectName(name);
    setReadOnly(true);
    setLocked(false);
    button_->setToolTip("Listeyi Aç (F4)");
    connect(button_, &QAction::triggered, this, [this] { dropDown(); });
}

void LookupEdit::setValue(int id)
{
    // The row is read again even for the same ID, but only a different one is reported: setting 5
    // over 5 refreshes the text and emits nothing.
    const bool changed = std::exchange(id_, id) != id;
    readRecord();
    if (changed)
        emit valueChanged();
}

void LookupEdit::setSource(Query source)
{
    source_ = std::move(source);
    readRecord();
}

void LookupEdit::readRecord()
{
    record_.reset();
    if (id_ != 0) {
        // Wrapping the source as a subquery lets the ID condition work whatever clauses the source
        // has. The source must therefore yield a column ID and leave the parameter name LOOKUPID
        // free.
        record_ = DM->db.first(
            {"SELECT * FROM (" + source_.sql + ") WHERE ID = :LOOKUPID", source_.parameters.with({{"LOOKUPID", id_}})});
    }
    setText(record_ ? (*record_)[shownField_].toString() : QString());
    setCursorPosition(0);
}

void LookupEdit::setLocked(bool locked)
{
    button_->setVisible(!locked);
    setProperty("picks", !locked);
    // Style rules that test a property are not applied again when it changes, so the widget is
    // polished anew.
    style()->polish(this);
}

void LookupEdit::choose(int id)
{
    // An exception from the read or from a directly connected handler ends here as a message. If
    // setValue() throws, chosen() is not emitted, though id_ already holds the new ID.
    guarded(window(), [&] {
        setValue(id);
        emit chosen();
    });
}

void LookupEdit::dropDown(const QString& typed)
{
    if (!button_->isVisible())
        return;
    setFocus();
    auto* grid = new Grid(objectName() + "List", Grid::FindPanel | (columns_.empty() ? Grid::NoHeader : Grid::Plain));
    auto* popup = new DropDown(this, grid);
    grid->setColumns(columns_.empty() ? std::vector{col::text({}, shownField_.c_str(), 60)} : columns_);
    if (!guarded(window(), [&] { grid->load(source_); }))
        return popup->deleteLater();
    // The ID is taken before close(), which schedules the deletion of the popup and the grid in
    // it. The popup is gone from the screen before choose() can show a message.
    const auto take = [this, grid, popup] {
        const int id = grid->currentId();
        popup->close();
        choose(id);
    };
    connect(grid, &Grid::enterPressed, this, take);
    connect(grid, &Grid::clicked, this, take);

    // Hidden columns take no room: widths 100 and 80 beside a hidden 50 give 210. The popup is at
    // least as wide as the editor.
    int listWidth = 30;
    for (const Column& column : columns_)
        listWidth += column.isHidden ? 0 : column.width;
    // The height follows the rows within limits, plus one for a header. With columns, 3 rows count
    // as 4 and give 142 pixels; 50 rows count as 11 and give 310.
    const int rows = std::clamp(grid->rowCount(), 2, 10) + (columns_.empty() ? 0 : 1);
    showBelow(popup, this, {std::max(width(), listWidth), 46 + rows * 24});
    grid->setCurrentId(id_);
    grid->findPanel()->setFocus();
    grid->find(typed);
}

void LookupEdit::dropDownOnFocus()
{
    // Dropping the focus first makes setFocus() bring a new focusInEvent() even if the editor had
    // it already. The flag must be set in between, as that event reads it.
    clearFocus();
    dropDownDue_ = true;
    setFocus();
}

void LookupEdit::keyPressEvent(QKeyEvent* event)
{
    // The order of the tests matters. Swallowed keys come before the lock, so they hold in a
    // locked editor too, and Alt+Down is not plain, so it still opens the list. A space is
    // printable but trimmed to nothing, which opens the list unnarrowed.
    const bool plainKey = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if ((swallowsArrows_ && plainKey && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) ||
        (holdsEnter_ && isEnterKey(event)))
        event->accept();
    else if (!button_->isVisible())
        QLineEdit::keyPressEvent(event);
    else if (event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && event->modifiers() & Qt::AltModifier))
        dropDown();
    else if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)
        choose(0);
    else if (plainKey && !event->text().isEmpty() && event->text().front().isPrint())
        dropDown(event->text().trimmed());
    else
        QLineEdit::keyPressEvent(event);
}

void LookupEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dropDown();
}

void LookupEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    deselect();
    // The flag is cleared as it is read, so one request opens one list. The queued call lets the
    // focus change finish before the popup takes over.
    if (std::exchange(dropDownDue_, false))
        QMetaObject::invokeMethod(
            this, [this] { dropDown(); }, Qt::QueuedConnection);
    else if (dropsDownOnEntry_ && event->reason() == Qt::TabFocusReason)
        dropDown();
}
