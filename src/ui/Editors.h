#pragma once

#include "platform/Format.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

/// A widget that may hold typing which has not become its value yet. Forms post them all before every command.
class PendingInput {
public:
    /// False when what was typed cannot be a value; the user has then been told.
    virtual bool post() = 0;

protected:
    ~PendingInput() = default;
};

class TextEdit : public QLineEdit {
    Q_OBJECT
public:
    enum Style { Plain, UpperCase, Password, ReadOnly };

    /// `maxLength` is the width of the column behind it. A ReadOnly editor is left out of the tab order.
    TextEdit(const QString& name, int maxLength, Style style = Plain);

    QString value() const { return text().trimmed(); }
    bool isEmpty() const { return value().isEmpty(); }

    /// When set, Enter runs it and does not move the focus.
    std::function<void()> onEnter;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class MemoEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    MemoEdit(const QString& name, int maxLength, int lines = 3);

    QString value() const { return toPlainText().trimmed(); }
    bool isEmpty() const { return value().isEmpty(); }
    void setText(const QString& text) { setPlainText(text); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int lines_;
};

/// Comma and point both type the decimal separator, which is never dropped: decimals in a whole number, or a second
/// separator, are refused when the typing is posted. While it has the focus it shows the bare number, nothing for 0.
class NumberEdit : public QLineEdit, public PendingInput {
    Q_OBJECT
public:
    /// Takes as many decimals as `format` shows, unless `decimals` says otherwise.
    explicit NumberEdit(const QString& name, NumberFormat format = formats::amount, int decimals = -1);

    /// What is being typed counts at once, unless it cannot be a value.
    Decimal value() const;
    /// Why what is being typed cannot be a value, such as decimals in a whole number; empty when it can.
    QString typingFault() const;
    bool isEmpty() const { return value().isZero(); }
    void setValue(Decimal value);
    /// value() in the display format, whether or not the editor has the focus.
    QString shownText() const { return format_(value()); }
    /// Limits typing, not the display.
    void setMaxTypedLength(int length);
    bool post() override;

signals:
    /// After setValue(), and when typing is posted: on Enter, on leaving, before a command.
    void valueChanged();
    /// Only when typing is posted, after valueChanged().
    void valueEdited();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showValue();
    void markInvalid(bool invalid);

    NumberFormat format_;
    class NumberValidator* validator_;
    Decimal value_;
    bool typed_ = false;
};

/// The part that the date and the time editor share: digits typed with or without separators, or nothing at all.
class MomentEdit : public QLineEdit, public PendingInput {
    Q_OBJECT
public:
    bool isEmpty() const { return text().trimmed().isEmpty(); }
    /// A locked editor is read-only and left out of the tab order.
    void setLocked(bool locked);
    bool post() override;

signals:
    void valueChanged();

protected:
    MomentEdit(const QString& name, const QString& widestText, QString complaint);
    /// The full form of `typed`; empty when it is no value.
    virtual QString normalized(const QString& typed) const = 0;
    void setPosted(const QString& text);
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool tryPost();

    QString complaint_;
    QString posted_;
};

/// "5.3" and "0503" are the fifth of March of this year. F4 or the button drops down a calendar.
class DateEdit : public MomentEdit {
    Q_OBJECT
public:
    explicit DateEdit(const QString& name);

    /// Invalid when empty.
    QDate value() const;
    void setValue(QDate date) { setPosted(date.toString(formats::date)); }

protected:
    QString normalized(const QString& typed) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void dropDown();
};

class TimeEdit : public MomentEdit {
    Q_OBJECT
public:
    explicit TimeEdit(const QString& name);

    /// Invalid when empty. The seconds, which are not shown, are kept until another time is typed.
    QTime value() const;
    void setValue(QTime time);

protected:
    QString normalized(const QString& typed) const override;

private:
    QTime exact_;
};

/// One of a fixed list of texts. The arrow keys belong to the form; F4, Space or a letter chooses.
class ComboEdit : public QComboBox {
    Q_OBJECT
public:
    ComboEdit(const QString& name, const QStringList& items);

    bool isEmpty() const { return currentIndex() < 0; }
    /// For lists that stand for the codes 1, 2, 3, ...; 0 is no choice.
    int code() const { return currentIndex() + 1; }
    void setCode(int code) { setCurrentIndex(code - 1); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

QCheckBox* checkBox(const QString& name, const QString& caption, bool checked = false);
/// A read-only editor that shows the kind of document at the head of its form.
TextEdit* kindLabel(const QString& name);
/// A large, read-only sum of money.
NumberEdit* totalBox(const QString& name);

bool isEnterKey(const QKeyEvent* event);
/// Shows a drop-down under its editor, or above it at the bottom of the screen.
void showBelow(QWidget* popup, QWidget* editor, QSize size);
