#pragma once

#include "data/Changes.h"
#include "data/Login.h"

#include <QObject>

/// The data module: the one connection, who is logged in, and the announcement of committed changes.
class TDM : public QObject {
    Q_OBJECT
public:
    TDM();
    ~TDM() override;

    /// Opens a file of the "datalar" folder with the user, password and port of "settings.ini". Without a server
    /// address it is this machine's: through the local server when a password is set, else the embedded engine.
    void connectTo(const QString& fileName, const QString& serverIp = {});

    /// Connection::write(), and after the commit the announcement of `changes`.
    void write(Changes changes, const std::function<void(Transaction&)>& work);

    Connection db;
    LoginState login;

signals:
    void changed(Changes changes);

private:
    bool UniConnection1ConnectionLost();

    int BaglantiKoptuSayaci = 0;
};

/// The one instance, while it exists.
extern TDM* DM;

/// The folder of the books, with a trailing "/".
QString dataFolder();
