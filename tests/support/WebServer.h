#pragma once

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

/// An HTTP server on loopback that gives every request the same answer. It serves while the event loop runs.
class WebServer {
public:
    WebServer()
    {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server_.nextPendingConnection();
            request.clear();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(*socket); });
        });
    }

    QString url() const { return QString("http://127.0.0.1:%1").arg(server_.serverPort()); }

    void answer(const QByteArray& body, const QByteArray& status = "200 OK")
    {
        rawAnswer = "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }

    QByteArray rawAnswer;
    /// Gets the connection after the answer has been written.
    std::function<void(QTcpSocket&)> afterAnswer = &QTcpSocket::disconnectFromHost;
    /// The last one, as it arrived.
    QString request;

private:
    void serve(QTcpSocket& socket)
    {
        static const QRegularExpression length("Content-Length: (\\d+)", QRegularExpression::CaseInsensitiveOption);
        request += socket.readAll();
        const qsizetype headEnd = request.indexOf("\r\n\r\n");
        if (headEnd < 0 || request.size() < headEnd + 4 + length.match(request).captured(1).toInt())
            return;
        socket.write(rawAnswer);
        afterAnswer(socket);
    }

    QTcpServer server_;
};
