/*
 * Builds a modal window whose toolbar commands run under a common error handler. addCommand() puts
 * each action on the current `toolBar` and routes its trigger through showingErrors(), and the
 * icon and close commands are built on top of it. wrapHere() moves `toolBar` on to a second part,
 * so the order of calls decides which part a command lands on; from then on each resize decides
 * whether the parts share a row.
 */
#include "report/ToolWindow.h"

#include "report/Box.h"

#include <QScreen>
#include <QToolBar>
#include <QToolButton>

namespace report {

ToolWindow::ToolWindow(QWidget* owner, const QString& name, const QString& caption)
    : QMainWindow(owner), toolBar(addToolBar(caption)), firstPart_(toolBar)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setContextMenuPolicy(Qt::NoContextMenu);
    toolBar->setMovable(false);
    toolBar->setIconSize({22, 22});
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    const QRect desktop = screen()->availableGeometry();
    // Takes 92 % of the free desktop but at most 1400 by 1100: a desktop of 1920 by 1040 gives
    // 1400 by 957.
    QRect frame({}, (desktop.size() * 0.92).boundedTo({1400, 1100}));
    frame.moveCenter(desktop.center());
    setGeometry(frame);
}

QAction* ToolWindow::addCommand(const QString& name, const QString& caption, const QString& icon,
                                std::function<void()> handler, const QKeySequence& shortcut)
{
    QAction* action = toolBar->addAction(QIcon::fromTheme(icon), caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // The key as the keyboard names it: the translated names are no help in finding it ("Home" is "Ana Sayfa").
    if (!shortcut.isEmpty())
        action->setToolTip(QString("%1 (%2)").arg(QString(caption).remove(u'&'), shortcut.toString()));
    connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] { showingErrors(handler); });
    // A tool button drops the "&" of its action, and with it the letter that presses it.
    if (auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action))) {
        const auto showText = [button, action] { button->setText(action->text()); };
        showText();
        // The button reads its text from the action again at each change, so the text with the "&"
        // has to be put back every time.
        connect(action, &QAction::changed, button, showText);
    }
    return action;
}

QAction* ToolWindow::addIconCommand(const QString& name, const QString& caption, const QString& icon,
                                    std::function<void()> handler, const QKeySequence& shortcut)
{
    QAction* action = addCommand(name, caption, icon, std::move(handler), shortcut);
    // Beside-icon toolbars leave out the text of low-priority actions; the tooltip still carries
    // it.
    action->setPriority(QAction::LowPriority);
    return action;
}

void ToolWindow::addCloseCommand(const QKeySequence& shortcut)
{
    auto* gap = new QWidget;
    // The empty widget takes up the spare width and so pushes what follows to the right edge.
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBar->addWidget(gap);
    addCommand(
        "barKapat", "Ka&pat", "window-close", [this] { close(); }, shortcut);
}

void ToolWindow::wrapHere()
{
    toolBar = addToolBar(firstPart_->windowTitle());
    toolBar->setMovable(false);
    toolBar->setIconSize(firstPart_->iconSize());
    toolBar->setToolButtonStyle(firstPart_->toolButtonStyle());
    wrapWhereNeeded();
}

void ToolWindow::resizeEvent(QResizeEvent* event)
{
    wrapWhereNeeded();
    QMainWindow::resizeEvent(event);
}

/// Each part wants the width of all its commands; in one row they stand side by side.
void ToolWindow::wrapWhereNeeded()
{
    if (toolBar == firstPart_)
        return;
    const bool fits = firstPart_->sizeHint().width() + toolBar->sizeHint().width() <= width();
    // The two are equal just when the row is wrong: a break although both parts fit, or none
    // although they don't. Parts of 700 and 500 pixels in a window 1100 wide get a break, and lose
    // it again from 1200 on.
    if (fits == toolBarBreak(toolBar))
        fits ? removeToolBarBreak(toolBar) : insertToolBarBreak(toolBar);
}

// Commands run from Qt signals, through which an exception must not travel, so it ends here as a
// message box.
bool ToolWindow::showingErrors(const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (const std::exception& error) {
        showBox(this, QMessageBox::Critical, "HATA", error.what());
        return false;
    }
}

} // namespace report
