// The YouTube player's commands through the dispatcher.

#include <chrono>
#include <thread>

#include "dispatcher_fixture.hpp"
#include "temporary_home.hpp"
#include "vantor/http/loopback_client.hpp"

namespace vantor::app {
namespace {

class YoutubeCommands : public testing::TemporaryHome {
protected:
    testing::DispatcherFixture core{commands::all_handlers()};
};

TEST_F(YoutubeCommands, TheBridgeStartsOnceAnswersItsPortAndStops) {
    EXPECT_EQ(core.call("yt_bridge_port"), "ok 0");
    EXPECT_EQ(core.call("yt_bridge_state"),
              R"(ok {"state":"stopped","current_time":0.0,"duration":0.0,"ad_showing":false,"logged_in":null})");
    std::string started = core.call("yt_bridge_start");
    ASSERT_TRUE(started.starts_with("ok ")) << started;
    const int port = std::stoi(started.substr(3));
    EXPECT_GT(port, 0);
    EXPECT_EQ(core.call("yt_bridge_start"), started);
    EXPECT_EQ(core.call("yt_bridge_port"), started);
    // The port alone admits nobody.
    EXPECT_FALSE(http::client::WebSocketClient::connect(static_cast<std::uint16_t>(port), "/audio"));
    EXPECT_EQ(core.call("yt_bridge_stop"), "ok null");
    EXPECT_EQ(core.call("yt_bridge_stop"), "ok null");
    EXPECT_EQ(core.call("yt_bridge_port"), "ok 0");
}

// The token reaches the player window's script and no answer of any command.
TEST_F(YoutubeCommands, ScriptsRunInThePlayerWindowWithTheBridgesToken) {
    EXPECT_EQ(core.call("yt_webview_eval", R"({"js":"1"})"), "err yt-player window not found");
    core.handle.windows = {"main", "yt-player"};
    std::string started = core.call("yt_bridge_start");
    const auto port = static_cast<std::uint16_t>(std::stoi(started.substr(3)));
    EXPECT_EQ(core.call("yt_webview_eval", R"j({"js":"connect(\"__TOKEN__\")"})j"), "ok null");
    ASSERT_EQ(core.handle.scripts.size(), 1u);
    const std::string& script = core.handle.scripts[0];
    ASSERT_TRUE(script.starts_with("yt-player connect(\"")) << script;
    const std::string token = script.substr(19, 32);
    EXPECT_EQ(script, "yt-player connect(\"" + token + "\")");
    EXPECT_EQ(started.find(token), std::string::npos);
    EXPECT_TRUE(http::client::WebSocketClient::connect(port, "/audio?token=" + token));
}

// The meter poll carries what the player page reports while the bridge runs, and null otherwise.
TEST_F(YoutubeCommands, ThePollCarriesThePlayersStateWhileTheBridgeRuns) {
    auto handles = core.states.audio().with([](AppAudioState& p) { return audio::commands::poll_handles(p); });
    ASSERT_TRUE(handles) << handles.error().message;
    core.states.register_poll(std::make_unique<Guarded<AppPollState>>(AppPollState{*handles}));
    auto yt_of = [&] {
        std::string poll = core.call("poll_all");
        return poll.substr(poll.find(R"("yt":)"));
    };
    EXPECT_EQ(yt_of(), R"("yt":null})");
    const auto port = static_cast<std::uint16_t>(std::stoi(core.call("yt_bridge_start").substr(3)));
    const std::string token = handles->yt_bridge->with([](audio::YtAudioBridge& b) { return b.token(); }).value();
    auto page = http::client::WebSocketClient::connect(port, "/audio?token=" + token);
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->send(R"({"type":"state","state":"paused","currentTime":3.5,"duration":60,"adShowing":true})"));
    const std::string want =
        R"("yt":{"state":"paused","current_time":3.5,"duration":60.0,"ad_showing":true,"logged_in":null}})";
    for (int i = 0; i < 200 && yt_of() != want; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(yt_of(), want);
    EXPECT_EQ(core.call("yt_bridge_stop"), "ok null");
    EXPECT_EQ(yt_of(), R"("yt":null})");
}

}  // namespace
}  // namespace vantor::app
