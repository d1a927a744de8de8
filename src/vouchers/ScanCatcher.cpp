#include "vouchers/ScanCatcher.h"

#include "ui/Editors.h"
#include "ui/Messages.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

namespace {

constexpr quint64 longestPauseMs = 50;
constexpr int longestFigure = 8;

bool takesText(const QWidget* widget)
{
    const auto* line = qobject_cast<const QLineEdit*>(widget);
    const bool isCell = qobject_cast<const QAbstractItemView*>(widget->parentWidget()->parentWidget());
    return (line && !line->isReadOnly() && !isCell) || qobject_cast<const QPlainTextEdit*>(widget);
}

} // namespace

ScanCatcher::ScanCatcher(QWidget* panel) : QObject(panel), panel_(panel)
{
    // A grid makes its editors as it needs them, so there is no one widget to watch.
    qApp->installEventFilter(this);
}

bool ScanCatcher::eventFilter(QObject* watched, QEvent* event)
{
    // Each key counts once, and not again when it is handed on to an editor or a parent.
    if (event->type() != QEvent::KeyPress || !event->spontaneous() || watched != panel_->window()->focusWidget())
        return false;
    const auto* focused = static_cast<QWidget*>(watched);
    if (!panel_->isAncestorOf(focused) || takesText(focused)) {
        run_.clear();
        return false;
    }
    bool taken = true;
    guarded(panel_->window(), [&] { taken = takeKey(static_cast<QKeyEvent*>(event)); });
    return taken;
}

bool ScanCatcher::takeKey(const QKeyEvent* key)
{
    if (key->key() == Qt::Key_Shift || key->key() == Qt::Key_AltGr)
        return false;
    if (key->timestamp() - std::exchange(lastKeyTime_, key->timestamp()) > longestPauseMs)
        run_.clear();

    if (!key->text().isEmpty() && key->text().front().isPrint()) {
        if (run_.isEmpty())
            onStart();
        run_ += key->text();
        // A blank inside a code would press the button or tick the box.
        return key->key() == Qt::Key_Space && !run_.trimmed().isEmpty();
    }
    const QString code = std::exchange(run_, {}).trimmed();
    if (!isEnterKey(key) || code.isEmpty() || (code.size() <= longestFigure && !isKnown(code)))
        return false;
    onScan(code);
    return true;
}
