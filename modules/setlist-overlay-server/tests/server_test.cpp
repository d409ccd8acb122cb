/*
 * Runs the overlay server inside the test process and talks to it through WebSocket pages and raw
 * connections. The tests cover starting and stopping, the order in which pages receive states, and
 * how the server holds up against slow, silent or too many connections. A page is sent the current
 * state as soon as it connects, so tests read that message first and only then compare what a
 * later publish or theme change sends. Both ends of every connection use descriptors of this one
 * process, which matters wherever descriptors are counted or taken away.
 */
#include "vantor/setlist-overlay-server/server.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <vector>

#include "vantor/http/listener.hpp"
#include "vantor/http/loopback_client.hpp"

namespace vantor::setlist_overlay_server {
namespace {

using namespace std::chrono_literals;
namespace client = http::client;

// Builds a state with one current row. The type is deliberately not "state", so a test can see
// that pages receive "state" whatever the publisher filled in.
OverlayState titled(std::string title) {
    OverlayState state;
    state.type = "anything";
    state.entries.push_back({0, std::move(title), "artist", EntryState::current, 2});
    state.total = 1;
    return state;
}

// A failed read is recorded and gives an empty value, so the test goes on to its other checks.
// Text that is not JSON makes value() throw instead.
json::Value parsed(const Result<std::string>& text) {
    EXPECT_TRUE(text) << text.error().message;
    return text ? json::parse(*text).value() : json::Value{};
}

// Missing entries or a missing title are recorded as a failure and give an empty string; an empty
// entries array makes at(0) throw.
std::string first_title(const json::Value& state) {
    const json::Value* entries = state.find("entries");
    const json::Value* title = entries != nullptr ? entries->as_array().at(0).find("title") : nullptr;
    EXPECT_NE(title, nullptr) << json::write(state);
    return title != nullptr ? title->as_string() : std::string();
}

TEST(OverlayServer, LaunchesOnceAndStopsCleanly) {
    OverlayServer server;
    EXPECT_FALSE(server.port());
    const auto port = server.launch(std::nullopt);
    ASSERT_TRUE(port) << port.error().message;
    EXPECT_TRUE(server.is_running());
    EXPECT_EQ(server.launch(1), port);  // running: the preferred port is ignored
    server.shutdown();
    EXPECT_FALSE(server.is_running());
    EXPECT_FALSE(server.port());
    // Stopping a server that is already stopped must do nothing.
    server.shutdown();
    // The same port again at once, although closed connections may linger.
    EXPECT_EQ(server.launch(*port), port);
}

TEST(OverlayServer, HeldSocketsAndSilentConnectionsCannotLockABrowserSourceOut) {
    OverlayServer server;
    const auto port = server.launch(std::nullopt).value();
    server.publish(titled("on stage"));
    // Every slot taken by a socket with no Origin that listens and never reads.
    std::vector<client::RawConnection> held;
    // As many sockets as the server's cap of 256, which the flood test below checks as well.
    for (int i = 0; i < 256; ++i) {
        auto connection = client::RawConnection::open(port).value();
        ASSERT_TRUE(
            connection.send(fmt::format("GET /ws HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nUpgrade: websocket\r\n"
                                        "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                                        "Sec-WebSocket-Version: 13\r\n\r\n",
                                        port)));
        // Waiting for the 101 makes sure that each connection really became a socket before the
        // next one is opened.
        ASSERT_NE(connection.read_until("\r\n\r\n", 2s).value_or("").find(" 101 "), std::string::npos) << i;
        // Kept in the vector so that all of them are open at once when the requests below arrive.
        held.push_back(std::move(connection));
    }
    // With every slot taken, a plain request and then a new page must still be served, so the
    // server has to make room for them.
    const auto state = client::exchange(port, fmt::format("GET /api/state HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n"
                                                          "Connection: close\r\n\r\n",
                                                          port));
    ASSERT_TRUE(state) << state.error().message;
    EXPECT_NE(state->find("on stage"), std::string::npos) << *state;
    auto page = client::WebSocketClient::connect(port);
    ASSERT_TRUE(page) << page.error().message;
    EXPECT_EQ(first_title(parsed(page->read())), "on stage");

    // A connection that sends no request is closed at the deadline, not held.
    auto silent = client::RawConnection::open(port).value();
    const auto opened = std::chrono::steady_clock::now();
    // The wait allows 5 seconds but the check below only 3, so a late close is told apart from
    // none at all.
    EXPECT_TRUE(silent.closed_by_server(5s));
    EXPECT_LT(std::chrono::steady_clock::now() - opened, 3s);
}

TEST(OverlayServer, ABusyPreferredPortGivesWayToAnotherOne) {
    // The listener lives until the end of the test and so holds its port throughout the launch.
    auto taken = http::Listener::bind_loopback(0);
    ASSERT_TRUE(taken) << taken.error().message;
    OverlayServer server;
    const auto port = server.launch(taken->port());
    ASSERT_TRUE(port);
    EXPECT_NE(*port, taken->port());
}

TEST(OverlayServer, AStartThatFailsForWantOfDescriptorsLeavesItStopped) {
    if (!client::DescriptorsTaken::kMeaningful) GTEST_SKIP() << "a sanitised build cannot run out of descriptors";
    // Every descriptor taken but one: the listener gets it, the server's own then fail.
    client::DescriptorsTaken taken(1);
    ASSERT_TRUE(taken.taken());
    OverlayServer server;
    const auto port = server.launch(std::nullopt);
    // Given back before the checks, because the second launch needs descriptors and a failing
    // ASSERT would leave the test here.
    taken.give_back();
    ASSERT_FALSE(port);
    EXPECT_FALSE(server.is_running());
    EXPECT_FALSE(server.port());
    // A second launch on the same object succeeds only if the failed one left nothing half started
    // behind.
    EXPECT_TRUE(server.launch(std::nullopt)) << "and it starts once descriptors are free again";
}

TEST(OverlayServer, PagesGetTheLastStateThenEveryPublishInOrder) {
    OverlayServer server;
    // Published while nothing is running: the server has to keep the state and hand it to pages
    // that connect later.
    server.publish(titled("before start"));
    const auto port = server.launch(std::nullopt).value();
    auto first = client::WebSocketClient::connect(port).value();
    auto second = client::WebSocketClient::connect(port).value();
    // Reading the first state on both pages also makes sure that both are connected before the
    // next publish; a page joining later could miss "one".
    for (auto* page : {&first, &second}) {
        const auto state = parsed(page->read());
        ASSERT_NE(state.find("type"), nullptr);
        EXPECT_EQ(state.find("type")->as_string(), "state");
        EXPECT_EQ(first_title(state), "before start");
    }
    for (const char* title : {"one", "two", "three"}) server.publish(titled(title));
    for (const char* title : {"one", "two", "three"}) {
        const auto a = first.read(), b = second.read();
        ASSERT_TRUE(a && b);
        // Both pages must receive identical text, not just the same title.
        EXPECT_EQ(*a, *b);
        EXPECT_EQ(first_title(json::parse(*a).value()), title);
    }
    // A page that talks gets no answer and stays connected.
    ASSERT_TRUE(first.send("hello"));
    // Nothing may arrive within 150 ms; the next message read is then "four", which shows that the
    // page's own text neither caused an answer nor ended the connection.
    EXPECT_FALSE(first.read(150ms));
    server.publish(titled("four"));
    EXPECT_EQ(first_title(parsed(first.read())), "four");
}

TEST(OverlayServer, APageThatDoesNotReadNeitherStopsPublishingNorTheStop) {
    OverlayServer server;
    const auto port = server.launch(std::nullopt).value();
    auto stalled = client::WebSocketClient::connect(port).value();
    // 500 states with a title of 20,000 characters come to at least 10 MB, meant to be far more
    // than the socket buffers take while the page is not reading.
    OverlayState big = titled(std::string(20000, 'x'));
    const auto before = std::chrono::steady_clock::now();
    for (int i = 0; i < 500; ++i) server.publish(big);
    // A publish that waited on the page would wait for ever; the bound leaves room for a slow, loaded machine.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 10s);
    // It catches up with what the ring still holds, the newest last, and stays connected.
    server.publish(titled("newest"));
    std::string last;
    int received = 0;
    // At most 502 messages can arrive: the first state, the 500 big ones and the newest. The loop
    // therefore ends when a read runs out of time and not at its own limit of 600.
    for (; received < 600; ++received) {
        auto text = stalled.read(500ms);
        if (!text) break;
        last = *text;
    }
    EXPECT_LT(received, 500);  // what the sockets' buffers held, then the ring: the rest was skipped
    ASSERT_FALSE(last.empty());
    // A state titled "newest" is well below 1000 bytes. A longer text is replaced by a short
    // label, so a failure does not print 20,000 characters.
    EXPECT_EQ(last.size() < 1000 ? first_title(json::parse(last).value()) : "a big one", "newest");
    auto another = client::WebSocketClient::connect(port).value();
    // Takes the state sent on connecting; otherwise the last read of the test would find it and
    // succeed.
    ASSERT_TRUE(another.read());
    const auto stop_started = std::chrono::steady_clock::now();
    server.shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - stop_started, 5s);
    EXPECT_FALSE(another.read(1s));  // the stop closed the page's connection
}

// Counts the entries Linux lists for this process. The descriptor that reads the directory may be
// counted too, but it is there in every call and cancels out in a difference.
std::ptrdiff_t open_descriptors() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator{});
}

TEST(OverlayServer, AFloodOfConnectionsLeavesTheOpenPageServedAndDescriptorsToSpare) {
    OverlayServer server;
    const auto port = server.launch(std::nullopt).value();
    auto page = client::WebSocketClient::connect(port).value();
    ASSERT_TRUE(page.read());
    // Taken after the page has its first state, so both ends of its connection are already in the
    // count.
    const auto before = open_descriptors();
    constexpr std::ptrdiff_t kFlood = 400;
    std::vector<client::RawConnection> flood;
    for (std::ptrdiff_t i = 0; i < kFlood; ++i) flood.push_back(std::move(client::RawConnection::open(port).value()));
    EXPECT_TRUE(flood.front().closed_by_server(2s)) << "the oldest that asked nothing made room";
    // The 400 client ends belong to this process too and are subtracted, which leaves the server's
    // ends: from 20 before to 676 after gives 256.
    EXPECT_LE(open_descriptors() - before - kFlood, 256) << "the server holds no more than its cap";
    server.publish(titled("after the flood"));
    EXPECT_EQ(first_title(parsed(page.read())), "after the flood");
}

TEST(OverlayServer, ThemesAreLimitedStampedAndRepublished) {
    OverlayServer server;
    const auto port = server.launch(std::nullopt).value();
    server.publish(titled("song"));
    auto page = client::WebSocketClient::connect(port).value();
    (void)page.read();
    OverlayTheme theme;
    // Below the lower limit of 50, so both the pushed state and the stored theme must show 50.
    theme.scale = 10;
    theme.accent = "#123456";
    // No publish follows: setting a theme must itself send the last state again, with the new
    // theme in it.
    server.set_theme(theme);
    const auto pushed = parsed(page.read());
    EXPECT_EQ(first_title(pushed), "song");
    ASSERT_NE(pushed.find("theme"), nullptr);
    ASSERT_NE(pushed.find("theme")->find("scale"), nullptr);
    EXPECT_EQ(pushed.find("theme")->find("scale")->as_double(), 50);
    EXPECT_EQ(server.theme().scale, 50);
    EXPECT_EQ(server.snapshot().theme.accent, "#123456");
    server.publish(titled("next"));  // publishing stamps the current theme on whatever it is given
    const auto republished = parsed(page.read());
    ASSERT_NE(republished.find("theme"), nullptr);
    ASSERT_NE(republished.find("theme")->find("accent"), nullptr);
    EXPECT_EQ(republished.find("theme")->find("accent")->as_string(), "#123456");
}

}  // namespace
}  // namespace vantor::setlist_overlay_server
