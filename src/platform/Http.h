#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <vector>

struct HttpRequest {
    using Pairs = std::vector<std::pair<QString, QString>>;

    QString url;
    Pairs headers;
    /// Fields that are sent by POST, encoded as an HTML form. Without any the request is a GET.
    Pairs form;
    /// For the whole exchange, so that an answer that trickles in for ever ends as well.
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
    qsizetype maxBytes = 2 << 20;
};

struct HttpResponse {
    int status = 0;
    QString statusText;
    QByteArray body;
};

/// Waits for the whole answer, whatever its status; windows are painted meanwhile but take no input. Throws Error
/// when there is none, or it is cut short, too large or too late, or the server's certificate is not trusted.
HttpResponse httpFetch(const HttpRequest& request);
