#pragma once

#include <QMainWindow>

#include <functional>

class QToolBar;

namespace report {

/// The frame of the preview and the designer: a large modal window with a toolbar, which frees itself when closed.
/// The toolbar may come in two parts, which share a row where the window is wide enough and wrap onto two rows where it
/// is not, so that no command hides in the overflow of a small screen.
class ToolWindow : public QMainWindow {
    Q_OBJECT
protected:
    ToolWindow(QWidget* owner, const QString& name, const QString& caption);

    /// Whatever `handler` throws is shown.
    QAction* addCommand(const QString& name, const QString& caption, const QString& icon, std::function<void()> handler,
                        const QKeySequence& shortcut = {});
    /// The same as an icon alone, with its caption as the hint.
    QAction* addIconCommand(const QString& name, const QString& caption, const QString& icon,
                            std::function<void()> handler, const QKeySequence& shortcut = {});
    /// "Kapat", at the right end of the toolbar.
    void addCloseCommand(const QKeySequence& shortcut = {});
    /// The commands added after this go on the toolbar's second part, which wraps onto a row of its own.
    void wrapHere();
    /// False when `command` has thrown.
    bool showingErrors(const std::function<void()>& command);

    void resizeEvent(QResizeEvent* event) override;

    /// The part of the toolbar that commands are added to.
    QToolBar* toolBar;

private:
    void wrapWhereNeeded();

    QToolBar* firstPart_;
};

} // namespace report
