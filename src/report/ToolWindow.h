#pragma once

#include <QMainWindow>
#include <QMessageBox>

#include <functional>

class QToolBar;

namespace report {

/// The frame of the preview and the designer: a large modal window with a toolbar, which frees itself when closed.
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
    /// False when `command` has thrown.
    bool showingErrors(const std::function<void()>& command);
    int showBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
                QMessageBox::StandardButtons buttons);

    QToolBar* toolBar;
};

} // namespace report
