/*
 * Captures a client's opening bytes with a listener on a second thread, while the caller's thread
 * makes the connection.
 */
#include "support/RogueServer.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <future>

QByteArray firstPacketTo(const std::function<void(int port)>& connect)
{
    std::promise<int> port;
    // The sockets are created and waited on in this one thread; the promise hands over the port
    // once it is bound.
    auto heard = std::async(std::launch::async, [&] {
        QTcpServer rogue;
        rogue.listen(QHostAddress::LocalHost);
        port.set_value(rogue.serverPort());
        QByteArray packet;
        if (!rogue.waitForNewConnection(30'000))
            return packet;
        QTcpSocket* socket = rogue.nextPendingConnection();
        const QByteArray encryptionTag("\x0b\x04", 2);
        // Ends as well when nothing arrives for 30 seconds.
        while (!packet.contains(encryptionTag) && socket->waitForReadyRead(30'000))
            packet += socket->readAll();
        socket->abort();
        return packet;
    });
    connect(port.get_future().get());
    return heard.get();
}
