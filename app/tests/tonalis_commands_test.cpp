#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>
#include <thread>

#include "audio_fixtures.hpp"
#include "dispatcher_fixture.hpp"
#include "synth.hpp"
#include "vantor/app/settings.hpp"
#include "vantor/http/loopback_client.hpp"
#include "vantor/tonalis-engine/analysis.hpp"

namespace vantor::app {
namespace {

namespace fs = std::filesystem;
namespace synth = tonalis_engine::synth;

constexpr std::string_view kTooShort = "err キャプチャされた音声が短すぎます (10秒以上再生してください)";

class TonalisCommands : public ::testing::Test {
protected:
    TonalisCommands() {
        auto handles =
            core.states.audio().with([](AppAudioState& p) { return audio_engine::commands::poll_handles(p); });
        yt = handles.value().yt_bridge;
        core.states.register_poll(std::make_unique<Guarded<AppPollState>>(AppPollState{*handles}));
    }

    /// The reply's record, or a failed expectation with the reply.
    static json::Value record(const std::string& reply) {
        EXPECT_TRUE(reply.starts_with("ok ")) << reply;
        if (!reply.starts_with("ok ")) return {};
        return json::parse(reply.substr(3)).value();
    }
    static std::vector<std::string> warnings(const json::Value& result) {
        std::vector<std::string> texts;
        const json::Value* listed = result.find("warnings");
        EXPECT_NE(listed, nullptr) << json::write(result);
        if (listed == nullptr) return texts;
        for (const auto& w : listed->as_array()) texts.push_back(w.as_string());
        return texts;
    }

    fs::path song(std::string name, int tonic, bool minor, double seconds,
                  vantor::testing::WavEncoding encoding = vantor::testing::WavEncoding::float32) {
        auto signal = synth::silence(seconds);
        synth::add_progression(signal, tonic, minor, 0, seconds);
        synth::add_hits(signal, 120, 0, seconds, 0.3f);
        fs::path path = dir.path() / name;
        vantor::testing::write_wav(path, signal, 1, synth::kRate, encoding);
        return path;
    }
    std::string analyze(const fs::path& path) {
        return core.call("tonalis_analyze_file", json::write(json::object({{"path", path.string()}})));
    }

    /// Starts the YouTube bridge and connects as the player's capture script, at the analysis
    /// rate, so that each frame sent becomes one captured sample.
    http::client::WebSocketClient player() {
        std::string started = core.call("yt_bridge_start");
        EXPECT_TRUE(started.starts_with("ok ")) << started;
        const auto port = static_cast<std::uint16_t>(std::stoi(started.substr(3)));
        const std::string token = yt->with([](audio_engine::YtAudioBridge& b) { return b.token(); }).value();
        const std::string origin = app::origin_of(app::youtube_url_from_environment());
        auto client = http::client::WebSocketClient::connect(port, "/audio?token=" + token, origin).value();
        EXPECT_TRUE(client.send(R"({"type":"rate","rate":22050})"));
        return client;
    }
    /// Sends a mono signal as stereo frames and waits until the capture holds `expected` seconds.
    void play(http::client::WebSocketClient& client, std::span<const float> mono, float expected) {
        constexpr std::size_t kFrames = 8'000;
        for (std::size_t at = 0; at < mono.size(); at += kFrames) {
            std::vector<float> stereo;
            for (float x : mono.subspan(at, std::min(kFrames, mono.size() - at))) stereo.insert(stereo.end(), {x, x});
            ASSERT_TRUE(client.send_binary({reinterpret_cast<const char*>(stereo.data()), stereo.size() * 4}));
        }
        const std::string want =
            fmt::format(R"(ok {{"capturing":true,"seconds":{}}})", json::write(json::Value(expected)));
        for (int i = 0; i < 300 && core.call("tonalis_capture_status") != want; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(core.call("tonalis_capture_status"), want);
    }

    vantor::testing::TempDir dir;
    testing::DispatcherFixture core{commands::all_handlers()};
    audio_engine::AudioPipeline::SharedYtBridge yt;
};

TEST_F(TonalisCommands, AFileIsAnalysedIntoTheStoredRecord) {
    json::Value result = record(analyze(song("a.wav", 9, true, 20)));
    for (const char* key : {"music_key", "source", "analyzed_at"}) ASSERT_NE(result.find(key), nullptr) << key;
    EXPECT_EQ(result.find("music_key")->as_string(), "A minor");
    EXPECT_EQ(result.find("source")->as_string(), "local_file");
    EXPECT_TRUE(
        std::regex_match(result.find("analyzed_at")->as_string(), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)")));
    std::vector<std::string> keys;
    for (const auto& [key, value] : result.as_object()) keys.push_back(key);
    EXPECT_TRUE(std::ranges::is_sorted(keys));
    EXPECT_TRUE(warnings(result).empty());
}

TEST_F(TonalisCommands, SilenceTextAndTruncatedFiles) {
    vantor::testing::write_wav(dir.path() / "quiet.wav", std::vector<float>(22050 * 12), 1, 22050);
    auto quiet = warnings(record(analyze(dir.path() / "quiet.wav")));
    EXPECT_NE(std::ranges::find(quiet, tonalis_engine::warning::kNoKey), quiet.end());
    EXPECT_NE(std::ranges::find(quiet, tonalis_engine::warning::kAllNoChord), quiet.end());

    std::ofstream(dir.path() / "lyrics.txt") << "only words\n";
    EXPECT_TRUE(analyze(dir.path() / "lyrics.txt").starts_with("err 非対応または壊れた音声ファイルです: "));
    EXPECT_TRUE(analyze(dir.path() / "missing.wav").starts_with("err ファイルを開けません: "));

    fs::path cut = song("cut.wav", 0, false, 20, vantor::testing::WavEncoding::pcm16);
    vantor::testing::truncate_file(cut, 44 + 2 * 22050 * 15 + 1);  // 15 s and a stray byte
    json::Value partial = record(analyze(cut));
    for (const char* key : {"duration_sec", "music_key"}) ASSERT_NE(partial.find(key), nullptr) << key;
    EXPECT_NEAR(partial.find("duration_sec")->as_double(), 15.0, 0.1);
    EXPECT_EQ(partial.find("music_key")->as_string(), "C major");
}

TEST_F(TonalisCommands, NonFiniteSamplesAreAnalysedAsSilenceWithAWarning) {
    fs::path damaged = song("damaged.wav", 2, false, 20);
    {
        // A NaN every second, written over the float samples after the 44-byte header.
        std::fstream file(damaged, std::ios::in | std::ios::out | std::ios::binary);
        const float nan = std::numeric_limits<float>::quiet_NaN();
        for (std::streamoff second = 1; second < 20; ++second) {
            file.seekp(44 + second * 22050 * 4);
            file.write(reinterpret_cast<const char*>(&nan), sizeof nan);
        }
    }
    json::Value result = record(analyze(damaged));
    EXPECT_EQ(result.find("music_key")->as_string(), "D major");
    EXPECT_EQ(warnings(result).back(), "音源に壊れたサンプルがあり、その部分は無音として解析しました");
}

TEST_F(TonalisCommands, ATwentyMinuteFileEndsItsWarningsWithTheCut) {
    vantor::testing::write_wav(dir.path() / "long.wav", 1, 8000, std::uint64_t{8000} * 1200,
                               [](std::uint64_t first, std::span<float> block) {
                                   for (std::size_t i = 0; i < block.size(); ++i)
                                       block[i] = ((first + i) / 40) % 2 == 0 ? 0.3f : -0.3f;
                               });
    json::Value result = record(analyze(dir.path() / "long.wav"));
    EXPECT_EQ(warnings(result).back(), "15分を超える音源のため先頭15分のみ解析しました");
    ASSERT_NE(result.find("duration_sec"), nullptr);
    EXPECT_NEAR(result.find("duration_sec")->as_double(), 900.0, 1.0);
}

TEST_F(TonalisCommands, TwoAnalysesRunAtOnceEachWithItsOwnResult) {
    fs::path d = song("d.wav", 2, false, 20), e = song("e.wav", 4, true, 20);
    auto first = core.send("tonalis_analyze_file", json::object({{"path", d.string()}}));
    auto second = core.send("tonalis_analyze_file", json::object({{"path", e.string()}}));
    const json::Value from_e = record(second.answer.get());
    const json::Value from_d = record(first.answer.get());
    ASSERT_NE(from_e.find("music_key"), nullptr);
    ASSERT_NE(from_d.find("music_key"), nullptr);
    EXPECT_EQ(from_e.find("music_key")->as_string(), "E minor");
    EXPECT_EQ(from_d.find("music_key")->as_string(), "D major");
}

TEST_F(TonalisCommands, CaptureStartsOnlyWhileThePlayerRuns) {
    EXPECT_EQ(core.call("tonalis_capture_start"),
              "err YouTube プレイヤーが起動していません。曲を再生してから解析を開始してください。");
    EXPECT_EQ(core.call("tonalis_capture_status"), R"(ok {"capturing":false,"seconds":0.0})");
    EXPECT_EQ(core.call("tonalis_capture_finish"), kTooShort);
    EXPECT_EQ(core.call("tonalis_capture_cancel"), "ok null");

    auto client = player();
    EXPECT_EQ(core.call("tonalis_capture_start"), "ok null");
    play(client, std::vector<float>(22050 * 3 / 2), 1.5f);
    EXPECT_EQ(core.call("tonalis_capture_cancel"), "ok null");
    EXPECT_EQ(core.call("tonalis_capture_status"), R"(ok {"capturing":false,"seconds":0.0})");
}

TEST_F(TonalisCommands, FinishNeedsTenSecondsAndAnalysesThem) {
    auto signal = synth::silence(10);
    synth::add_progression(signal, 7, false, 0, 10);
    ASSERT_EQ(signal.size(), 220'500u);
    auto client = player();

    ASSERT_EQ(core.call("tonalis_capture_start"), "ok null");
    play(client, std::span(signal).first(220'499), 220'499.0f / 22'050);
    EXPECT_EQ(core.call("tonalis_capture_finish"), kTooShort);
    EXPECT_EQ(core.call("tonalis_capture_finish"), kTooShort);  // the short capture is gone

    // The player closes before the capture is finished: stopping the bridge keeps it.
    ASSERT_EQ(core.call("tonalis_capture_start"), "ok null");
    play(client, signal, 10.0f);
    ASSERT_EQ(core.call("yt_bridge_stop"), "ok null");
    EXPECT_EQ(core.call("tonalis_capture_start"),
              "err YouTube プレイヤーが起動していません。曲を再生してから解析を開始してください。");
    json::Value result = record(core.call("tonalis_capture_finish"));
    for (const char* key : {"source", "music_key"}) ASSERT_NE(result.find(key), nullptr) << key;
    EXPECT_EQ(result.find("source")->as_string(), "youtube_capture");
    EXPECT_EQ(result.find("music_key")->as_string(), "G major");
}

TEST_F(TonalisCommands, StatusNeverWaitsForTheBridgeAndAPoisonedBridgeRefuses) {
    auto client = player();
    ASSERT_EQ(core.call("tonalis_capture_start"), "ok null");
    std::string while_held;
    (void)(*yt).with([&](audio_engine::YtAudioBridge&) {
        std::thread([&] { while_held = core.call("tonalis_capture_status"); }).join();
    });
    EXPECT_EQ(while_held, R"(ok {"capturing":false,"seconds":0.0})");

    EXPECT_THROW((void)(*yt).with([](audio_engine::YtAudioBridge&) -> int { throw std::runtime_error("x"); }),
                 std::runtime_error);
    for (const char* command : {"tonalis_capture_start", "tonalis_capture_cancel", "tonalis_capture_finish"})
        EXPECT_EQ(core.call(command), "err poisoned lock: another task failed inside") << command;
    EXPECT_EQ(core.call("tonalis_capture_status"), R"(ok {"capturing":false,"seconds":0.0})");
}

}  // namespace
}  // namespace vantor::app
