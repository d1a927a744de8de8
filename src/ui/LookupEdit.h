#pragma once

#include "ui/Column.h"

#include <QLineEdit>

/// Holds the ID of a row of a query and shows one of its columns. The rows are read only when the list drops down
/// (click, F4, Space, or typing, which also narrows it), so they are always fresh and a long list costs nothing.
class LookupEdit : public QLineEdit {
    Q_OBJECT
public:
    /// Without `columns` the list is the one shown column, without a header.
    LookupEdit(const QString& name, Query source, std::string shownField, std::vector<Column> columns = {});

    /// 0 when nothing is chosen.
    int value() const { return id_; }
    bool isEmpty() const { return id_ == 0; }
    /// An ID that the source lacks is kept, and shown as nothing.
    void setValue(int id);
    /// The chosen row, as it was when it was chosen.
    const std::optional<Record>& record() const { return record_; }
    /// Keeps the value and reads its text anew.
    void setSource(Query source);

    /// A locked editor has no list and no button; only the program sets it.
    void setLocked(bool locked);
    void setDropsDownOnEntry(bool on) { dropsDownOnEntry_ = on; }
    /// Up and Down then do nothing, instead of moving the form's focus.
    void setSwallowsArrows(bool on) { swallowsArrows_ = on; }
    /// Enter then does nothing either, once the list is closed: only Tab leaves the editor.
    void setHoldsEnter(bool on) { holdsEnter_ = on; }
    void dropDown(const QString& typed = {});
    /// For after a picker has closed: the list waits until the keyboard is back in this window.
    void dropDownOnFocus();

signals:
    void valueChanged();
    /// The user has chosen from the list or cleared the editor, even if the value is the same. After valueChanged().
    void chosen();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void readRecord();
    void choose(int id);

    Query source_;
    std::string shownField_;
    std::vector<Column> columns_;
    QAction* button_;
    int id_ = 0;
    std::optional<Record> record_;
    bool dropsDownOnEntry_ = false;
    bool swallowsArrows_ = false;
    bool holdsEnter_ = false;
    bool dropDownDue_ = false;
};
