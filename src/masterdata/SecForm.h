#pragma once

#include "ui/Form.h"
#include "ui/Grid.h"

class LookupEdit;

/// A picker: one column of names under a find box. A double click or Enter, in the grid or in the find box, takes the
/// current row and closes it.
class SecForm : public Form {
    Q_OBJECT
public:
    /// Lets `target` follow the cursor, so that the statement behind the picker changes while the user browses.
    void lead(LookupEdit* target);

    /// Gets the picked row after the picker has closed, so it may set the focus; what it throws is shown.
    std::function<void(const Record&)> VeriAl;

protected:
    SecForm(const QString& name, const QString& caption, Grid* grid, const Column& column, const Query& query);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick();

    Grid* grid_;
};
