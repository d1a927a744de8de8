#pragma once

#include "support/Books.h"
#include "ui/Grid.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <deque>

/// Somebody at the keyboard: types into whatever has the focus, reads the message boxes and answers them.
/// A box that the test never looks at fails the test, and so does a box that is not whole on its screen.
class User : public QObject {
public:
    User();
    ~User() override;

    /// Types into the focused control; '\n' is Enter and '\t' is Tab.
    void type(const QString& text);
    /// Presses a key as the window system would deliver it, shortcuts included: "F2", "Shift+F1", "Down".
    void press(const char* keys);
    /// Focuses the named editor and replaces its text by typing.
    void fill(QWidget* form, const QString& editor, const QString& text);
    /// Triggers a visible, enabled command, or clicks such a button or check box.
    void click(QWidget* form, const QString& name);
    /// Lets events, closings and focus changes take place.
    void settle();
    bool waitUntil(const std::function<bool()>& condition, int milliseconds = 20'000);

    /// Questions are answered with "Evet"; this makes it "Hayır" for the next one.
    void answerNo() { answers_.push_back(false); }
    /// The texts of the boxes shown since the last call.
    QStringList messages() { return std::exchange(messages_, {}); }
    /// The same as one text, joined by " / ".
    QString message() { return messages().join(" / "); }
    QString lastCaption() const { return caption_; }
    QMessageBox::Icon lastIcon() const { return icon_; }
    /// The last notice since the last call.
    QString notice() { return std::exchange(notice_, {}); }

    /// With ZIRKANO_SCREENSHOTS naming a folder, saves a picture of the window there.
    void screenshot(QWidget* window, const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::deque<bool> answers_;
    QStringList messages_;
    QString caption_;
    QMessageBox::Icon icon_ = QMessageBox::NoIcon;
    int boxes_ = 0;
    QString notice_;
    QList<QPointer<QWidget>> windows_;
};

/// The named control of a form.
template <typename T>
T* child(const QObject* form, const QString& name)
{
    if (auto* found = form->findChild<T*>(name))
        return found;
    throw Error("No such control: " + name);
}

/// A visible form of this class, the active one if there are several; null when there is none.
template <typename T>
T* findShown()
{
    if (auto* active = qobject_cast<T*>(QApplication::activeWindow()); active && active->isVisible())
        return active;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* form = qobject_cast<T*>(widget); form && form->isVisible())
            return form;
    }
    return nullptr;
}

template <typename T>
T* shown()
{
    if (T* form = findShown<T>())
        return form;
    throw Error(QString("Not on the screen: ") + T::staticMetaObject.className());
}

/// The test screen of this size.
QScreen* screenOfSize(QSize size);
/// What of a message box is not in sight: the box itself where its frame leaves the screen that it is on, a button or
/// its picture where it is hidden or cut off by the box's edge.
QStringList outOfSight(const QMessageBox* box);

/// The name of the control that has the focus.
QString focusedName();
/// A column of a grid as it is shown.
QStringList columnTexts(Grid* grid, std::string_view field);

/// Seeded books and a user. Whatever windows a test leaves open are freed.
class FormTest : public BooksTest {
protected:
    User user;
};
