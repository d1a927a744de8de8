/*
 * Makes one blocking HTTP exchange on a local event loop. send() builds and starts the request.
 * httpFetch() then gathers the body piece by piece until the reply finishes, the limit is passed
 * or the time runs out, and works out afterwards which of these ended the wait.
 */
#include "platform/Http.h"

#include "platform/Error.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {

QByteArray formBody(const HttpRequest::Pairs& fields)
{
    QByteArrayList encoded;
    for (const auto& [name, value] : fields)
        encoded << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    // A real plus sign is already %2B here, so "a b+c" becomes "a+b%2Bc".
    return encoded.join('&').replace("%20", "+");
}

QNetworkReply* send(QNetworkAccessManager& network, const HttpRequest& request)
{
    const QUrl url(request.url.trimmed());
    if (url.scheme() != "http" && url.scheme() != "https")
        throw Error("Adres http:// ya da https:// ile başlamalıdır.");
    QNetworkRequest sent(url);
    for (const auto& [name, value] : request.headers)
        sent.setRawHeader(name.toUtf8(), value.toUtf8());
    // Keys and passwords must not follow a redirection to another server.
    if (!request.headers.empty() || !request.form.empty())
        sent.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    if (request.form.empty())
        return network.get(sent);
    sent.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return network.post(sent, formBody(request.form));
}

} // namespace

HttpResponse httpFetch(const HttpRequest& request)
{
    QNetworkAccessManager network;
    QNetworkReply* reply = send(network, request);
    // One byte above the limit is let in, so that a body of exactly maxBytes passes and a longer
    // one is noticed.
    reply->setReadBufferSize(request.maxBytes + 1);

    HttpResponse response;
    QEventLoop loop;
    const auto takeIn = [&] {
        response.body += reply->read(request.maxBytes + 1 - response.body.size());
        if (response.body.size() > request.maxBytes || reply->isFinished())
            loop.quit();
    };
    // With the loop as context, the connections end before `response`, which the lambda writes to,
    // is destroyed.
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, takeIn);
    QObject::connect(reply, &QNetworkReply::finished, &loop, takeIn);
    QTimer::singleShot(request.timeout, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    // Checked before isFinished(), since an oversized reply can stop the loop while still running
    // and would be reported as late.
    if (response.body.size() > request.maxBytes)
        throw Error("Sunucunun yanıtı çok büyük.");
    if (!reply->isFinished())
        throw Error("Sunucunun yanıtı zamanında gelmedi.");
    response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.statusText = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    // Qt counts a refusing status as an error too; what that means is for the caller to say.
    constexpr int firstRefusal = 400;
    // A failure before any HTTP status leaves 0 and throws, while a 404 is returned with its body.
    if (reply->error() != QNetworkReply::NoError && response.status < firstRefusal)
        throw Error(reply->errorString());
    return response;
}
