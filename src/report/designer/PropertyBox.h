/*
 * Provides a form whose rows each pair an editor with a function that fills it from the target.
 * Input is wrapped as a change and given to `apply_`, whose owner carries it out and calls
 * showValues with the new state. Two things keep this circle from feeding itself: signals are
 * blocked while an editor is filled, and the editor that caused the change is skipped.
 */
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

namespace report {

// A caller may give just the first values: {10} keeps the upper limit of 1000 and the unit " mm".
struct Range {
    double least = 0;
    double most = 1000;
    QString unit = " mm";
};

/// The editors for the properties of an item, a band or the page. Whatever is entered takes effect at once.
template <typename Target>
class PropertyBox : public QGroupBox {
public:
    using Change = std::function<void(Target&)>;
    using Options = std::vector<std::pair<QString, QVariant>>;
    template <typename T>
    using Getter = std::function<T(const Target&)>;
    template <typename T>
    using Setter = std::function<void(Target&, T)>;

    /// `apply` gets the change and the name of the editor that asks for it.
    PropertyBox(const QString& title, std::function<void(const Change&, const QString&)> apply)
        : QGroupBox(title), apply_(std::move(apply)), form_(new QFormLayout(this))
    {
        form_->setVerticalSpacing(4);
    }

    /// Null hides the box.
    void showValues(const Target* target)
    {
        if (!target)
            return hide();
        for (const Row& row : rows_) {
            // Hides the caption along with the editor. A row without a condition is shown for
            // every target.
            form_->setRowVisible(row.editor, !row.applies || row.applies(*target));
            // What is being typed is not rewritten under the user's hands.
            if (row.editor != source_) {
                // setValue and setPlainText emit the same signals as typing, so without the
                // blocker filling a form would count as an edit.
                const QSignalBlocker onlyShowing(row.editor);
                row.show(*target);
            }
        }
        show();
    }

    /// The rows added from now on are shown only where this holds.
    void when(Getter<bool> applies) { applies_ = std::move(applies); }

    void note(Getter<QString> get)
    {
        auto* label = new QLabel;
        label->setWordWrap(true);
        add(label, {}, {}, [=](const Target& target) { label->setText(get(target)); });
    }

    void line(const QString& name, const QString& caption, QString Target::*member)
    {
        auto* editor = new QLineEdit;
        add(editor, name, caption, [=](const Target& target) { editor->setText(target.*member); });
        // textEdited is emitted for the user's input but not for setText.
        connect(editor, &QLineEdit::textEdited, this, [=, this] { store(editor, member, editor->text()); });
    }

    void memo(const QString& name, QString Target::*member)
    {
        auto* editor = new QPlainTextEdit;
        editor->setTabChangesFocus(true);
        editor->setFixedHeight(66);
        add(editor, name, {}, [=](const Target& target) { editor->setPlainText(target.*member); });
        // A plain text edit has no signal just for typing, so this one relies on the blocker in
        // showValues.
        connect(editor, &QPlainTextEdit::textChanged, this,
                [=, this] { store(editor, member, editor->toPlainText()); });
    }

    void check(const QString& name, const QString& caption, bool Target::*member)
    {
        auto* editor = new QCheckBox(caption);
        add(editor, name, {}, [=](const Target& target) { editor->setChecked(target.*member); });
        connect(editor, &QCheckBox::clicked, this, [=, this] { store(editor, member, editor->isChecked()); });
    }

    void number(const QString& name, const QString& caption, Getter<double> get, Setter<double> set, Range range = {})
    {
        auto* editor = new QDoubleSpinBox;
        // A stored 12.34 is displayed as 12.3 but stays 12.34 until the user changes it.
        editor->setDecimals(1);
        editor->setSingleStep(0.5);
        editor->setRange(range.least, range.most);
        editor->setSuffix(range.unit);
        add(editor, name, caption, [=](const Target& target) { editor->setValue(get(target)); });
        connect(editor, &QDoubleSpinBox::valueChanged, this,
                [=, this](double value) { change(editor, [&](Target& target) { set(target, value); }); });
    }

    /// A value that is none of the options is offered beside them.
    void choice(const QString& name, const QString& caption, Getter<Options> options, Getter<QVariant> get,
                Setter<QVariant> set)
    {
        auto* editor = new QComboBox;
        editor->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        add(editor, name, caption, [=](const Target& target) {
            // The list is rebuilt at each showing because the options may depend on the target, as
            // the fields of a band's dataset do.
            editor->clear();
            for (const auto& [text, value] : options(target))
                editor->addItem(text, value);
            const QVariant current = get(target);
            // Keeps an unlisted value visible instead of leaving the box blank. A format appears
            // as its own text, while a paper size has no text form and appears as "Özel".
            if (editor->findData(current) < 0)
                editor->addItem(current.canConvert<QString>() ? current.toString() : "Özel", current);
            editor->setCurrentIndex(editor->findData(current));
        });
        // activated is emitted for the user's choice, not when the index is set by code.
        connect(editor, &QComboBox::activated, this,
                [=, this] { change(editor, [&](Target& target) { set(target, editor->currentData()); }); });
    }

    // The member travels as a QVariant, so the options should hold values of type T; one that
    // cannot be converted would be stored as a default T.
    template <typename T>
    void choice(const QString& name, const QString& caption, Getter<Options> options, T Target::*member)
    {
        const auto get = [member](const Target& target) { return QVariant::fromValue(target.*member); };
        const auto set = [member](Target& target, const QVariant& value) { target.*member = value.value<T>(); };
        choice(name, caption, std::move(options), get, set);
    }

    static Getter<Options> always(const Options& options)
    {
        return [options](const Target&) { return options; };
    }

private:
    struct Row {
        QWidget* editor;
        std::function<void(const Target&)> show;
        Getter<bool> applies;
    };

    void add(QWidget* editor, const QString& name, const QString& caption, std::function<void(const Target&)> show)
    {
        editor->setObjectName(name);
        caption.isEmpty() ? form_->addRow(editor) : form_->addRow(caption, editor);
        // The condition is copied, so a later when() does not affect this row.
        rows_.push_back({editor, std::move(show), applies_});
    }

    void change(QWidget* editor, const Change& change)
    {
        // Set while the change is applied, so that a showValues called in the meantime skips this
        // editor. It is cleared afterwards, and an undo or a new selection rewrites the editor
        // like the others.
        source_ = editor;
        apply_(change, editor->objectName());
        source_ = nullptr;
    }

    template <typename T>
    void store(QWidget* editor, T Target::*member, const T& value)
    {
        // Capturing by reference is enough because the change is handed on before this call
        // returns.
        change(editor, [&](Target& target) { target.*member = value; });
    }

    std::function<void(const Change&, const QString&)> apply_;
    QFormLayout* form_;
    std::vector<Row> rows_;
    Getter<bool> applies_;
    QWidget* source_ = nullptr;
};

} // namespace report
