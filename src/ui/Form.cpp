#include "ui/Form.h"

#include "data/uDm.h"
#include "ui/OkToTab.h"
#include "ui/Theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

namespace {

/// Scrolls a form's panel where the window is smaller than the panel, on a small screen or when made so. It leaves the
/// arrow keys to the form, and brings the control that gets the focus into sight however it got there: the form's own
/// moves with Enter and the arrows, a scan sent on to the barcode box, a command. The scroll area itself would follow
/// only Tab. A grid that has the focus is followed cell by cell as well, because its current cell moves within the one
/// widget and no focus change tells of it.
class Scroller : public QScrollArea {
public:
    Scroller()
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            disconnect(cellMoves_);
            // A list that drops down is a window of its own, which isAncestorOf() leaves out.
            if (!now || !widget()->isAncestorOf(now))
                return;
            if (const auto* view = qobject_cast<QAbstractItemView*>(now); view && view->selectionModel()) {
                cellMoves_ = connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
                                     [this, grid = QPointer(now)] { bringIntoSightSoon(grid); });
            }
            bringIntoSightSoon(now);
        });
    }

private:
    /// Brings the control into sight while it holds the focus. A control or a cell that is being clicked is where the
    /// pointer saw it, and moving it away would lose the click.
    void bringIntoSightSoon(QWidget* control)
    {
        if (QGuiApplication::mouseButtons() != Qt::NoButton)
            return;
        // After the layouts that the same command changed have settled, and after a grid has scrolled its own rows and
        // columns to the cell.
        QMetaObject::invokeMethod(
            this,
            [this, control = QPointer(control)] {
                if (control && control == QApplication::focusWidget())
                    bringIntoSight(control);
            },
            Qt::QueuedConnection);
    }

    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }

    /// The whole control where it fits, with a margin; where it does not, the part being worked in it: the current
    /// cell of a grid, the cursor of an editor.
    void bringIntoSight(const QWidget* control)
    {
        const QRect whole(control->mapTo(widget(), QPoint()), control->size());
        QRect worked;
        if (const auto* view = qobject_cast<const QAbstractItemView*>(control)) {
            // What the grid's own scrolling shows of it.
            const QRect cell = view->visualRect(view->currentIndex()) & view->viewport()->rect();
            if (cell.isValid())
                worked = QRect(view->viewport()->mapTo(widget(), cell.topLeft()), cell.size());
        } else if (const QRect cursor = control->inputMethodQuery(Qt::ImCursorRectangle).toRect(); cursor.isValid()) {
            worked = QRect(control->mapTo(widget(), cursor.topLeft()), cursor.size());
        }
        if (!worked.isValid())
            worked = whole;
        follow(horizontalScrollBar(), {whole.left(), whole.width()}, {worked.left(), worked.width()},
               viewport()->width());
        follow(verticalScrollBar(), {whole.top(), whole.height()}, {worked.top(), worked.height()},
               viewport()->height());
    }

    struct Span {
        int start;
        int length;
    };

    static void follow(QScrollBar* bar, Span whole, Span worked, int seen)
    {
        constexpr int margin = 10;
        Span wanted = whole.length <= seen ? whole : worked;
        wanted.length = std::min(wanted.length, seen);
        const int room = std::clamp((seen - wanted.length) / 2, 0, margin);
        const int first = wanted.start - room;
        const int last = wanted.start + wanted.length + room;
        if (first < bar->value())
            bar->setValue(first);
        else if (last > bar->value() + seen)
            bar->setValue(last - seen);
    }

    QMetaObject::Connection cellMoves_;
};

QChar letterOf(const QString& caption)
{
    const QKeySequence letter = QKeySequence::mnemonic(caption);
    return letter.isEmpty() ? QChar() : QChar(letter[0].key());
}

bool isTextInput(const QObject* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractScrollArea*>(widget) ||
           qobject_cast<const QComboBox*>(widget);
}

/// Alt and a letter press the command of that letter of the form that holds the focus, before the main menu or an
/// editor sees the key; the innermost form first. Where no command has the letter, no editor types it either.
class CommandKeys : public QObject {
public:
    static void install()
    {
        static CommandKeys* keys = nullptr;
        if (!keys) {
            keys = new CommandKeys;
            qApp->installEventFilter(keys);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!(key->modifiers() & Qt::AltModifier) || key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            return false;
        const auto [form, command] =
            key->modifiers() == Qt::AltModifier ? commandFor(watched, key->key()) : std::pair<Form*, QAction*>();
        if (event->type() == QEvent::ShortcutOverride) {
            if (command)
                key->accept();
            return command;
        }
        if (command) {
            form->press(command);
            return true;
        }
        return isTextInput(watched) && !key->text().isEmpty() && key->text().front().isPrint();
    }

private:
    static std::pair<Form*, QAction*> commandFor(QObject* target, int key)
    {
        for (auto* widget = qobject_cast<QWidget*>(target); widget; widget = widget->parentWidget()) {
            if (auto* form = qobject_cast<Form*>(widget); form && form->isVisible()) {
                if (QAction* command = form->commandOfLetter(key))
                    return {form, command};
            }
            if (widget->isWindow())
                break;
        }
        return {};
    }
};

} // namespace

Form::Form(const QString& name, const QString& caption) : DosMove1(new TDosMove(this)), toolBar_(new QToolBar)
{
    CommandKeys::install();
    setObjectName(name);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);

    toolBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar_->setIconSize({22, 22});
    toolBar_->hide();

    gbZemin->setObjectName("gbZemin");
    auto* scroller = new Scroller;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setWidget(gbZemin);

    QBoxLayout* layout = lay::column({toolBar_, lay::grow(scroller)});
    layout->setContentsMargins({});
    layout->setSpacing(0);
    setLayout(layout);
}

Form::~Form()
{
    // Editors lose the focus and pages change while they are destroyed, when the handlers' form is already gone.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void Form::showFloating(QWidget* owner)
{
    const bool sized = testAttribute(Qt::WA_Resized);
    setParent(owner, Qt::Dialog);
    ensurePolished();
    const QSize bar = toolBar_->isHidden() ? QSize(0, 0) : toolBar_->sizeHint();
    const QSize content = sized ? gbZemin->minimumSizeHint() : gbZemin->sizeHint();
    const QSize needed(std::max(content.width(), bar.width()), content.height() + bar.height());

    constexpr int titleBar = 30;
    const QRect screen = (owner ? owner : this)->screen()->availableGeometry().adjusted(2, titleBar, -2, -2);
    QRect place({}, (sized ? size().expandedTo(needed) : needed).boundedTo(screen.size()));
    place.moveCenter(owner && owner->isVisible() ? owner->window()->geometry().center() : screen.center());
    place.moveLeft(std::clamp(place.left(), screen.left(), screen.right() + 1 - place.width()));
    place.moveTop(std::clamp(place.top(), screen.top(), screen.bottom() + 1 - place.height()));
    setGeometry(place);
    show();
    activateWindow();
}

void Form::showModal(QWidget* owner)
{
    setWindowModality(Qt::ApplicationModal);
    showFloating(owner);
}

QAction* Form::addCommand(const QString& name, const QString& caption, const QString& icon, Handler handler,
                          const QKeySequence& shortcut)
{
    auto* action = new QAction(theme::icon(icon), caption, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setAutoRepeat(false);
    if (!shortcut.isEmpty())
        action->setToolTip(action->toolTip() + " (" + shortcut.toString() + ")");
    connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] { runCommand(handler); });
    toolBar_->addAction(action);
    // A tool button drops its action's "&", which underlines the command's letter. The form presses it, not the
    // button, which would contend with the main menu for the key.
    auto* shown = static_cast<QAbstractButton*>(toolBar_->widgetForAction(action));
    const auto showText = [shown, action] {
        shown->setText(action->text());
        shown->setShortcut({});
    };
    showText();
    connect(action, &QAction::changed, shown, showText);
    toolBar_->show();
    return action;
}

QMenu* Form::addMenuCommand(const QString& name, const QString& caption, const QString& icon)
{
    auto* menu = new QMenu(this);
    QAction* action = addCommand(name, caption, icon, [] {});
    action->setMenu(menu);
    static_cast<QToolButton*>(toolBar_->widgetForAction(action))->setPopupMode(QToolButton::InstantPopup);
    return menu;
}

QAction* Form::addMenuItem(QMenu* menu, const QString& name, const QString& caption, const QString& icon,
                           Handler handler)
{
    QAction* action = addCommand(name, caption, icon, std::move(handler));
    toolBar_->removeAction(action);
    menu->addAction(action);
    return action;
}

void Form::addSeparator()
{
    toolBar_->addSeparator();
}

QAction* Form::addCloseCommand(const QKeySequence& shortcut)
{
    auto* spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBar_->addWidget(spacer);
    QAction* action = addCommand("barKapat", "Ka&pat", "window-close", {}, shortcut);
    // Closing must work whatever has been typed.
    action->disconnect(this);
    connect(action, &QAction::triggered, this, &QWidget::close);
    return action;
}

QPushButton* Form::button(const QString& name, const QString& caption, const QString& icon, Handler handler)
{
    auto* result = new QPushButton(theme::icon(icon), caption);
    result->setObjectName(name);
    connect(result, &QPushButton::clicked, this, [this, handler = std::move(handler)] { runCommand(handler); });
    return result;
}

QPushButton* Form::sideButton(const QString& name, const QString& hint, const QString& icon, Handler handler)
{
    QPushButton* result = button(name, {}, icon, std::move(handler));
    result->setToolTip(hint);
    result->setFocusPolicy(Qt::TabFocus);
    result->setProperty(TDosMove::passedBy, true);
    return result;
}

QString Form::withLetter(const QString& caption, const QString& word)
{
    if (caption.contains(u'&') || !caption.contains(word))
        return caption;
    return QString(caption).insert(caption.lastIndexOf(word), u'&');
}

void Form::giveLetters(const QList<QAction*>& commands, QSet<QChar> taken)
{
    for (const QAction* command : commands)
        taken.insert(letterOf(command->text()));
    for (QAction* command : commands) {
        const QString caption = command->text();
        if (command->isSeparator() || caption.contains(u'&'))
            continue;
        // The first letters of the words first, and only those that every keyboard has.
        std::vector<qsizetype> places;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (i == 0 || caption[i - 1] == u' ')
                places.push_back(i);
        }
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (i != 0 && caption[i - 1] != u' ')
                places.push_back(i);
        }
        for (const qsizetype place : places) {
            const QChar letter = caption[place].toUpper();
            if (letter >= u'A' && letter <= u'Z' && !taken.contains(letter)) {
                taken.insert(letter);
                command->setText(QString(caption).insert(place, u'&'));
                break;
            }
        }
    }
}

void Form::giveLetters()
{
    QList<QAction*> commands;
    QSet<QChar> taken;
    for (QAction* action : toolBar_->actions()) {
        // A command that shows only its icon would have a letter that nobody sees.
        if (!qobject_cast<QWidgetAction*>(action) && action->priority() != QAction::LowPriority)
            commands << action;
        if (action->menu())
            giveLetters(action->menu()->actions(), {});
    }
    for (const QLabel* label : toolBar_->findChildren<QLabel*>())
        taken.insert(letterOf(label->text()));
    giveLetters(commands, taken);
}

QAction* Form::commandOfLetter(int key) const
{
    if (key > 0xffff)
        return nullptr;
    for (QAction* action : toolBar_->actions()) {
        if (action->isVisible() && action->isEnabled() && !qobject_cast<QWidgetAction*>(action) &&
            letterOf(action->text()) == QChar(key))
            return action;
    }
    return nullptr;
}

void Form::press(QAction* command)
{
    if (QMenu* menu = command->menu()) {
        const QWidget* button = toolBar_->widgetForAction(command);
        menu->popup(button->mapToGlobal(button->rect().bottomLeft()));
    } else {
        command->trigger();
    }
}

void Form::runCommand(const Handler& handler)
{
    // A closed form lives on until the event loop frees it, and a key that was waiting must not save it again.
    if (!isVisible())
        return;
    for (QWidget* child : gbZemin->findChildren<QWidget*>() + toolBar_->findChildren<QWidget*>()) {
        auto* input = dynamic_cast<PendingInput*>(child);
        if (input && child->isEnabled() && !input->post())
            return;
    }
    guarded(this, handler);
}

void Form::closeAndHandBack(const Handler& handler)
{
    close();
    parentWidget()->activateWindow();
    guarded(parentWidget(), handler);
}

void Form::setContent(QLayout* content)
{
    content->setContentsMargins(10, 8, 10, 8);
    gbZemin->setLayout(content);
}

void Form::listen(Changes changes, Handler handler)
{
    listeners_.push_back({std::move(handler)});
    connect(DM, &TDM::changed, this, [this, changes, index = listeners_.size() - 1](Changes changed) {
        if (!(changes & changed))
            return;
        listeners_[index].overdue = !isVisible();
        if (isVisible())
            guarded(this, listeners_[index].handler);
    });
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    giveLetters();
    for (Listener& listener : listeners_) {
        if (std::exchange(listener.overdue, false))
            guarded(this, listener.handler);
    }
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && closesOnEscape_)
        close();
    else
        QWidget::keyPressEvent(event);
}
