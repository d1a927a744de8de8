/*
 * Plays a person at the keyboard. Keys go to whichever widget has the focus at that moment, while
 * an event filter on the whole application records message boxes and notices as they appear and
 * has the boxes answered. The actions settle the event loop before they choose a target, so that a
 * window closed or a focus moved by the previous key is taken into account.
 */
#include "support/User.h"

#include "ui/Form.h"

#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

QWidget* keyboardTarget()
{
    // An open menu receives the keys although another window stays the active one, so popups are
    // asked for first.
    QWidget* window = QApplication::activePopupWidget();
    if (!window)
        window = QApplication::activeWindow();
    if (!window)
        throw Error("No window has the keyboard");
    return window->focusWidget() ? window->focusWidget() : window;
}

} // namespace

User::User()
{
    qApp->installEventFilter(this);
}

User::~User()
{
    EXPECT_THAT(messages_, testing::IsEmpty()) << "message boxes that the test did not expect";
    // Guarded pointers, because deleting one form may delete another that it owns; that entry then
    // turns null, and deleting null does nothing.
    QList<QPointer<QWidget>> forms;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<Form*>(window))
            forms << window;
    }
    for (const QPointer<QWidget>& form : forms)
        delete form;
}

bool User::eventFilter(QObject* watched, QEvent* event)
{
    // Kept in order of activation, for settle() to go back to the latest; a window may be listed
    // more than once.
    if (event->type() == QEvent::WindowActivate && static_cast<QWidget*>(watched)->isWindow())
        windows_ << static_cast<QWidget*>(watched);
    if (event->type() != QEvent::Show)
        return false;
    if (watched->objectName() == "BilgiPenceresi")
        notice_ = static_cast<QLabel*>(watched)->text();
    if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        messages_ << box->text();
        caption_ = box->windowTitle();
        icon_ = box->icon();
        QAbstractButton* answer = box->buttons().first();
        if (box->button(QMessageBox::Yes)) {
            // After answerNo() the queue is {false} and the next question gets No; with an empty
            // queue it gets Yes. A box without a Yes button leaves the queue as it is.
            answer = box->button(answers_.empty() || answers_.front() ? QMessageBox::Yes : QMessageBox::No);
            if (!answers_.empty())
                answers_.pop_front();
        }
        // The box is only being shown here, so the click waits for the event loop, which a modal
        // box runs itself. With the button as context, the timer lapses if the button is destroyed
        // first.
        QTimer::singleShot(0, answer, [box, answer, number = ++boxes_] {
            EXPECT_THAT(outOfSight(box), testing::IsEmpty()) << box->text().section(u'\n', 0, 0).toStdString();
            if (const QString folder = qEnvironmentVariable("ZIRKANO_SCREENSHOTS"); !folder.isEmpty())
                box->grab().save(QString("%1/box-%2-%3.png")
                                     .arg(folder, testing::UnitTest::GetInstance()->current_test_info()->name())
                                     .arg(number));
            answer->click();
        });
    }
    return false;
}

void User::settle()
{
    // Handling one event can post others, hence several rounds. processEvents() alone would leave
    // objects handed to deleteLater() alive, so their deletion is sent separately.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Without a window manager nobody hands the keyboard back when a window closes.
        windows_.removeIf([](const QPointer<QWidget>& window) { return !window || !window->isVisible(); });
        QWidget* active = QApplication::activeWindow();
        if (!windows_.isEmpty() && (!active || !active->isVisible()))
            windows_.last()->activateWindow();
    }
}

bool User::waitUntil(const std::function<bool()>& condition, int milliseconds)
{
    const bool met = QTest::qWaitFor(condition, milliseconds);
    settle();
    return met;
}

void User::type(const QString& text)
{
    for (const QChar c : text) {
        // The target is looked up anew for each character: in "ali\nbir" the Enter may move the
        // focus, and "b" then belongs to the next control.
        settle();
        if (c == u'\n' || c == u'\t')
            QTest::keyClick(keyboardTarget(), c == u'\n' ? Qt::Key_Return : Qt::Key_Tab);
        else
            QTest::sendKeyEvent(QTest::Click, keyboardTarget(), Qt::Key(c.toUpper().unicode()), QString(c), {});
    }
    settle();
}

void User::press(const char* keys)
{
    settle();
    const QKeyCombination key = QKeySequence(keys)[0];
    // The window system gives Alt and a letter its text too, which an editor would type.
    const bool letter = key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z && key.keyboardModifiers() == Qt::AltModifier;
    // "Alt+Y" is sent with the text "y", "Space" with a blank and "F2" with none.
    const QString text = key.key() == Qt::Key_Space ? " " : letter ? QString(QChar(key.key())).toLower() : "";
    QTest::sendKeyEvent(QTest::Press, keyboardTarget(), key.key(), text, key.keyboardModifiers());
    // The press may have closed the window.
    if (QApplication::activeWindow())
        QTest::sendKeyEvent(QTest::Release, keyboardTarget(), key.key(), text, key.keyboardModifiers());
    settle();
}

void User::fill(QWidget* form, const QString& name, const QString& text)
{
    settle();
    auto* editor = child<QWidget>(form, name);
    if (!editor->isVisible() || !editor->isEnabled())
        throw Error("Not available: " + name);
    editor->activateWindow();
    editor->setFocus();
    // Clearing goes through the keys too, so an empty text just leaves the editor empty.
    press("Ctrl+A");
    press("Backspace");
    type(text);
}

void User::click(QWidget* form, const QString& name)
{
    settle();
    auto* action = form->findChild<QAction*>(name);
    // A command takes precedence over a button of the same name; child() throws when there is
    // neither.
    auto* button = action ? nullptr : child<QAbstractButton>(form, name);
    if (action ? !action->isVisible() || !action->isEnabled() : !button->isVisible() || !button->isEnabled())
        throw Error("Not available: " + name);
    action ? action->trigger() : button->click();
    settle();
}

void User::screenshot(QWidget* window, const QString& name)
{
    settle();
    if (const QString folder = qEnvironmentVariable("ZIRKANO_SCREENSHOTS"); !folder.isEmpty())
        window->window()->grab().save(folder + u'/' + name + ".png");
}

QScreen* screenOfSize(QSize size)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->size() == size)
            return screen;
    }
    throw Error(QString("No screen of %1 × %2").arg(size.width()).arg(size.height()));
}

QStringList outOfSight(const QMessageBox* box)
{
    QStringList hidden;
    const QRect frame = box->frameGeometry();
    // Null when the centre of the frame lies on no screen, which counts as out of sight as well.
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen || !screen->availableGeometry().contains(frame))
        hidden
            << QString("the box at %1,%2 %3×%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    QList<const QWidget*> parts;
    for (const QAbstractButton* button : box->buttons())
        parts << button;
    if (box->icon() != QMessageBox::NoIcon)
        parts << box->findChild<QLabel*>("qt_msgboxex_icon_label");
    for (const QWidget* part : parts) {
        // The part's rectangle is moved into the box's coordinates and must fit entirely; a
        // missing picture label is reported too.
        if (!part || !part->isVisible() || !box->rect().contains(QRect(part->mapTo(box, QPoint()), part->size())))
            hidden << (!part                          ? QString("the picture")
                       : part->objectName().isEmpty() ? part->property("text").toString()
                                                      : part->objectName());
    }
    return hidden;
}

QString focusedName()
{
    return keyboardTarget()->objectName();
}

QStringList columnTexts(Grid* grid, std::string_view field)
{
    // Rows arrive in portions; without this the list could end with the ones read so far.
    grid->finishLoading();
    QStringList texts;
    for (int row = 0; row < grid->rowCount(); ++row)
        texts << grid->text(row, field);
    return texts;
}
