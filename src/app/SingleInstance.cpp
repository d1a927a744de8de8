#include "app/SingleInstance.h"

#include <QLocalSocket>

// ZIRKANO_INSTANCE lets the tests run the program beside a copy that is in use.
SingleInstance::SingleInstance() : name_("Global\\Diverududu" + qEnvironmentVariable("ZIRKANO_INSTANCE"))
{
    server_.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    server_.listen(name_);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        delete server_.nextPendingConnection();
        emit woken();
    });
}

void SingleInstance::wakeFirst() const
{
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(name_);
    socket.waitForConnected(1000);
}
