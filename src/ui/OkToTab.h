#pragma once

#include <QObject>

/// Lets Enter and the vertical arrows walk through a form's controls. It sees only the keys that the focused control
/// has no use for, so grids, memos and open drop-downs keep theirs.
class TDosMove : public QObject {
    Q_OBJECT
public:
    enum Option { moEnter = 1, moUpDn = 2 };

    /// Set this property on a control to leave it to the Tab key.
    static constexpr const char* passedBy = "passedBy";

    explicit TDosMove(QWidget* form);

    bool Active = true;
    int Options = moEnter | moUpDn;

protected:
    bool eventFilter(QObject* form, QEvent* event) override;
};
