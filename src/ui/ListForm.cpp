/*
 * Supplies what list forms share: reloading after commits, the commands on the current row, and a
 * find box tied to the grid in front. Text typed in the box goes through applyFind() to whichever
 * grid activeGrid() names at that moment. The derived form supplies that grid and the reading of
 * rows, and calls the add functions for the commands it wants.
 */
#include "ui/ListForm.h"

#include "ui/Theme.h"

#include <QKeyEvent>
#include <QToolBar>

ListForm::ListForm(const QString& name, const QString& caption, Changes shows) : Form(name, caption)
{
    setClosesOnEscape();
    // barYenileClick() is pure virtual in this class, so it can run only once the derived form
    // exists; the lambda puts the call off.
    listen(shows, [this] { barYenileClick(); });
}

void ListForm::addOpenCommands(const std::function<void(Mode)>& openCurrent, const QString& deleteCaption)
{
    barDuzenle = addCommand("barDuzenle", "&Düzenle", "document-edit", [openCurrent] { openCurrent(Mode::Edit); });
    barSil = addCommand(
        "barSil", withLetter(deleteCaption, "Sil"), "edit-delete", [openCurrent] { openCurrent(Mode::Delete); },
        Qt::Key_Delete);
}

QAction* ListForm::addRefreshCommand(const QString& name)
{
    return addCommand(
        name, "Yenile", "view-refresh", [this] { barYenileClick(); }, Qt::Key_F5);
}

void ListForm::addFindBox()
{
    barKayitBul = new QLineEdit;
    barKayitBul->setObjectName("barKayitBul");
    barKayitBul->setFixedWidth(220);
    barKayitBul->setClearButtonEnabled(true);
    barKayitBul->addAction(theme::icon("edit-find"), QLineEdit::LeadingPosition);
    barKayitBul->installEventFilter(this);
    auto* label = new QLabel("&Bul");
    label->setBuddy(barKayitBul);
    label->setContentsMargins(4, 0, 4, 0);
    if (!toolBar()->actions().isEmpty())
        addSeparator();
    toolBar()->addWidget(label);
    toolBar()->addWidget(barKayitBul);
    on(barKayitBul, &QLineEdit::textChanged, [this] { applyFind(); });
}

void ListForm::applyFind()
{
    // barKayitBul is null until addFindBox() has run, so a form without the box may call this too.
    if (Grid* grid = activeGrid(); grid && barKayitBul)
        grid->find(barKayitBul->text());
}

void ListForm::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    // Spontaneous show events come from the window system, as after minimising, and leave the
    // focus alone. A separate window that already has a focused control keeps it, while a tab
    // hands the focus to its grid.
    if (Grid* grid = activeGrid(); grid && !event->spontaneous() && !(isWindow() && focusWidget()))
        grid->setFocus();
}

bool ListForm::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true uses the key up, so Enter does not also reach the form. Without an active
    // grid the key takes its usual way.
    if (watched == barKayitBul && event->type() == QEvent::KeyPress && activeGrid()) {
        if (const auto* key = static_cast<QKeyEvent*>(event); isEnterKey(key) || key->key() == Qt::Key_Down) {
            activeGrid()->setFocus();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}
