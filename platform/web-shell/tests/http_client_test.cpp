/*
 * Runs HttpClient against a real loopback server whose routes answer directly, redirect inside the
 * scope, redirect out of it or redirect forever. The fixture's scope is built from the server's
 * own address, so that server is the only one the client may reach. Most checks compare the
 * response or error text; the server's request counter shows whether a connection was made at all.
 */
#include "http_client.hpp"

#include <gtest/gtest.h>

#include "local_http_server.hpp"

namespace vantor::web_shell {
namespace {

using testing::LocalHttpServer;

HttpRequest request(std::string url, std::string method = "GET",
                    std::vector<std::pair<std::string, std::string>> headers = {}) {
    HttpRequest r;
    r.url = std::move(url);
    r.method = std::move(method);
    r.headers = std::move(headers);
    return r;
}

class HttpClientTest : public ::testing::Test {
protected:
    // Must be declared before `client`, whose scope is built from the server's address. The lambda
    // runs on the server's thread, once a request arrives.
    LocalHttpServer server{[this](const std::string& method, const std::string& path) { return route(method, path); }};
    HttpClient client{FetchScope(server.url())};
    std::atomic<bool> not_cancelled{false};

    std::string route(const std::string& method, const std::string& path) {
        // The body repeats the method received, so a test can see whether a redirect changed it.
        if (path == "/api/v1/me") return LocalHttpServer::respond(200, "X-Seen: 1\r\n", method + " ok");
        if (path == "/inside") return LocalHttpServer::respond(302, "Location: /api/v1/me\r\n", "");
        if (path == "/see-other") return LocalHttpServer::respond(303, "Location: /api/v1/me\r\n", "");
        if (path == "/outside") {
            // Another host of the loopback range: not the service's host.
            return LocalHttpServer::respond(302, "Location: " + redirect_target + "\r\n", "");
        }
        // Redirects to itself, so only the client's own limit ends the chain.
        if (path == "/loop") return LocalHttpServer::respond(307, "Location: /loop\r\n", "");
        return LocalHttpServer::respond(404, "", "missing");
    }

    // Applies check before perform, and a refusal comes back as the error without a request being
    // sent.
    Result<HttpResponse> get(const std::string& path, std::string method = "GET") {
        const HttpRequest r = request(server.url(path), std::move(method));
        if (auto checked = client.check(r); !checked) return tl::unexpected(checked.error());
        return client.perform(r, not_cancelled);
    }

    std::string redirect_target = "http://127.0.0.2/api/v1/me";
};

TEST_F(HttpClientTest, FetchesWithinTheScopeAndFollowsRedirectsThatStayInIt) {
    auto direct = get("/api/v1/me");
    ASSERT_TRUE(direct) << direct.error().message;
    EXPECT_EQ(direct->status, 200);
    EXPECT_EQ(direct->body, "GET ok");
    // The server sends "X-Seen", and the client reports header names in lower case.
    EXPECT_NE(
        std::find(direct->headers.begin(), direct->headers.end(), std::pair<std::string, std::string>{"x-seen", "1"}),
        direct->headers.end());

    auto followed = get("/inside");
    ASSERT_TRUE(followed) << followed.error().message;
    // The response carries the address reached after the redirect, not the one asked for.
    EXPECT_EQ(followed->url, server.url("/api/v1/me"));
    EXPECT_EQ(followed->body, "GET ok");

    // A 303 turns the POST into a GET for the next hop, hence "GET ok". The other redirect routes
    // use 302 and 307.
    auto post = get("/see-other", "POST");
    ASSERT_TRUE(post) << post.error().message;
    EXPECT_EQ(post->body, "GET ok");
}

TEST_F(HttpClientTest, ARedirectOutOfTheScopeIsNotFollowed) {
    // In turn: another loopback address, another host, and a scheme that isn't http at all. Each
    // must be refused with the target named in the error.
    for (const char* target : {"http://127.0.0.2/api/v1/me", "https://evil.test/", "file:///etc/passwd"}) {
        redirect_target = target;
        const int before = server.served();
        auto response = get("/outside");
        ASSERT_FALSE(response) << target;
        EXPECT_EQ(response.error().message, std::string("Redirect not allowed by the fetch scope: ") + target);
        // Only the redirecting request itself was served. The server counts before it sends its
        // answer, so the number is settled once get returns.
        EXPECT_EQ(server.served(), before + 1);
    }
}

TEST_F(HttpClientTest, RedirectLoopsEnd) {
    auto response = get("/loop");
    ASSERT_FALSE(response);
    // The error comes from the redirect limit, not from a timeout or from the server.
    EXPECT_EQ(response.error().message, "HTTP request failed: more than 10 redirects");
}

TEST_F(HttpClientTest, RefusedRequestsMakeNoConnection) {
    struct Case {
        HttpRequest request;
        std::string message;
    };
    // Covers a host outside the scope, a forbidden method, a line break in a header value and a
    // space in a header name. Three of the four point at the test server, so their refusal can't
    // come from the address.
    for (const Case& c : std::vector<Case>{
             {request("https://evil.test/"), "URL not allowed by the fetch scope: https://evil.test/"},
             {request(server.url("/"), "CONNECT"), "HTTP method not allowed: CONNECT"},
             {request(server.url("/"), "GET", {{"X-A", "1\r\nX-Injected: 2"}}), "Invalid HTTP header: X-A"},
             {request(server.url("/"), "GET", {{"Bad Name", "1"}}), "Invalid HTTP header: Bad Name"},
         }) {
        // Empty until the callback runs. Finding it filled straight after fetch proves that the
        // refusal was reported synchronously.
        std::optional<Result<HttpResponse>> result;
        client.fetch(0, c.request, [&](Result<HttpResponse> r) { result = std::move(r); });
        ASSERT_TRUE(result.has_value()) << "refusals are reported at once";
        ASSERT_FALSE(*result);
        EXPECT_EQ(result->error().message, c.message);
    }
    // No case got as far as the server, including those with its address.
    EXPECT_EQ(server.served(), 0);
}

}  // namespace
}  // namespace vantor::web_shell
