#include "vantor/audio-engine/youtube/yt_bridge.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include "vantor/base/log.hpp"
#include "vantor/http/loopback_client.hpp"

using namespace vantor;
using namespace vantor::audio_engine;
using vantor::http::client::WebSocketClient;

namespace {

constexpr std::string_view kOrigin = "https://video.test";

struct BridgeRig {
    BridgeRig() : feed(std::make_shared<YtFeed>()), stats(std::make_shared<AudioSessionStats>()), bridge(feed, stats) {
        port = bridge.start(48'000, std::string(kOrigin)).value();
    }
    std::size_t fill() {
        return feed->slot.with([](YtRingSlot& s) { return s.ring ? s.ring.readable() : 0; }).value();
    }
    /// Waits until the ring holds at least `samples` or 2 s pass; returns the fill.
    std::size_t fill_reaching(std::size_t samples) {
        for (int i = 0; i < 200 && fill() < samples; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return fill();
    }
    /// Waits until the bridge reports `want` or 2 s pass; returns what it reports.
    YtPlayerState state_reaching(const YtPlayerState& want) {
        for (int i = 0; i < 200 && bridge.player_state() != want; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return bridge.player_state();
    }
    Result<WebSocketClient> player(std::string_view origin = kOrigin) {
        return WebSocketClient::connect(port, "/audio?token=" + bridge.token(), origin);
    }

    SharedYtFeed feed;
    std::shared_ptr<AudioSessionStats> stats;
    YtAudioBridge bridge;
    std::uint16_t port = 0;
};

std::string frames_of(std::size_t frames, float value = 0.25f) {
    std::vector<float> x(2 * frames, value);
    return {reinterpret_cast<const char*>(x.data()), x.size() * sizeof(float)};
}

}  // namespace

TEST(YtBridgeTest, AdmitsOnlyTheConnectionThatPresentsTheToken) {
    BridgeRig rig;
    EXPECT_TRUE(rig.feed->running);
    EXPECT_EQ(rig.bridge.token().size(), 32u);
    for (const std::string& target :
         std::vector<std::string>{"/audio", "/audio?token=", "/audio?token=" + std::string(32, '0'), "/other"}) {
        EXPECT_FALSE(WebSocketClient::connect(rig.port, target, kOrigin)) << target;
    }
    auto player = rig.player();
    ASSERT_TRUE(player);
    ASSERT_TRUE(player->send_binary(frames_of(2'000)));
    EXPECT_EQ(rig.fill_reaching(4'000), 4'000u);
    EXPECT_EQ(rig.bridge.start(48'000, std::string(kOrigin)).value(), rig.port);  // running: the same port
}

TEST(YtBridgeTest, ConnectionsThatNeverShowTheTokenCannotKeepThePlayerOut) {
    BridgeRig rig;
    std::vector<http::client::RawConnection> held;
    held.reserve(256);
    for (int i = 0; i < 256; ++i) held.push_back(std::move(http::client::RawConnection::open(rig.port).value()));
    auto player = rig.player();
    ASSERT_TRUE(player) << player.error().message;
    ASSERT_TRUE(player->send_binary(frames_of(2'000)));
    EXPECT_EQ(rig.fill_reaching(4'000), 4'000u);
    // Those that have not proved themselves are closed at the deadline, the player stays.
    const auto opened = std::chrono::steady_clock::now();
    EXPECT_TRUE(held.back().closed_by_server(std::chrono::seconds(5)));
    EXPECT_LT(std::chrono::steady_clock::now() - opened, std::chrono::seconds(3));
    ASSERT_TRUE(player->send_binary(frames_of(1'000)));
    EXPECT_EQ(rig.fill_reaching(6'000), 6'000u);
}

// The token reaches whatever page the player window shows; only the video service's pages may
// use it. A client that keeps knocking is reported once a second, not once a knock.
TEST(YtBridgeTest, AdmitsOnlyPagesOfTheVideoServiceAndReportsRefusalsOnceASecond) {
    log::install_stderr("warn", log::Style::never);
    BridgeRig rig;
    ::testing::internal::CaptureStderr();
    for (std::string_view origin : {"", "https://elsewhere.test", "http://video.test", "https://video.test.elsewhere",
                                    "https://video.test:8443", "null"}) {
        EXPECT_FALSE(rig.player(origin)) << origin;
    }
    const std::string refusals = ::testing::internal::GetCapturedStderr();
    std::size_t lines = 0;
    constexpr std::string_view kRefused = "YT audio bridge: refused";
    for (auto at = refusals.find(kRefused); at != std::string::npos; at = refusals.find(kRefused, at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, 1u) << refusals;
    EXPECT_NE(refusals.find("another origin"), std::string::npos) << refusals;
    EXPECT_EQ(refusals.find(rig.bridge.token()), std::string::npos);
    EXPECT_TRUE(rig.player());

    // Without a configured video service nobody is admitted.
    auto feed = std::make_shared<YtFeed>();
    YtAudioBridge closed(feed, std::make_shared<AudioSessionStats>());
    const std::uint16_t port = closed.start(48'000, "").value();
    EXPECT_FALSE(WebSocketClient::connect(port, "/audio?token=" + closed.token()));
    EXPECT_FALSE(WebSocketClient::connect(port, "/audio?token=" + closed.token(), kOrigin));
}

// The player's rate reaches the ring at the pipeline's: a second of 44.1 kHz makes a second of
// 48 kHz, give or take the resampler's held chunk.
TEST(YtBridgeTest, TheRateHandshakeResamplesToThePipelineRate) {
    for (std::uint32_t rate : {44'100u, 96'000u}) {
        BridgeRig rig;
        auto player = rig.player();
        ASSERT_TRUE(player);
        ASSERT_TRUE(player->send(fmt::format(R"({{"type":"rate","rate":{}}})", rate)));
        std::uint32_t sent = 0;
        for (; sent < rate; sent += 4'000) ASSERT_TRUE(player->send_binary(frames_of(4'000)));
        const double want = 48'000.0 * sent / rate, held = 48'000.0 * 256 / rate + 2;
        std::size_t frames = rig.fill_reaching(2 * static_cast<std::size_t>(want - held)) / 2;
        EXPECT_NEAR(static_cast<double>(frames), want, held) << rate;
    }
}

// The streams restart at 44.1 kHz while the player plays at 48 kHz: its next second fills the
// ring with a second at the new rate.
TEST(YtBridgeTest, ARunningBridgeFollowsTheStreamsToANewRate) {
    BridgeRig rig;
    auto player = rig.player();
    ASSERT_TRUE(player);
    ASSERT_TRUE(player->send(R"({"type":"rate","rate":48000})"));
    ASSERT_TRUE(player->send_binary(frames_of(4'000)));
    ASSERT_EQ(rig.fill_reaching(8'000), 8'000u);
    rig.bridge.set_pipeline_rate(44'100);
    for (std::uint32_t sent = 0; sent < 48'000; sent += 4'000) ASSERT_TRUE(player->send_binary(frames_of(4'000)));
    const double want = 4'000 + 44'100, held = 44'100.0 * 256 / 48'000 + 2;
    std::size_t frames = rig.fill_reaching(2 * static_cast<std::size_t>(want - held)) / 2;
    EXPECT_NEAR(static_cast<double>(frames), want, held);
}

TEST(YtBridgeTest, ReportsThePlayerStateAndForgetsItOnStop) {
    BridgeRig rig;
    auto player = rig.player();
    ASSERT_TRUE(player);
    ASSERT_TRUE(player->send(
        R"({"type":"state","state":"playing","currentTime":12.5,"duration":200,"adShowing":false,"loggedIn":false})"));
    YtPlayerState want{"playing", 12.5, 200, false, false};
    EXPECT_EQ(rig.state_reaching(want), want);

    rig.bridge.stop();
    EXPECT_FALSE(rig.feed->running);
    EXPECT_EQ(rig.bridge.port(), 0u);
    EXPECT_EQ(rig.bridge.player_state(), YtPlayerState::stopped());
    EXPECT_EQ(rig.fill(), 0u);
}

// Nothing that a page can send harms the bridge: every bad message is dropped whole and the next
// good one plays.
TEST(YtBridgeTest, MalformedOversizedAndNonFiniteMessagesAreDroppedWhole) {
    BridgeRig rig;
    auto player = rig.player();
    ASSERT_TRUE(player);
    std::string nan = frames_of(100);
    const float bad = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    std::memcpy(nan.data() + 40, &bad, 4);
    std::string infinite = frames_of(100);
    std::memcpy(infinite.data() + 4, &inf, 4);
    for (const std::string& text : {std::string("{"), std::string("[1,2]"), std::string(R"({"type":"rate","rate":-5})"),
                                    std::string(R"({"type":"rate","rate":1e300})"), std::string(R"({"type":7})")}) {
        ASSERT_TRUE(player->send(text));
    }
    // Finite but huge samples would overflow to infinity in the converters.
    for (const std::string& bytes : {nan, infinite, frames_of(100, -3.0e38f), frames_of(100, 1'001.0f),
                                     frames_of(100).substr(0, 796), frames_of(100).substr(0, 3)}) {
        ASSERT_TRUE(player->send_binary(bytes));
    }
    ASSERT_TRUE(player->send(R"({"type":"state","state":"playing","adShowing":true})"));
    ASSERT_TRUE(player->send_binary(frames_of(100)));  // during an advertisement
    ASSERT_TRUE(player->send(R"({"type":"state","state":"playing","adShowing":false})"));
    ASSERT_TRUE(player->send_binary(frames_of(10)));
    EXPECT_EQ(rig.fill_reaching(20), 20u);
    // A connection's messages are taken in turn: once a state sent after them shows, none of
    // them is still on its way.
    ASSERT_TRUE(player->send(R"({"type":"state","state":"playing","currentTime":1})"));
    const YtPlayerState last{"playing", 1, 0, false, std::nullopt};
    ASSERT_EQ(rig.state_reaching(last), last);
    EXPECT_EQ(rig.fill(), 20u);

    // A message above 64 KiB ends its connection unread; the bridge serves the next one. The
    // bridge sends the player nothing, so a read ends only with the connection.
    (void)player->send_binary(frames_of(8'193));
    auto answer = player->read(std::chrono::seconds(10));
    ASSERT_FALSE(answer) << *answer;
    EXPECT_NE(answer.error().message, "no message in time") << "the connection stays open";
    EXPECT_EQ(rig.fill(), 20u);
    auto again = rig.player();
    ASSERT_TRUE(again);
    ASSERT_TRUE(again->send_binary(frames_of(8'192)));
    EXPECT_EQ(rig.fill_reaching(20 + 16'384), 20u + 16'384u);
}

TEST(YtBridgeTest, CapturesMonoAt22050AndKeepsItAcrossAStop) {
    BridgeRig rig;
    auto player = rig.player();
    ASSERT_TRUE(player);
    rig.bridge.capture_start();
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(player->send_binary(frames_of(4'000)));
    rig.fill_reaching(2 * 48'000);
    rig.bridge.stop();
    CaptureStatus status = rig.bridge.capture_status();
    EXPECT_TRUE(status.capturing);
    EXPECT_NEAR(status.seconds, 1.0f, 0.02f);
    auto samples = rig.bridge.capture_finish();
    ASSERT_FALSE(samples.empty());
    EXPECT_NEAR(samples[samples.size() / 2], 0.25f, 1e-4f);
    EXPECT_FALSE(rig.bridge.capture_status().capturing);
    EXPECT_EQ(rig.bridge.capture_status().seconds, 0.0f);
}
