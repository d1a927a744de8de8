#pragma once

#include <QWidget>

#include <functional>

class QKeyEvent;

/// A scanner types into whatever has the focus. This notices a scan that went to a grid, a button or another control
/// of `panel` that takes no text, and keeps its Enter from posting the cell or pressing the button.
///
/// A scan is a run of keys that came faster than anybody types, ended with Enter, and is either a known code or longer
/// than a weight or a price.
class ScanCatcher : public QObject {
public:
    explicit ScanCatcher(QWidget* panel);

    std::function<bool(const QString& code)> isKnown;
    /// Before the first key of every run: whether it is a scan shows only at its end.
    std::function<void()> onStart;
    std::function<void(const QString& code)> onScan;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takeKey(const QKeyEvent* key);

    QWidget* panel_;
    QString run_;
    quint64 lastKeyTime_ = 0;
};
