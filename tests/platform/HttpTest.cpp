/*
 * Exercises httpFetch against local test servers for answers it must give up, redirections and
 * refused addresses. failureOf turns a thrown Error into its message and success into an empty
 * string, so each test compares text.
 */
#include "platform/Http.h"

#include "platform/Error.h"
#include "support/Printing.h"
#include "support/WebServer.h"

#include <QTimer>

namespace {

using namespace std::chrono_literals;

QString failureOf(const HttpRequest& request)
{
    try {
        httpFetch(request);
        return {};
    } catch (const Error& error) {
        return error.what();
    }
}

TEST(Http, AnAnswerThatNeverEndsIsGivenUp)
{
    WebServer server;
    QByteArray portion;
    server.rawAnswer = "HTTP/1.1 200 OK\r\n\r\n";
    server.afterAnswer = [&](QTcpSocket& socket) {
        auto* timer = new QTimer(&socket);
        timer->callOnTimeout([&] { socket.write(portion); });
        timer->start(10);
    };
    // The timer's lambda holds portion by reference, so this one byte every 10 ms keeps data
    // flowing, yet the 300 ms limit still ends the request.
    portion = " ";
    EXPECT_EQ(failureOf({.url = server.url(), .timeout = 300ms}), "Sunucunun yanıtı zamanında gelmedi.");
    portion.fill(' ', 500'000);
    EXPECT_EQ(failureOf({.url = server.url()}), "Sunucunun yanıtı çok büyük.");
}

TEST(Http, SecretsFollowNoRedirectionToAnotherServer)
{
    WebServer asked, other;
    asked.answer("", "307 Moved\r\nLocation: " + other.url().toUtf8());
    other.answer("here");
    EXPECT_NE(failureOf({.url = asked.url(), .headers = {{"X-API-Key", "secret"}}}), "");
    EXPECT_NE(failureOf({.url = asked.url(), .form = {{"password", "secret"}}}), "");
    EXPECT_EQ(other.request, "");
    // Without headers or form the same redirection is followed, so the refusals above come from
    // what the requests carried.
    EXPECT_EQ(httpFetch({.url = asked.url()}).body, "here");
}

TEST(Http, ReadsNoLocalFiles)
{
    EXPECT_EQ(failureOf({.url = "file:///etc/passwd"}), "Adres http:// ya da https:// ile başlamalıdır.");
}

} // namespace
