// The backing-track commands through the dispatcher.

#include <chrono>
#include <fstream>
#include <thread>

#include "audio_fixtures.hpp"
#include "dispatcher_fixture.hpp"
#include "temporary_home.hpp"

namespace vantor::app {
namespace {

class BgmCommands : public testing::TemporaryHome {
protected:
    testing::DispatcherFixture core{commands::all_handlers()};
    vantor::testing::TempDir music;

    std::string track(const char* name, double seconds = 1.0) {
        auto path = music / name;
        vantor::testing::write_wav(
            path, 2, 48000, static_cast<std::uint64_t>(seconds * 48000),
            [](std::uint64_t, std::span<float> block) { std::fill(block.begin(), block.end(), 0.1f); });
        return path.string();
    }
};

TEST_F(BgmCommands, AMissingOrUndecodableFileIsRefusedAndThePlayerKeepsItsTrack) {
    std::string good = track("good.wav");
    EXPECT_EQ(core.call("bgm_load", R"({"filePath":")" + good + R"("})"), "ok null");
    std::string missing = core.call("bgm_load", R"({"filePath":")" + (music / "gone.mp3").string() + R"("})");
    EXPECT_EQ(missing.rfind("err ", 0), 0u) << missing;
    {
        std::ofstream(music / "text.wav") << "not audio";
    }
    std::string junk = core.call("bgm_load", R"({"filePath":")" + (music / "text.wav").string() + R"("})");
    EXPECT_EQ(junk.rfind("err ", 0), 0u) << junk;
    std::string status = core.call("bgm_status");
    EXPECT_NE(status.find(R"("state":"Stopped")"), std::string::npos) << status;
    EXPECT_NE(status.find(R"("track_name":"good.wav")"), std::string::npos) << status;
}

TEST_F(BgmCommands, TransportAndStatusInTheRecordsKeyOrder) {
    std::string path = track("song.wav", 2.0);
    EXPECT_EQ(core.call("bgm_load", R"({"filePath":")" + path + R"(","volume":0.5})"), "ok null");
    EXPECT_EQ(core.call("bgm_set_loop", R"({"enabled":false})"), "ok null");
    EXPECT_EQ(core.call("bgm_set_volume", R"({"volume":3})"), "ok null");
    EXPECT_EQ(core.call("bgm_play"), "ok null");
    for (int i = 0; i < 200 && core.call("bgm_status").find(R"("duration_sec":2.0)") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(core.call("bgm_status"),
              R"(ok {"state":"Playing","position_sec":0.0,"duration_sec":2.0,"volume":1.0,"loop_enabled":false,)"
              R"("track_name":"song.wav"})");
    EXPECT_EQ(core.call("bgm_pause"), "ok null");
    EXPECT_NE(core.call("bgm_status").find(R"("state":"Paused")"), std::string::npos);
    EXPECT_EQ(core.call("bgm_seek", R"({"positionSec":"x"})").rfind("err ", 0), 0u);
}

TEST_F(BgmCommands, AudioFilesBesideATrackSortedByName) {
    std::string b = track("b.flac.wav");
    track("A.mp3");
    track("c.WAV");
    std::ofstream(music / "notes.txt") << "x";
    std::filesystem::create_directory(music / "d.wav");
    std::string listed = core.call("list_audio_files_in_folder", R"({"currentPath":")" + b + R"("})");
    auto at = [&](const char* name) { return listed.find((music / name).string()); };
    ASSERT_NE(at("A.mp3"), std::string::npos) << listed;
    EXPECT_LT(at("A.mp3"), at("b.flac.wav"));
    EXPECT_LT(at("b.flac.wav"), at("c.WAV"));
    EXPECT_EQ(at("notes.txt"), std::string::npos);
    EXPECT_EQ(at("d.wav\""), std::string::npos);
    std::string gone = core.call("list_audio_files_in_folder", R"({"currentPath":"/no/such/folder/x.mp3"})");
    EXPECT_EQ(gone.rfind("err ", 0), 0u) << gone;
}

}  // namespace
}  // namespace vantor::app
