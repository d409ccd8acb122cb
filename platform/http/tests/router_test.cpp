/*
 * Checks how a router picks a handler for a method and path, what it answers when none fits, and
 * how a query string is split into pairs. Requests are built by hand and passed straight to the
 * router, so no server or socket takes part.
 */
#include "vantor/http/router.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vantor::http {
namespace {

Router sample() {
    Router router;
    router.get("/", [](const Request&) { return Response::bare(200, "root"); });
    router.get("/files/:dir/:file", [](const Request& r) {
        return Response::bare(200, fmt::format("{}|{}", r.param("dir"), r.param("file")));
    });
    // Registered after the parameter route that also fits "/files/shared/x", so the test shows
    // that a literal segment wins whatever the order of registration.
    router.get("/files/shared/:file",
               [](const Request& r) { return Response::bare(200, fmt::format("shared {}", r.param("file"))); });
    router.socket("/ws", [] { return std::shared_ptr<SocketPeer>(); });
    return router;
}

// An unknown path gives 404, a known path with the wrong method 405, and a segment that cannot be
// decoded 400. An empty segment does not fill a parameter, so "/files/a/" is a 404.
TEST(Router, MatchesSegmentsPreferringLiterals) {
    const Router router = sample();
    struct Case {
        std::string method, path;
        unsigned status;
        std::string body;
    };
    const Case cases[] = {
        {"GET", "/", 200, "root"},
        {"GET", "/files/a/b.css", 200, "a|b.css"},
        {"GET", "/files/shared/app.js", 200, "shared app.js"},
        {"GET", "/files/a%2F..%2Fb/x", 200, "a/../b|x"},  // decoded into one parameter, never split
        {"GET", "/files/a/", 404, ""},
        {"GET", "/files/a", 404, ""},
        {"GET", "/files/a/b/c", 404, ""},
        {"GET", "/index.html", 404, ""},
        {"POST", "/", 405, ""},
        {"GET", "/files/a/%FF", 400, "Invalid URL: a path segment is not percent-encoded UTF-8"},
        {"GET", "/files/a/%4", 400, "Invalid URL: a path segment is not percent-encoded UTF-8"},
        {"GET", "/ws", 400, "not a WebSocket handshake"},
        {"DELETE", "/ws", 405, ""},
    };
    for (const auto& c : cases) {
        Request request{c.method, c.path, {}, {}, {}};
        const Response response = router.answer(request);
        EXPECT_EQ(response.status, c.status) << c.method << ' ' << c.path;
        EXPECT_EQ(response.body, c.body) << c.path;
    }
    // A 405 lists the allowed methods in its one header; HEAD is among them although only GET was
    // registered.
    Request post{"POST", "/", {}, {}, {}};
    const auto refused = router.answer(post);
    ASSERT_EQ(refused.headers.size(), 1u);
    EXPECT_EQ(refused.headers[0].value, "GET, HEAD");
}

TEST(Router, ReadsUrlFormQueries) {
    // Five pieces give three pairs: the empty one between "&&" and the one with the malformed
    // "%zz" are dropped, while "flag" without "=" stays with an empty value.
    const auto pairs = query_pairs("template=ne%6Fn&hide=a+b&&flag&bad=%zz");
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[0], (std::pair<std::string, std::string>{"template", "neon"}));
    EXPECT_EQ(pairs[1].second, "a b");
    EXPECT_EQ(pairs[2], (std::pair<std::string, std::string>{"flag", ""}));
}

}  // namespace
}  // namespace vantor::http
