/*
 * Shows message boxes, turns exceptions from commands into messages, and flashes short notices.
 * The box functions differ only in icon and buttons and share report::showBox(). guarded() builds
 * on them, so callers need only its result to know whether a command ran through. Notices bypass
 * the boxes and reuse one label and one timer, kept between calls.
 */
#include "ui/Messages.h"

#include "data/Refusal.h"
#include "report/Box.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>

void warn(QWidget* owner, const QString& text, const QString& caption)
{
    report::showBox(owner, QMessageBox::Warning, caption, text);
}

void inform(QWidget* owner, const QString& text, const QString& caption)
{
    report::showBox(owner, QMessageBox::Information, caption, text);
}

void showError(QWidget* owner, const QString& text, const QString& caption)
{
    report::showBox(owner, QMessageBox::Critical, caption, text);
}

bool ask(QWidget* owner, const QString& text, const QString& caption, Sign sign)
{
    const QMessageBox::Icon icon = sign == Sign::Question  ? QMessageBox::Question
                                   : sign == Sign::Warning ? QMessageBox::Warning
                                                           : QMessageBox::NoIcon;
    // Any answer but Yes counts as a refusal.
    return report::showBox(owner, icon, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool guarded(QWidget* widget, const std::function<void()>& command)
{
    // The command may delete the widget, for instance by closing its form. The QPointer then turns
    // null, and the focus step is skipped.
    const QPointer owner = widget;
    try {
        command();
        return true;
    } catch (const Refusal& refusal) {
        warn(owner, refusal.what(), refusal.caption);
        if (owner && !refusal.editor.isEmpty()) {
            if (auto* editor = owner->findChild<QWidget*>(refusal.editor))
                editor->setFocus();
        }
    } catch (const std::exception& error) {
        // Only exceptions derived from std::exception are caught here; one of another type passes
        // through to the caller.
        showError(owner, error.what());
    }
    return false;
}

void Notice::show() const
{
    // One window serves every notice: making one took longer than many a save that it reports. The pointer keeps it
    // reachable until the program ends.
    static QPointer<QLabel> shown;
    static QPointer<QTimer> timer;
    if (!shown) {
        shown = new QLabel(nullptr, Qt::ToolTip | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
        shown->setObjectName("BilgiPenceresi");
        shown->setAttribute(Qt::WA_ShowWithoutActivating);
        shown->setAlignment(Qt::AlignCenter);
        shown->setFixedSize(300, 90);
        // The timer belongs to the label, so both go together, and a null `shown` means that both
        // must be made again.
        timer = new QTimer(shown);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, shown, &QWidget::hide);
    }
    // Shown anew, so that whoever watches for notices sees this one too.
    shown->hide();
    shown->setText(text);
    const QString style = QString("background: %1; color: white; font-size: 15pt; font-weight: bold")
                              .arg(isWarning ? "#b3261e" : "#1e7a46");
    // Setting a style sheet makes Qt style the widget afresh, so it is skipped while the colour
    // stays the same.
    if (shown->styleSheet() != style)
        shown->setStyleSheet(style);
    // On a 1920 by 1080 screen at the origin, the centres (959, 539) and (149, 44) put the top
    // left corner at (810, 495).
    shown->move(QGuiApplication::primaryScreen()->geometry().center() - shown->rect().center());
    shown->show();
    // Starting a running timer restarts it: a second one-second notice shown after 900 ms stays
    // until 1900 ms, not 1000.
    timer->start(milliseconds);
}
