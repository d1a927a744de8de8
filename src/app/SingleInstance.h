#pragma once

#include <QLocalServer>

/// Keeps a second copy of the program from running for the same OS user. Other accounts of the machine have claims of
/// their own, so none of them can keep this one from starting.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    SingleInstance();

    bool isFirst() const { return server_.isListening(); }
    /// Asks the first instance to come to the front.
    void wakeFirst() const;

signals:
    void woken();

private:
    QString name_;
    QLocalServer server_;
};
