/*
 * Implements the entry fields of the forms and the rules by which typing becomes a value. Number,
 * date and time editors tell typed text from the posted value: Enter and leaving the field try to
 * post it, and post() does so on demand, warning and taking the focus back when the text is
 * refused. Typing that cannot be a value stays in the field, marked through a style property. Keys
 * an editor has no use for, such as Enter after a good value, are ignored so that they reach the
 * parent widget.
 */
#include "ui/Editors.h"

#include "platform/Text.h"
#include "ui/Layout.h"
#include "ui/Messages.h"
#include "ui/Theme.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>

// Checks the typing of a NumberEdit in two stages: validate() turns a key away at once, and
// fault() later names what was let through but is still no value.
class NumberValidator : public QValidator {
public:
    NumberValidator(int decimals, QObject* parent)
        : QValidator(parent), decimals(decimals),
          // Eleven whole digits and four decimals are what a database column holds exactly. A separator is never
          // turned away, or the digits typed after it would join the whole part.
          shape_(QString("^-?\\d{0,11}(,[\\d,]*)?$"))
    {
    }

    State validate(QString& text, int&) const override
    {
        text.replace(u'.', u',');
        if (text.size() > maxLength || !shape_.match(text).hasMatch())
            return Invalid;
        // A whole number takes any decimals, so that the number can be refused as a whole.
        return decimals > 0 && decimalsIn(text) > decimals ? Invalid : Acceptable;
    }

    /// Why `text` is no value of the editor; empty when it is one.
    QString fault(const QString& text) const
    {
        // With two decimals allowed, 1,2,3 passes validate(), which counts two digits after the
        // first comma, and is stopped here. An empty text or a lone minus has no fault.
        if (text.count(u',') > 1)
            return "Geçerli bir sayı yazınız...";
        if (decimals == 0 && decimalsIn(text) > 0)
            return "Bu alana tam sayı yazınız...";
        return {};
    }

    const int decimals;
    int maxLength = 17;

private:
    static int decimalsIn(const QString& text)
    {
        const qsizetype separator = text.indexOf(u',');
        return separator < 0 ? 0
                             : int(std::ranges::count_if(text.sliced(separator), [](QChar c) { return c.isDigit(); }));
    }

    QRegularExpression shape_;
};

namespace {

/// The numbers in `typed`; bare digits are taken two at a time, and after four of them the rest is one number.
QStringList numbersIn(const QString& typed)
{
    static const QRegularExpression separator("\\D+");
    QStringList numbers = typed.split(separator, Qt::SkipEmptyParts);
    if (numbers.size() == 1 && numbers[0].size() > 2) {
        // Three digits are read as one for the day or hour and two for the rest: 503 becomes 0503,
        // then 05 and 03. Eight digits such as 05032024 give 05, 03 and 2024.
        const QString digits = numbers[0].size() == 3 ? u'0' + numbers[0] : numbers[0];
        numbers = {digits.left(2), digits.mid(2, 2), digits.mid(4)};
        numbers.removeAll("");
    }
    return numbers;
}

QDate parseDate(const QString& typed)
{
    const QStringList numbers = numbersIn(typed);
    if (numbers.isEmpty() || numbers.size() > 3)
        return {};
    const QDate today = QDate::currentDate();
    int year = today.year();
    // Two digits get 2000 added, so 5.3.24 is in 2024. Any other length is taken as it stands, and
    // the year of 5.3.124 then fails the range check below.
    if (numbers.size() == 3)
        year = numbers[2].toInt() + (numbers[2].size() == 2 ? 2000 : 0);
    const int month = numbers.size() > 1 ? numbers[1].toInt() : today.month();
    return year < 1000 || year > 9999 ? QDate() : QDate(year, month, numbers[0].toInt());
}

QTime parseTime(const QString& typed)
{
    const QStringList numbers = numbersIn(typed);
    // A missing minute is 0: 9 gives 09:00 and 930 gives 09:30. Seconds cannot be typed, since a
    // third number makes the time invalid.
    return numbers.isEmpty() || numbers.size() > 2 ? QTime() : QTime(numbers[0].toInt(), numbers.value(1).toInt());
}

} // namespace

bool isEnterKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

TextEdit::TextEdit(const QString& name, int maxLength, Style style)
{
    setObjectName(name);
    setMaxLength(maxLength);
    if (style == Password)
        setEchoMode(QLineEdit::Password);
    if (style == ReadOnly) {
        setReadOnly(true);
        setFocusPolicy(Qt::ClickFocus);
    }
    if (style == UpperCase) {
        // textEdited comes only from typing, so the setText() below does not call this again, and
        // text set by the program keeps its case. setText() also moves the cursor to the end,
        // hence the restored position.
        connect(this, &QLineEdit::textEdited, this, [this](const QString& typed) {
            const int cursor = cursorPosition();
            setText(turkishUpper(typed));
            setCursorPosition(cursor);
        });
    }
}

void TextEdit::keyPressEvent(QKeyEvent* event)
{
    if (isEnterKey(event) && onEnter)
        guarded(window(), onEnter);
    else
        QLineEdit::keyPressEvent(event);
}

MemoEdit::MemoEdit(const QString& name, int maxLength, int lines) : lines_(lines)
{
    setObjectName(name);
    setTabChangesFocus(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    connect(this, &QPlainTextEdit::textChanged, this, [this, maxLength] {
        QTextCursor cursor = textCursor();
        const int excess = int(toPlainText().size()) - maxLength;
        if (excess <= 0)
            return;
        // The excess is cut just before the cursor, where typing or pasting ended: with a limit of
        // 10, pasting 3 characters after the 4th of 10 leaves the cursor at 7, and 4 to 7 is
        // removed. When fewer characters than the excess stand before the cursor, the end of the
        // text is cut instead.
        if (cursor.position() < excess)
            cursor.movePosition(QTextCursor::End);
        cursor.setPosition(cursor.position() - excess, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });
}

void MemoEdit::keyPressEvent(QKeyEvent* event)
{
    // Enter moves on, as in every other field; the lines wrap by themselves. The text edit takes every arrow, also
    // where the cursor cannot go that way, so ↑ on the first line and ↓ on the last are handed back to the form.
    const bool vertical = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (vertical && event->modifiers() == Qt::NoModifier) {
        // textCursor() gives a copy, so this trial move leaves the visible cursor alone.
        QTextCursor moved = textCursor();
        if (!moved.movePosition(event->key() == Qt::Key_Up ? QTextCursor::Up : QTextCursor::Down))
            return event->ignore();
    }
    if (isEnterKey(event))
        event->ignore();
    else
        QPlainTextEdit::keyPressEvent(event);
}

QSize MemoEdit::sizeHint() const
{
    return {160, fontMetrics().lineSpacing() * lines_ + 14};
}

NumberEdit::NumberEdit(const QString& name, NumberFormat format, int decimals)
    : format_(std::move(format)), validator_(new NumberValidator(decimals < 0 ? format_.maxDecimals : decimals, this))
{
    setObjectName(name);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // From here on the text is ahead of value_, until setValue() settles it. Text set by the
    // program does not emit textEdited.
    connect(this, &QLineEdit::textEdited, this, [this] { typed_ = true; });
    showValue();
}

Decimal NumberEdit::value() const
{
    // Text without a fault that does not parse counts as 0; text with a fault leaves the last
    // posted value in force.
    return typed_ && typingFault().isEmpty() ? Decimal::parse(text()).value_or(0) : value_;
}

QString NumberEdit::typingFault() const
{
    return typed_ ? validator_->fault(text()) : QString();
}

void NumberEdit::markInvalid(bool invalid)
{
    // Polishing under the style sheet is slow, and the totals of a voucher are shown anew after every change of a row.
    if (property("invalid").toBool() == invalid)
        return;
    setProperty("invalid", invalid);
    style()->polish(this);
}

void NumberEdit::setValue(Decimal value)
{
    const bool changed = value != value_;
    value_ = value;
    // Cleared before anything is emitted, so that listeners calling value() get the new value and
    // not the old typing. Unposted typing is dropped even when the value is the same.
    typed_ = false;
    showValue();
    if (changed)
        emit valueChanged();
}

void NumberEdit::setMaxTypedLength(int length)
{
    validator_->maxLength = length;
}

bool NumberEdit::post()
{
    if (!typed_)
        return true;
    if (const QString fault = typingFault(); !fault.isEmpty()) {
        markInvalid(true);
        warn(this, fault);
        setFocus();
        selectAll();
        return false;
    }
    const bool changed = value() != value_;
    // The listeners calculate, and a product may be too large.
    return guarded(window(), [&] {
        setValue(value());
        if (changed)
            emit valueEdited();
    });
}

void NumberEdit::showValue()
{
    // The validator would read the thousands marks of the display format as decimal separators.
    const bool editing = hasFocus() && !isReadOnly();
    markInvalid(false);
    setValidator(nullptr);
    if (const QString shown = !editing          ? format_(value_)
                              : value_.isZero() ? QString()
                                                : formats::plain(value_);
        shown != text())
        setText(shown);
    if (editing) {
        setValidator(validator_);
        selectAll();
    }
}

void NumberEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Refused typing is still there when the user comes back, to be corrected instead of typed
    // again.
    if (!typed_)
        showValue();
}

void NumberEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A popup such as the context menu takes the focus only for a while, so the typing is not
    // posted yet.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    // What cannot be a value stays as it was typed, to be refused when it is posted.
    if (!typingFault().isEmpty())
        return markInvalid(true);
    post();
    // post() returns at once when nothing was typed, so this call is what changes the bare number
    // back to the display format.
    showValue();
}

void NumberEdit::keyPressEvent(QKeyEvent* event)
{
    if (isEnterKey(event)) {
        // An ignored event travels on to the parent widget. When posting fails, Enter is kept here
        // and the focus stays on the refused text.
        event->setAccepted(!post());
        return;
    }
    // Keys may arrive before the window has become active.
    if (!validator() && !isReadOnly()) {
        // A missing validator means that the display format is still shown. The bare number
        // replaces it first and is selected, so that a typed digit overwrites it.
        setText(value_.isZero() ? QString() : formats::plain(value_));
        setValidator(validator_);
        selectAll();
    }
    QLineEdit::keyPressEvent(event);
}

MomentEdit::MomentEdit(const QString& name, const QString& widestText, QString complaint)
    : complaint_(std::move(complaint))
{
    setObjectName(name);
    setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9.,:/ -]{0,10}"), this));
    setFixedWidth(QFontMetrics(font()).horizontalAdvance(widestText) + 20);
}

void MomentEdit::setPosted(const QString& text)
{
    // Each command posts every editor first; setting the same text again would repaint it, and polishing it under the
    // style sheet takes longer still.
    if (text != this->text())
        setText(text);
    if (property("invalid").toBool()) {
        setProperty("invalid", false);
        style()->polish(this);
    }
    // posted_ is updated before the signal, which is sent only when the full text differs from the
    // last posted one.
    if (std::exchange(posted_, text) != text)
        guarded(window(), [this] { emit valueChanged(); });
}

bool MomentEdit::tryPost()
{
    const QString full = normalized(text());
    // An empty result is a refusal only if something was typed; an empty or blank field posts as
    // no value.
    if (full.isEmpty() && !isEmpty()) {
        setProperty("invalid", true);
        style()->polish(this);
        return false;
    }
    setPosted(full);
    return true;
}

void MomentEdit::setLocked(bool locked)
{
    setReadOnly(locked);
    setFocusPolicy(locked ? Qt::ClickFocus : Qt::StrongFocus);
}

bool MomentEdit::post()
{
    if (tryPost())
        return true;
    warn(this, complaint_);
    setFocus();
    selectAll();
    return false;
}

void MomentEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    tryPost();
}

void MomentEdit::keyPressEvent(QKeyEvent* event)
{
    if (isEnterKey(event))
        event->setAccepted(!tryPost());
    else
        QLineEdit::keyPressEvent(event);
}

DateEdit::DateEdit(const QString& name) : MomentEdit(name, "00.00.0000 WW", "Geçerli bir tarih yazınız (gg.aa.yyyy)...")
{
    QAction* calendar = addAction(theme::icon("view-calendar-day"), TrailingPosition);
    calendar->setToolTip("Takvim (F4)");
    connect(calendar, &QAction::triggered, this, &DateEdit::dropDown);
}

QDate DateEdit::value() const
{
    return parseDate(text());
}

QString DateEdit::normalized(const QString& typed) const
{
    // An invalid date gives an empty string, which tryPost() takes as a refusal.
    return parseDate(typed).toString(formats::date);
}

void DateEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4)
        dropDown();
    else
        MomentEdit::keyPressEvent(event);
}

void DateEdit::dropDown()
{
    if (isReadOnly())
        return;
    auto* popup = new QFrame(this, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setFrameShape(QFrame::StyledPanel);
    const auto choose = [this, popup](QDate date) {
        popup->close();
        setValue(date);
    };
    auto* calendar = new QCalendarWidget;
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    if (value().isValid())
        calendar->setSelectedDate(value());
    auto* today = new QPushButton("Bugün");
    auto* clear = new QPushButton("Temizle");
    connect(calendar, &QCalendarWidget::clicked, this, choose);
    connect(calendar, &QCalendarWidget::activated, this, choose);
    connect(today, &QPushButton::clicked, this, [choose] { choose(QDate::currentDate()); });
    connect(clear, &QPushButton::clicked, this, [choose] { choose({}); });
    popup->setLayout(lay::column({calendar, lay::row({today, clear})}));
    showBelow(popup, this, popup->sizeHint());
    calendar->setFocus();
}

TimeEdit::TimeEdit(const QString& name) : MomentEdit(name, "00:00 ", "Geçerli bir saat yazınız (ss:dd)...") {}

QTime TimeEdit::value() const
{
    // With 09:30:45 set, the field shows 09:30 and this returns 09:30:45; once 10:00 is typed, the
    // seconds are 0.
    return text() == exact_.toString(formats::time) ? exact_ : parseTime(text());
}

void TimeEdit::setValue(QTime time)
{
    // Must come before setPosted(), whose listeners may call value(). Milliseconds are dropped.
    exact_ = time.isValid() ? QTime(time.hour(), time.minute(), time.second()) : time;
    setPosted(time.toString(formats::time));
}

QString TimeEdit::normalized(const QString& typed) const
{
    return parseTime(typed).toString(formats::time);
}

ComboEdit::ComboEdit(const QString& name, const QStringList& items)
{
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(28);
    addItems(items);
    // Adding items to an empty combo box selects the first one; this goes back to no choice, as
    // isEmpty() expects.
    setCurrentIndex(-1);
}

void ComboEdit::keyPressEvent(QKeyEvent* event)
{
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (arrow && !(event->modifiers() & Qt::AltModifier))
        event->ignore();
    else
        QComboBox::keyPressEvent(event);
}

void ComboEdit::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

QCheckBox* checkBox(const QString& name, const QString& caption, bool checked)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

TextEdit* kindLabel(const QString& name)
{
    auto* editor = new TextEdit(name, 50, TextEdit::ReadOnly);
    editor->setFocusPolicy(Qt::NoFocus);
    editor->setStyleSheet("color: " + theme::navy.name() + "; font-weight: bold");
    editor->setMinimumWidth(190);
    return editor;
}

NumberEdit* totalBox(const QString& name)
{
    auto* editor = new NumberEdit(name, formats::money);
    editor->setReadOnly(true);
    editor->setFocusPolicy(Qt::NoFocus);
    editor->setProperty("total", true);
    return editor;
}

void showBelow(QWidget* popup, QWidget* editor, QSize size)
{
    const QRect screen = editor->screen()->availableGeometry();
    QRect place(editor->mapToGlobal(QPoint(0, editor->height())), size);
    // For an editor 30 pixels high at y 700, the popup starts at 730 and, lacking room, is moved
    // to end at 699, just above the editor.
    if (place.bottom() > screen.bottom())
        place.moveBottom(place.top() - editor->height() - 1);
    place.moveRight(std::min(place.right(), screen.right()));
    popup->setGeometry(place);
    popup->show();
}
