/*
 * Drives wait_for_oauth_redirect over real loopback connections, with raw requests in the
 * browser's place. `start` binds a listener and runs the wait on another thread, `browse` sends
 * one request and collects the answer up to the close, and the future then yields the code or the
 * error text. Between the two, tests look at whether the wait is still running and whether the
 * port can be bound, since the receiver has to keep its port until the wait ends and free it then.
 */
#include <future>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "vantor/http/loopback_client.hpp"
#include "vantor/sign-in/redirect_receiver.hpp"

namespace vantor::sign_in {
namespace {

using namespace std::chrono_literals;
using http::client::RawConnection;

/// A browser's connection to the receiver.
RawConnection connect_to(std::uint16_t port) {
    auto connection = RawConnection::open(port);
    EXPECT_TRUE(connection) << connection.error().message;
    return std::move(connection).value();
}

/// What the browser received after sending `request`, up to the receiver's close.
std::string browse(RawConnection connection, std::string_view request) {
    EXPECT_TRUE(connection.send(request));
    // Longer than the receiver lets a request take to arrive. A connection still open after that
    // gives a text that matches no expected answer, so the comparison fails and shows it.
    auto answer = connection.read_to_close(10s);
    return answer ? *answer : "(still open: " + answer.error().message + ")";
}

// The future comes from std::async, so destroying it blocks until the wait has ended: a test that
// stops early still takes up to its limit.
struct Receiver {
    std::uint16_t port;
    std::future<Result<std::string>> outcome;
};

Receiver start(std::chrono::milliseconds limit = 5s, std::uint16_t port = 0, std::stop_token cancel = {}) {
    // Bound on the caller's thread, so the port is known and taken before the wait begins on the
    // other one.
    auto listener = Listener::bind_loopback(port);
    EXPECT_TRUE(listener) << listener.error().message;
    const std::uint16_t bound = listener.value().port();
    // The listener can only be moved, so the lambda takes it over and is mutable to hand it on.
    // "S" is the state that a request must carry to be taken as the redirect.
    return {bound, std::async(std::launch::async, [l = std::move(*listener), limit, cancel]() mutable {
                return wait_for_oauth_redirect(std::move(l), "S", limit, SuccessPage::google, cancel);
            })};
}

/// The answer is the whole success page, its length told right.
void expect_success_page(const std::string& answer) {
    const std::string page = success_page(SuccessPage::google);
    const std::string head =
        fmt::format("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: {}\r\n", page.size());
    EXPECT_TRUE(answer.starts_with(head)) << answer;
    const auto body = answer.find("\r\n\r\n");
    ASSERT_NE(body, std::string::npos) << answer;
    // Skips the four bytes of the blank line that ends the header.
    EXPECT_EQ(answer.substr(body + 4), page);
}

TEST(RedirectReceiver, AnswersThePageAndReturnsTheCode) {
    auto receiver = start();
    const std::string answer = browse(connect_to(receiver.port), "GET /?code=4%2F0AbC&state=S HTTP/1.1\r\n\r\n");
    // The code arrives decoded: "4%2F0AbC" in the request is "4/0AbC" in the result.
    EXPECT_EQ(receiver.outcome.get(), Result<std::string>("4/0AbC"));
    expect_success_page(answer);
    const std::string discord = success_page(SuccessPage::discord);
    EXPECT_NE(discord, success_page(SuccessPage::google));
    // The two signs are both four bytes long in UTF-8, so pages that differ in nothing else have
    // the same size.
    EXPECT_EQ(discord.size(), success_page(SuccessPage::google).size()) << "the same page under its own sign";
}

TEST(RedirectReceiver, HeldConnectionsCannotKeepTheRedirectOut) {
    // A limit well above the three seconds allowed below, so the deadline cannot be what ends the
    // wait.
    auto receiver = start(10s);
    std::vector<RawConnection> held;
    held.reserve(256);
    for (int i = 0; i < 256; ++i) held.push_back(connect_to(receiver.port));
    ASSERT_TRUE(held.back().send("GET /?code=x"));  // half a request, never finished
    const auto began = std::chrono::steady_clock::now();
    expect_success_page(browse(connect_to(receiver.port), "GET /?code=c0de&state=S HTTP/1.1\r\n\r\n"));
    EXPECT_EQ(receiver.outcome.get(), Result<std::string>("c0de"));
    // A request has two seconds to arrive, and at the cap the oldest waiting connection makes
    // room. Either way the redirect gets through within this bound.
    EXPECT_LT(std::chrono::steady_clock::now() - began, 3s);
}

TEST(RedirectReceiver, ADeclinedConsentEndsTheWaitWithoutAnAnswer) {
    for (std::string_view request :
         {"GET /?error=access_denied&state=S HTTP/1.1\r\n\r\n", "GET /?code&code=x&state=S HTTP/1.1\r\n\r\n"}) {
        // A new receiver for each request, as both end the wait: the state is right, but the first
        // has no code, and in the second the first "code" has no equals sign, which counts as
        // none.
        auto receiver = start();
        EXPECT_EQ(browse(connect_to(receiver.port), request), "") << request;
        EXPECT_EQ(receiver.outcome.get().error().message, "認証コードが見つかりません") << request;
    }
}

/// Another user of the computer who could end the wait would free the port, bind it and receive
/// the browser's redirect with the code: every request but the redirect is refused, and the
/// receiver keeps the port and goes on waiting for it.
TEST(RedirectReceiver, OtherRequestsAreRefusedAndTheWaitGoesOn) {
    auto receiver = start();
    // Near misses of the redirect: another path, a state that merely begins with the right one
    // ("SS"), no state, and a second question mark that cuts the state off the query.
    for (std::string_view request : {
             "",  // the peer closes without sending
             "GET /favicon.ico HTTP/1.1\r\n\r\n",
             "GET / HTTP/1.1\r\n\r\n",
             "GET /?error=access_denied&state=T HTTP/1.1\r\n\r\n",
             "GET /other?code=abc&state=S HTTP/1.1\r\n\r\n",
             "GET /?code=abc&state=T HTTP/1.1\r\n\r\n",
             "GET /?code=abc&state=SS HTTP/1.1\r\n\r\n",
             "GET /?code=abc HTTP/1.1\r\n\r\n",
             "GET /?code=x?state=S HTTP/1.1\r\n\r\n",
         }) {
        auto connection = connect_to(receiver.port);
        if (request.empty()) {
            // Closes the sending side alone, so the receiver sees the end of the request while its
            // answer can still be read.
            EXPECT_TRUE(connection.end_sending());
        }
        EXPECT_TRUE(browse(std::move(connection), request).starts_with("HTTP/1.1 400 Bad Request\r\n")) << request;
        // A wait of zero only asks: timeout means that the receiver is still running.
        EXPECT_EQ(receiver.outcome.wait_for(0s), std::future_status::timeout) << request;
        EXPECT_FALSE(Listener::bind_loopback(receiver.port)) << "the port was let go after " << request;
    }
    // Codes with a wrong state came before this one, yet the result is the code: the note of a
    // forged redirect counts only when the wait ends without a result.
    browse(connect_to(receiver.port), "GET /?code=c&state=S HTTP/1.1\r\n\r\n");
    EXPECT_EQ(receiver.outcome.get(), Result<std::string>("c"));
}

TEST(RedirectReceiver, TheEndOfAnotherSignInIsToldSoInTheBrowsersLanguage) {
    auto receiver = start();
    struct Case {
        std::string_view request, says;
    };
    // "de-AT" is matched by its primary tag "de". Swedish is not among the texts, so the next item
    // is taken, "ZH-tw" without its leading blank and in lower case. No header gives English, and
    // the icon request gets the plain refusal whatever its language.
    for (const auto& [request, says] : {
             Case{"GET /?code=abc&state=T HTTP/1.1\r\nAccept-Language: de-AT,de;q=0.9,en;q=0.8\r\n\r\n",
                  "Dieser Link gehört nicht zu der Anmeldung, auf die Vantor Studio wartet"},
             Case{"GET /?error=access_denied&state=T HTTP/1.1\r\nAccept-Language: ja\r\n\r\n",
                  "このリンクは、Vantor Studio が待っているログインのものではありません"},
             Case{"GET /?code=abc HTTP/1.1\r\nAccept-Language: sv-SE, ZH-tw;q=0.5\r\n\r\n",
                  "這個連結不是 Vantor Studio 正在等待的登入"},
             Case{"GET /?code=abc&state=T HTTP/1.1\r\n\r\n",
                  "This link is not the sign-in Vantor Studio is waiting for"},
             Case{"GET /favicon.ico HTTP/1.1\r\nAccept-Language: de\r\n\r\n", "400 Bad Request"},
         }) {
        const std::string answer = browse(connect_to(receiver.port), request);
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 400 Bad Request\r\n")) << answer;
        EXPECT_NE(answer.find(says), std::string::npos) << answer;
    }
    EXPECT_EQ(receiver.outcome.wait_for(0s), std::future_status::timeout) << "the wait goes on";
    browse(connect_to(receiver.port), "GET /?code=c&state=S HTTP/1.1\r\n\r\n");
    EXPECT_EQ(receiver.outcome.get(), Result<std::string>("c"));
}

TEST(RedirectReceiver, AtTheDeadlineItSaysWhetherACodeCameWithAWrongState) {
    for (const auto& [request, message] : std::vector<std::pair<std::string_view, std::string_view>>{
             {"GET /?code=abc&state=T HTTP/1.1\r\n\r\n", "CSRF state mismatch"},
             {"GET /favicon.ico HTTP/1.1\r\n\r\n", kTimeoutText},
         }) {
        // Both requests are refused without ending the wait, so the message is chosen at the
        // deadline, by whether a code had come with a wrong state.
        auto receiver = start(500ms);
        browse(connect_to(receiver.port), request);
        EXPECT_EQ(receiver.outcome.get().error().message, message) << request;
    }
}

TEST(RedirectReceiver, APeerThatSendsNothingDoesNotHoldUpTheRedirect) {
    auto receiver = start();
    const auto silent = connect_to(receiver.port);
    auto slow = connect_to(receiver.port);
    EXPECT_TRUE(slow.send("GET /?co"));
    const std::string answer = browse(connect_to(receiver.port), "GET /?code=c&state=S HTTP/1.1\r\n\r\n");
    // Three seconds is less than the receiver's limit of five, so being ready by then shows that
    // the redirect ended the wait.
    ASSERT_EQ(receiver.outcome.wait_for(3s), std::future_status::ready);
    EXPECT_EQ(receiver.outcome.get(), Result<std::string>("c"));
    expect_success_page(answer);
}

TEST(RedirectReceiver, TimesOutAndFreesThePort) {
    // The receiver's clock starts on its own thread, after this one's.
    const auto started = std::chrono::steady_clock::now();
    auto receiver = start(300ms);
    EXPECT_EQ(receiver.outcome.get().error().message, kTimeoutText);
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_GE(waited, 300ms);
    EXPECT_LT(waited, 5s) << "the deadline ends the wait";
    // The server is stopped before the wait returns its result, so the port can be bound as soon
    // as the future is ready.
    EXPECT_TRUE(Listener::bind_loopback(receiver.port)) << "the port stays taken";
}

TEST(RedirectReceiver, ACancelEndsTheWaitAtOnceAndFreesThePort) {
    std::stop_source early;
    early.request_stop();
    // The stop was requested before the wait began: its condition is already true when first
    // checked, so the limit of a minute is not waited out.
    EXPECT_EQ(start(60s, 0, early.get_token()).outcome.get().error().message, kCancelledText);

    std::stop_source cancel;
    auto receiver = start(60s, 0, cancel.get_token());
    const auto silent = connect_to(receiver.port);  // a connection being read does not hold it up
    // Shows that the receiver was waiting before the cancel, so that the cancel is what ends it.
    ASSERT_EQ(receiver.outcome.wait_for(200ms), std::future_status::timeout);
    cancel.request_stop();
    ASSERT_EQ(receiver.outcome.wait_for(2s), std::future_status::ready) << "the cancel is not noticed";
    EXPECT_EQ(receiver.outcome.get().error().message, kCancelledText);
    EXPECT_TRUE(Listener::bind_loopback(receiver.port)) << "the port stays taken";
}

TEST(RedirectReceiver, ASilentPeerEndsAtTheDeadline) {
    auto receiver = start(400ms);
    const auto silent = connect_to(receiver.port);
    // Leaves room for the limit and for the half second that a request still arriving may hold up
    // the stop.
    ASSERT_EQ(receiver.outcome.wait_for(3s), std::future_status::ready);
    EXPECT_EQ(receiver.outcome.get().error().message, kTimeoutText);
    EXPECT_TRUE(Listener::bind_loopback(receiver.port));
}

TEST(RedirectReceiver, ASecondSignInOnTheFixedPortFindsItFree) {
    auto probe = Listener::bind_loopback(0);
    ASSERT_TRUE(probe);
    const std::uint16_t port = probe->port();
    // The second listener is bound before the first is closed, so it takes another port and leaves
    // `port` free.
    probe = Listener::bind_loopback(0);  // release the first
    // The second round binds the same port right after the first has served a connection on it, as
    // a repeated sign-in on a fixed port does.
    for (int round = 0; round < 2; ++round) {
        auto receiver = start(5s, port);
        EXPECT_FALSE(Listener::bind_loopback(port)) << "a sign-in holds its port";
        browse(connect_to(port), "GET /?code=c&state=S HTTP/1.1\r\n\r\n");
        EXPECT_TRUE(receiver.outcome.get());
    }
}

}  // namespace
}  // namespace vantor::sign_in
