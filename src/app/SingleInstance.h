#pragma once

#include <QLocalServer>

/// Keeps a second copy of the program from running on this machine, under whichever user. The claim is a socket
/// without a file, so it ends with its process, however that ends.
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
