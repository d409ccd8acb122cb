/*
 * Sends real requests over the loopback interface to a server that the fixture launches anew for
 * each test, and checks what its routes answer. Ordinary requests go through get, while tests that
 * need their own Host, Origin or upgrade fields write the request head themselves and take only
 * the status from status_of. Expected bodies come from find_embedded_file and state_text, so the
 * tests follow the templates and the JSON writer instead of repeating their output.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "vantor/http/loopback_client.hpp"
#include "vantor/setlist-overlay-server/server.hpp"
#include "vantor/setlist-overlay-server/templates.hpp"

namespace vantor::setlist_overlay_server {
namespace {

namespace client = http::client;

struct Answer {
    unsigned status = 0;
    std::string head, body;
};

// Fetches a target and cuts the raw answer at its first blank line. The status is the three
// characters from position 9, as in "HTTP/1.1 404".
Answer get(std::uint16_t port, std::string_view target, std::string_view method = "GET") {
    const auto raw = client::get(port, target, method);
    EXPECT_TRUE(raw) << raw.error().message;
    Answer answer;
    // EXPECT_TRUE does not end the test, but value() throws when the request failed, so the
    // unchecked uses of raw below are reached only with an answer.
    const auto split = raw.value().find("\r\n\r\n");
    answer.head = raw->substr(0, split);
    answer.body = raw->substr(split + 4);
    answer.status = static_cast<unsigned>(std::stoul(raw->substr(9, 3)));
    return answer;
}

class Routes : public testing::Test {
protected:
    // value() throws when the launch fails; GoogleTest then reports the failure and skips the test
    // body, so no test runs with port 0.
    void SetUp() override { port_ = server_.launch(std::nullopt).value(); }
    OverlayServer server_;
    std::uint16_t port_ = 0;
};

TEST_F(Routes, ServesEachTemplatePageMarkedWithItsName) {
    for (const auto& name : template_names()) {
        const auto page = get(port_, "/?template=" + name);
        EXPECT_EQ(page.status, 200u);
        // The marker ends in the closing head tag, so finding it also proves that the script
        // stands directly before that tag, after everything else in the head.
        const std::string marker = "<script>window.__OVERLAY_TEMPLATE__ = \"" + name + "\";</script></head>";
        EXPECT_NE(page.body.find(marker), std::string::npos) << name;
        EXPECT_NE(page.body.find("/templates/" + name + "/style.css"), std::string::npos);
        std::string unmarked = page.body;
        // The last 7 characters of the marker are the closing head tag, which belongs to the
        // embedded file. Erasing all but those must give the file back byte for byte.
        unmarked.erase(unmarked.find("<script>window"), marker.size() - 7);
        ASSERT_NE(find_embedded_file(name + "/index.html"), nullptr) << name;
        EXPECT_EQ(unmarked, *find_embedded_file(name + "/index.html"));
    }
    struct Case {
        std::string target, served;
    };
    // A template name counts only when it matches exactly after percent-decoding: "%6Eeon" is
    // "neon", while "NEON" is unknown. Unknown, empty or absent names, and the shared directory,
    // which is not a template, get the default page and not an error.
    const Case cases[] = {{"/", "simple-white-a"},
                          {"/?template=", "simple-white-a"},
                          {"/?template=NEON", "simple-white-a"},
                          {"/?template=_shared", "simple-white-a"},
                          {"/?template=%6Eeon", "neon"},
                          {"/?template=neon&hide=played", "neon"},
                          {"/?other=neon", "simple-white-a"}};
    for (const auto& c : cases) {
        EXPECT_NE(get(port_, c.target).body.find("__OVERLAY_TEMPLATE__ = \"" + c.served + "\""), std::string::npos)
            << c.target;
    }
    // Two values for the same field are refused; neither the first nor the last wins.
    const auto twice = get(port_, "/?template=neon&template=mini");
    EXPECT_EQ(twice.status, 400u);
    EXPECT_EQ(twice.body, "Failed to deserialize query string: duplicate field `template`");
}

TEST_F(Routes, ServesTemplateFilesOnlyFromTheDirectoryNamed) {
    const auto script = get(port_, "/templates/_shared/app.js");
    EXPECT_NE(script.head.find("Content-Type: application/javascript; charset=utf-8"), std::string::npos);
    EXPECT_NE(script.head.find("Cache-Control: no-store"), std::string::npos);
    EXPECT_NE(get(port_, "/templates/aurora/style.css").head.find("text/css; charset=utf-8"), std::string::npos);
    // Fetched by its file path, the page comes without the script that the "/" route inserts.
    const auto raw = get(port_, "/templates/neon/index.html");
    ASSERT_NE(find_embedded_file("neon/index.html"), nullptr);
    EXPECT_EQ(raw.body, *find_embedded_file("neon/index.html"));
    // These paths have the shape of a template file, so the route takes them and answers "not
    // found" itself. Names are case-sensitive, and an encoded slash stays within the file name:
    // "..%2Faurora%2Fstyle.css" must not reach the file of another directory.
    for (std::string_view target : {"/templates/Neon/style.css", "/templates/neon/Style.css", "/templates/neon/app.js",
                                    "/templates/_shared/style.css", "/templates/neon/..%2Faurora%2Fstyle.css",
                                    "/templates/neon/..%2F_shared%2Fapp.js"}) {
        const auto refused = get(port_, target);
        EXPECT_EQ(refused.status, 404u) << target;
        EXPECT_EQ(refused.body, "not found") << target;
        EXPECT_EQ(refused.head.find("Content-Type"), std::string::npos);
    }
    // The empty body tells these apart from the refusals above: no route takes a path with too few
    // or too many segments, so there is not even a "not found" text.
    for (std::string_view target : {"/templates/neon", "/templates/neon/", "/templates/neon/a/b", "/index.html"}) {
        const auto unrouted = get(port_, target);
        EXPECT_EQ(unrouted.status, 404u) << target;
        EXPECT_EQ(unrouted.body, "") << target;
    }
}

TEST_F(Routes, AnswersTheStateAndRefusesOtherMethods) {
    // Before the first publish the server answers with a default state, not with an error.
    EXPECT_EQ(get(port_, "/api/state").body, state_text(OverlayState{}));
    OverlayState state;
    state.entries.push_back({0, "<b>bold</b>", "a", EntryState::next, 0});
    state.total = 1;
    server_.publish(state);
    const auto answer = get(port_, "/api/state");
    EXPECT_NE(answer.head.find("Content-Type: application/json; charset=utf-8"), std::string::npos);
    // Compared with the server's snapshot and not with the local state, because publishing may
    // change what it is given, such as the theme.
    EXPECT_EQ(answer.body, state_text(server_.snapshot()));
    // HEAD must announce the length that GET would send while sending no body.
    const auto head = get(port_, "/api/state", "HEAD");
    EXPECT_EQ(head.body, "");
    EXPECT_NE(head.head.find("Content-Length: " + std::to_string(answer.body.size())), std::string::npos);
    const auto post = get(port_, "/api/state", "POST");
    EXPECT_EQ(post.status, 405u);
    EXPECT_NE(post.head.find("Allow: GET, HEAD"), std::string::npos);
    // An ordinary GET without the upgrade fields is a bad request on the socket route.
    EXPECT_EQ(get(port_, "/ws").status, 400u);
}

/// The status of the answer to `head` (a request line and fields, without the blank line).
unsigned status_of(std::uint16_t port, const std::string& head) {
    // A raw connection sends the head exactly as the test wrote it, so a Host field can be wrong
    // or absent.
    auto connection = client::RawConnection::open(port);
    EXPECT_TRUE(connection) << connection.error().message;
    // The head must already end its last field with a line break; the one added here makes the
    // blank line that closes the request.
    if (!connection || !connection->send(head + "\r\n")) return 0;
    // Reading stops at the end of the answer's head, since a connection upgraded with 101 stays
    // open and would never reach an end.
    const auto raw = connection->read_until("\r\n\r\n", std::chrono::milliseconds{3000});
    EXPECT_TRUE(raw) << raw.error().message;
    // "HTTP/1.1 200" has 12 characters, so anything shorter holds no full status. The 0 returned
    // equals none of the expected statuses and fails the caller's check.
    if (!raw || raw->size() < 12) return 0;
    return static_cast<unsigned>(std::stoul(raw->substr(9, 3)));
}

TEST_F(Routes, AnswersOnlyRequestsThatNameThisServer) {
    const std::string port = std::to_string(port_);
    struct Case {
        std::string host_field;
        unsigned status;
    };
    // The Host field has to give a loopback name together with the server's own port. Letter case
    // does not matter in the field name or the host, but a missing port, another port or no field
    // at all is refused.
    for (const auto& [host_field, status] : {
             Case{"Host: 127.0.0.1:" + port, 200},
             Case{"Host: localhost:" + port, 200},
             Case{"host: LOCALHOST:" + port, 200},
             Case{"Host: evil.test:" + port, 403},
             Case{"Host: 127.0.0.1", 403},
             Case{"Host: 127.0.0.1:1", 403},
             Case{"", 403},
         }) {
        // The check has to hold for pages, state and files alike, so each case is tried on every
        // kind of route.
        for (std::string_view target : {"/", "/api/state", "/templates/neon/style.css", "/templates/_shared/app.js"}) {
            // With no host field its line break is left out too; otherwise an empty line would end
            // the head early and the request would be a different one.
            const std::string head = "GET " + std::string(target) + " HTTP/1.1\r\n" + host_field +
                                     (host_field.empty() ? "" : "\r\n") + "Connection: close\r\n";
            EXPECT_EQ(status_of(port_, head), status) << host_field << ' ' << target;
        }
    }
}

TEST_F(Routes, OpensSocketsOnlyForBrowserSourcesAndTheProgramsOwnPage) {
    const std::string port = std::to_string(port_);
    struct Case {
        std::string host, origin_field;
        unsigned status;
    };
    for (const auto& [host, origin_field, status] : {
             Case{"127.0.0.1:" + port, "", 101},
             Case{"127.0.0.1:" + port, "Origin: http://127.0.0.1:" + port, 101},
             Case{"localhost:" + port, "Origin: http://localhost:" + port, 101},
             Case{"127.0.0.1:" + port, "Origin: http://[::1]:" + port, 101},
             Case{"127.0.0.1:" + port, "Origin: vantor://app", 101},
             Case{"127.0.0.1:" + port, "Origin: null", 403},
             Case{"127.0.0.1:" + port, "Origin: http://127.0.0.1:8080", 403},
             Case{"127.0.0.1:" + port, "Origin: http://localhost", 403},
             Case{"127.0.0.1:" + port, "Origin: http://[::1]:3000", 403},
             Case{"127.0.0.1:" + port, "Origin: https://evil.test", 403},
             Case{"127.0.0.1:" + port, "Origin: http://127.0.0.1.evil.test", 403},
             Case{"127.0.0.1:" + port, "Origin: vantor://app.evil.test", 403},
             Case{"evil.test:" + port, "", 403},
         }) {
        const std::string head = "GET /ws HTTP/1.1\r\nHost: " + host +
                                 "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                 "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n" +
                                 origin_field + (origin_field.empty() ? "" : "\r\n");
        EXPECT_EQ(status_of(port_, head), status) << host << ' ' << origin_field;
    }
}

TEST_F(Routes, BuildsTheOverlayAddress) {
    const std::string base = "http://127.0.0.1:" + std::to_string(port_) + "/?template=";
    EXPECT_EQ(build_overlay_url(server_, "mini"), base + "mini");
    EXPECT_EQ(build_overlay_url(server_, "Mini"), base + "simple-white-a");
    // Unknown states are dropped from the hide list, while the order and the repeated "played"
    // stay as given.
    EXPECT_EQ(build_overlay_url(server_, "neon", {"upcoming", "played", "bogus", "played"}),
              base + "neon&hide=upcoming,played,played");
    // State names are case-sensitive. When none is left, the hide parameter is omitted altogether.
    EXPECT_EQ(build_overlay_url(server_, "neon", {"Played"}), base + "neon");
    server_.shutdown();
    // A stopped server has no port to put in an address, so there is no result.
    EXPECT_EQ(build_overlay_url(server_, "mini"), std::nullopt);
    // Emptying the caller's list must not affect what later calls return.
    auto names = template_names();
    names.clear();
    EXPECT_EQ(template_names().size(), 13u);
}

}  // namespace
}  // namespace vantor::setlist_overlay_server
