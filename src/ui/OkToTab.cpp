/*
 * Filters the key presses that reach a form and turns Enter, Down and Up into Tab or Backtab,
 * except that Enter clicks a focused button.
 */
#include "ui/OkToTab.h"

#include "platform/Error.h"
#include "ui/Editors.h"

#include <QCoreApplication>
#include <QKeyEvent>

TDosMove::TDosMove(QWidget* form)
{
    // Only direct children count, so a form nested in this one may have its own instance.
    if (form->findChild<TDosMove*>(QString(), Qt::FindDirectChildrenOnly))
        throw Error("TDosMove can have only one instance per form");
    setParent(form);
    setObjectName("DosMove1");
    form->installEventFilter(this);
}

bool TDosMove::eventFilter(QObject* form, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !Active)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // This comes before Options is looked at, so Enter clicks a button even without moEnter.
    if (auto* button = qobject_cast<QPushButton*>(static_cast<QWidget*>(form)->focusWidget());
        button && isEnterKey(key)) {
        button->click();
        return true;
    }
    const bool forward = (isEnterKey(key) && Options & moEnter) || (key->key() == Qt::Key_Down && Options & moUpDn);
    const bool back = key->key() == Qt::Key_Up && Options & moUpDn;
    if (!forward && !back)
        return false;
    QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab, Qt::NoModifier);
    const QWidget* const start = static_cast<QWidget*>(form)->focusWidget();
    const QWidget* reached = nullptr;
    // The Tab passes this filter again, is neither Enter nor an arrow, and so moves the focus.
    // Coming back to `start` ends the loop when every other control is passed by.
    do {
        QCoreApplication::sendEvent(form, &tab);
        reached = static_cast<QWidget*>(form)->focusWidget();
    } while (reached && reached != start && reached->property(passedBy).toBool());
    return true;
}
