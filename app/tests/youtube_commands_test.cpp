// The YouTube player's commands through the dispatcher.

#include <chrono>
#include <thread>

#include "dispatcher_fixture.hpp"
#include "temporary_home.hpp"
#include "vantor/app/settings.hpp"
#include "vantor/http/loopback_client.hpp"

namespace vantor::app {
namespace {

class YoutubeCommands : public testing::TemporaryHome {
protected:
    testing::DispatcherFixture core{commands::all_handlers()};
    /// Where the watch pages come from, as the program is configured.
    const std::string video_origin = app::origin_of(app::youtube_url_from_environment());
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
    core.handle.addresses["yt-player"] = video_origin + "/watch?v=abcdefghijk";
    std::string started = core.call("yt_bridge_start");
    const auto port = static_cast<std::uint16_t>(std::stoi(started.substr(3)));
    EXPECT_EQ(core.call("yt_webview_eval", R"j({"js":"connect(\"__TOKEN__\")"})j"), "ok null");
    ASSERT_EQ(core.handle.scripts.size(), 1u);
    const std::string& script = core.handle.scripts[0];
    ASSERT_TRUE(script.starts_with("yt-player connect(\"")) << script;
    const std::string token = script.substr(19, 32);
    EXPECT_EQ(script, "yt-player connect(\"" + token + "\")");
    EXPECT_EQ(started.find(token), std::string::npos);
    EXPECT_TRUE(http::client::WebSocketClient::connect(port, "/audio?token=" + token, video_origin));
}

// The player window follows its page's links and redirects: a page of another site gets neither
// the token nor the script that carries it, however its address resembles the video service's.
TEST_F(YoutubeCommands, APageOfAnotherSiteGetsNoToken) {
    ASSERT_FALSE(video_origin.empty());
    core.handle.windows = {"main", "yt-player"};
    ASSERT_TRUE(core.call("yt_bridge_start").starts_with("ok "));
    const std::string host = video_origin.substr(video_origin.find("://") + 3);
    const std::string other_scheme = video_origin.starts_with("https:") ? "http://" : "https://";
    for (const std::string& address : std::vector<std::string>{
             "", "about:blank", "https://elsewhere.test/watch?v=abcdefghijk", other_scheme + host + "/watch",
             video_origin + ".elsewhere.test/watch", video_origin + ":8443/watch", video_origin + "@elsewhere.test/",
             "https://elsewhere.test/?next=" + video_origin}) {
        core.handle.addresses["yt-player"] = address;
        EXPECT_EQ(core.call("yt_webview_eval", R"j({"js":"connect(\"__TOKEN__\")"})j"),
                  "err yt-player shows a page of another site: the script is not run")
            << address;
        // Scripts without the token still run there (they keep the video muted, for one).
        EXPECT_EQ(core.call("yt_webview_eval", R"({"js":"1"})"), "ok null") << address;
    }
    for (const std::string& script : core.handle.scripts) EXPECT_EQ(script, "yt-player 1");

    core.handle.addresses["yt-player"] = video_origin + "/watch?v=abcdefghijk";
    EXPECT_EQ(core.call("yt_webview_eval", R"j({"js":"check(\"__ORIGIN__\",\"__TOKEN__\")"})j"), "ok null");
    EXPECT_TRUE(core.handle.scripts.back().starts_with("yt-player check(\"" + video_origin + "\",\""))
        << core.handle.scripts.back();
}

// The meter poll carries what the player page reports while the bridge runs, and null otherwise.
TEST_F(YoutubeCommands, ThePollCarriesThePlayersStateWhileTheBridgeRuns) {
    auto handles = core.states.audio().with([](AppAudioState& p) { return audio_engine::commands::poll_handles(p); });
    ASSERT_TRUE(handles) << handles.error().message;
    core.states.register_poll(std::make_unique<Guarded<AppPollState>>(AppPollState{*handles}));
    auto yt_of = [&] {
        std::string poll = core.call("poll_all");
        return poll.substr(poll.find(R"("yt":)"));
    };
    EXPECT_EQ(yt_of(), R"("yt":null})");
    const auto port = static_cast<std::uint16_t>(std::stoi(core.call("yt_bridge_start").substr(3)));
    const std::string token =
        handles->yt_bridge->with([](audio_engine::YtAudioBridge& b) { return b.token(); }).value();
    auto page = http::client::WebSocketClient::connect(port, "/audio?token=" + token, video_origin);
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
