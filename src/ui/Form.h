#pragma once

#include "data/Changes.h"
#include "data/Refusal.h"
#include "ui/Editors.h"
#include "ui/Layout.h"
#include "ui/Messages.h"

#include <QAction>

class QMenu;
class QToolBar;
class TDosMove;

/// A window or a tab of the program: a toolbar of commands over the panel `gbZemin`. It frees itself when closed, and
/// is freed with the form that opened it. Whatever a command throws is shown, so commands simply throw.
class Form : public QWidget {
    Q_OBJECT
public:
    ~Form() override;

    /// The visible, enabled toolbar command whose underlined letter is `key`; null when there is none.
    QAction* commandOfLetter(int key) const;
    /// Runs the command as its button would, dropping its menu if it has one.
    void press(QAction* command);

    /// As a floating window, centred on its owner, at the size given to resize() or else that of its content.
    void showFloating(QWidget* owner);
    /// The same, blocking the other windows. It returns at once: results travel through callbacks.
    void showModal(QWidget* owner);

protected:
    Form(const QString& name, const QString& caption);

    using Handler = std::function<void()>;

    /// A toolbar button. What is being typed is posted before `handler` runs.
    QAction* addCommand(const QString& name, const QString& caption, const QString& icon, Handler handler,
                        const QKeySequence& shortcut = {});
    /// A toolbar button that drops down a menu, and a command of that menu.
    QMenu* addMenuCommand(const QString& name, const QString& caption, const QString& icon);
    QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption, const QString& icon,
                         Handler handler);
    void addSeparator();
    /// "Kapat", at the right end of the toolbar.
    QAction* addCloseCommand(const QKeySequence& shortcut = {});
    QToolBar* toolBar() const { return toolBar_; }
    /// `caption` with the letter of `word` underlined, unless it has a letter already.
    static QString withLetter(const QString& caption, const QString& word);
    /// A button of the panel; its handler runs like a command's.
    QPushButton* button(const QString& name, const QString& caption, const QString& icon, Handler handler);
    /// A button beside an editor. Tab reaches it; Enter and the arrows pass it by.
    QPushButton* sideButton(const QString& name, const QString& hint, const QString& icon, Handler handler);

    /// Ends a picker. `handler` runs with the opener active again, so that it may set the focus there.
    void closeAndHandBack(const Handler& handler);

    void setContent(QLayout* content);
    void setClosesOnEscape() { closesOnEscape_ = true; }

    /// connect() for a handler that may throw.
    template <typename Sender, typename Signal>
    void on(const Sender* sender, Signal signal, Handler handler)
    {
        connect(sender, signal, this, [this, handler = std::move(handler)] { guarded(this, handler); });
    }
    /// Runs `handler` after every commit that touches `changes`; for a form that is not visible, when it next is.
    void listen(Changes changes, Handler handler);

    /// Ends the command with a warning and the focus on `editor`, when that is empty.
    template <typename Editor>
    static void require(Editor* editor, const QString& text)
    {
        if (editor->isEmpty())
            throw Refusal(text).at(editor->objectName());
    }

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

    QWidget* gbZemin = new QWidget;
    TDosMove* DosMove1;

private:
    struct Listener {
        Handler handler;
        bool overdue = false;
    };

    void runCommand(const Handler& handler);
    /// Underlines a letter of its own in every command of the toolbar that has none.
    void giveLetters();
    static void giveLetters(const QList<QAction*>& commands, QSet<QChar> taken);

    QToolBar* toolBar_;
    std::vector<Listener> listeners_;
    bool closesOnEscape_ = false;
};
