// The backing-track commands through the dispatcher.

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>

#include "audio_fixtures.hpp"
#include "dispatcher_fixture.hpp"
#include "eventually.hpp"
#include "temporary_home.hpp"
#include "vantor/audio-device/simulated.hpp"
#include "vantor/audio-device/system.hpp"
#include "vantor/base/files.hpp"
#include "vantor/bgm-player/installed_player.hpp"

namespace vantor::app {
namespace {

// Runs the commands as the page would, by name and JSON text. An answer is one string, "ok " and
// the result's JSON or "err " and a message, and the tests compare or search that string. The
// tracks live in their own temporary folder, apart from the home.
class BgmCommands : public testing::TemporaryHome {
protected:
    testing::DispatcherFixture core{commands::all_handlers()};
    vantor::testing::TempDir music;

    // Writes a stereo WAV at 48000 Hz with the constant sample 0.1; two seconds make 96000 frames.
    // The content is WAV whatever the name ends in, so "A.mp3" is a name for the folder listing
    // and not an MP3 stream.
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
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: 0
    // means the answer begins with "err ".
    EXPECT_EQ(missing.rfind("err ", 0), 0u) << missing;
    {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the load reads it.
        std::ofstream(music / "text.wav") << "not audio";
    }
    std::string junk = core.call("bgm_load", R"({"filePath":")" + (music / "text.wav").string() + R"("})");
    EXPECT_EQ(junk.rfind("err ", 0), 0u) << junk;
    // Two refused loads came after the good one, and the player must still name the good track.
    std::string status = core.call("bgm_status");
    EXPECT_NE(status.find(R"("state":"Stopped")"), std::string::npos) << status;
    EXPECT_NE(status.find(R"("track_name":"good.wav")"), std::string::npos) << status;
}

TEST_F(BgmCommands, ARefusedLoadNamesTheCommandThePathAndWhatFailed) {
    const auto fifo = music / "pipe.wav";
    // Opening a FIFO for reading normally waits until somebody writes to it. The load has to turn
    // it away by its file type, or this test would hang instead of failing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(music / "text.wav") << "not audio";
    std::ofstream(music / "empty.mp3");
    struct Case {
        std::filesystem::path path;
        std::string says;
    };
    // The first three texts are complete. The last two stop after the colon, where the reason for
    // the failed decoding follows, and so the answers are compared by their beginning.
    const Case cases[] = {
        {music / "gone.mp3", "cannot open " + (music / "gone.mp3").string() + ": No such file or directory"},
        {fifo, "cannot open " + fifo.string() + ": not a regular file"},
        {music.path(), "cannot open " + music.path().string() + ": Is a directory"},
        {music / "text.wav", (music / "text.wav").string() + " is no audio file that can be played: "},
        {music / "empty.mp3", (music / "empty.mp3").string() + " is no audio file that can be played: "},
    };
    for (const Case& c : cases) {
        std::string answer = core.call("bgm_load", R"({"filePath":")" + c.path.string() + R"("})");
        EXPECT_TRUE(answer.starts_with("err bgm_load failed: " + c.says)) << answer;
    }
}

TEST_F(BgmCommands, TransportAndStatusInTheRecordsKeyOrder) {
    std::string path = track("song.wav", 2.0);
    // The load sets the volume to 0.5, then the volume command asks for 3, which is held at 1.0.
    // The status below therefore shows the later, limited value.
    EXPECT_EQ(core.call("bgm_load", R"({"filePath":")" + path + R"(","volume":0.5})"), "ok null");
    EXPECT_EQ(core.call("bgm_set_loop", R"({"enabled":false})"), "ok null");
    EXPECT_EQ(core.call("bgm_set_volume", R"({"volume":3})"), "ok null");
    EXPECT_EQ(core.call("bgm_play"), "ok null");
    // The status is polled until it shows the length, so the exact comparison that follows does
    // not depend on how soon the length is known.
    ASSERT_TRUE(vantor::testing::eventually(
        [&] { return core.call("bgm_status").find(R"("duration_sec":2.0)") != std::string::npos; }));
    // No stream is started in this test, so nothing consumes the sound and the position stays at
    // 0.0 although the state is Playing. The whole string is compared because the order of the
    // keys is part of what is checked.
    EXPECT_EQ(core.call("bgm_status"),
              R"(ok {"state":"Playing","position_sec":0.0,"duration_sec":2.0,"volume":1.0,"loop_enabled":false,)"
              R"("track_name":"song.wav"})");
    EXPECT_EQ(core.call("bgm_pause"), "ok null");
    EXPECT_NE(core.call("bgm_status").find(R"("state":"Paused")"), std::string::npos);
    // A position given as text is refused, not read as zero.
    EXPECT_EQ(core.call("bgm_seek", R"({"positionSec":"x"})").rfind("err ", 0), 0u);
}

TEST_F(BgmCommands, AudioFilesBesideATrackSortedByName) {
    std::string b = track("b.flac.wav");
    // The three names differ in the case of their first letter and of their extension, so "c.WAV"
    // shows that the extension is matched without regard to case.
    track("A.mp3");
    track("c.WAV");
    std::ofstream(music / "notes.txt") << "x";
    // A folder whose name ends like an audio file must be left out of the list, just as the text
    // file is.
    std::filesystem::create_directory(music / "d.wav");
    std::string listed = core.call("list_audio_files_in_folder", R"({"currentPath":")" + b + R"("})");
    auto at = [&](const char* name) { return listed.find((music / name).string()); };
    ASSERT_NE(at("A.mp3"), std::string::npos) << listed;
    EXPECT_LT(at("A.mp3"), at("b.flac.wav"));
    EXPECT_LT(at("b.flac.wav"), at("c.WAV"));
    EXPECT_EQ(at("notes.txt"), std::string::npos);
    // The quote after the name ties the search to the end of a JSON string, so only an entry that
    // is exactly this path would match.
    EXPECT_EQ(at("d.wav\""), std::string::npos);
    std::string gone = core.call("list_audio_files_in_folder", R"({"currentPath":"/no/such/folder/x.mp3"})");
    EXPECT_EQ(gone.rfind("err ", 0), 0u) << gone;
}

/// The backing track on the simulated devices, through the restart of the streams.
class BgmAcrossRates : public BgmCommands {
protected:
    // The test below swaps the device list, so the default set is put in place first. The
    // pipeline's pauses are set to zero to keep the restart of the streams from waiting in real
    // time.
    void SetUp() override {
        (void)devices().set_devices(audio_device::default_simulated_devices());
        (void)core.states.audio().with(
            [](AppAudioState& p) { p.set_pauses(std::chrono::milliseconds(0), std::chrono::milliseconds(0)); });
    }
    static audio_device::SimulatedDevices& devices() { return audio_device::use_simulated_devices(); }

    /// Waits until the decoder holds the render's worth of the track in its ring (device time
    /// stands still meanwhile), then renders.
    void render(double seconds, std::map<std::string, std::string> record = {}) {
        // A failed assertion here leaves only this helper. The calling test records the failure
        // and runs on.
        ASSERT_TRUE(buffered(seconds)) << "the decoder did not fill its ring";
        audio_device::RenderRequest request;
        request.seconds = seconds;
        request.record = std::move(record);
        ASSERT_TRUE(devices().render(request));
    }
    /// True once the player's ring holds `seconds` of sound, or all that is left of the track.
    bool buffered(double seconds) {
        // Polls for up to ten seconds. Each try takes the audio state and the player anew and lets
        // go of them before the next, so the decoder's progress is seen from outside.
        return vantor::testing::eventually(
            [&] {
                // Stays false when the audio state or the player cannot be reached, which counts
                // as not ready and leads to another try.
                bool ready = false;
                (void)core.states.audio().with([&](AppAudioState& p) {
                    (void)bgm_player::with_player(p, [&](bgm_player::BgmPlayer& player) -> Status {
                        const bgm_player::BgmShared& shared = *player.shared();
                        // The ring counts samples, not frames, hence the factor 2 for stereo: one
                        // second is 96000 samples at 48000 Hz and 88200 at 44100 Hz.
                        const double wanted = 2 * seconds * player.sample_rate();
                        // While a seek is pending the ring may still hold sound from the old
                        // position, so its fill says nothing yet. A finished decoder adds no more,
                        // so near the end of a track less than the wanted amount has to be enough.
                        ready =
                            shared.pending_seek.load() == bgm_player::kNoFrame &&
                            (static_cast<double>(player.buffered_samples()) >= wanted || shared.decoder_done.load());
                        return ok();
                    });
                });
                return ready;
            },
            std::chrono::seconds(10));
    }
    double position() {
        std::string status = core.call("bgm_status");
        auto at = status.find(R"("position_sec":)");
        // The number begins 15 characters on, the length of the key with its quotes and colon, and
        // stod stops at the comma behind it. Without the key the result is -1, which no expected
        // position comes near.
        return at == std::string::npos ? -1 : std::stod(status.substr(at + 15));
    }
};

/// Rising zero crossings of the left channel per second of a stereo f32 recording.
double tone_frequency(const std::string& path, double rate) {
    // An unreadable recording gives 0, which fails the caller's comparison with 1000 Hz.
    auto read = files::read_samples(path);
    if (!read) return 0;
    const std::vector<float>& samples = *read;
    std::size_t frames = samples.size() / 2, rising = 0, first = 0, last = 0;
    for (std::size_t i = 1; i < frames; ++i) {
        // The samples are interleaved, so index 2 * i is the left one of frame i. Counting a zero
        // as the upper side makes a crossing that lands exactly on zero count once.
        if (samples[2 * (i - 1)] < 0 && samples[2 * i] >= 0) {
            if (rising++ == 0) first = i;
            last = i;
        }
    }
    // A number of crossings encloses one period fewer. Eleven crossings over 441 frames at 44100
    // Hz are ten periods in 0.01 s, so 1000 Hz. With fewer than two there is no period to measure,
    // and the division by zero is avoided.
    return rising < 2 ? 0 : static_cast<double>(rising - 1) * rate / static_cast<double>(last - first);
}

TEST_F(BgmAcrossRates, ATrackReloadsAtItsPositionAndPitchWhenTheStreamsRestartAtAnotherRate) {
    auto path = music / "tone.wav";
    // Ten seconds of a 1000 Hz tone leave plenty of track for the two renders of one second each.
    vantor::testing::write_wav(path, 2, 48000, 10 * 48000, [](std::uint64_t first, std::span<float> block) {
        for (std::size_t i = 0; i < block.size(); ++i) {
            // `first` counts frames and i counts samples, so i / 2 gives both channels of a frame
            // the same time. The phase runs on across blocks, without a jump that could add false
            // crossings.
            double t = static_cast<double>(first + i / 2) / 48000.0;
            block[i] = static_cast<float>(0.25 * std::sin(2 * std::numbers::pi * 1000.0 * t));
        }
    });
    const std::string start = R"({"config":{"output_device":"Interface","audio_api":"wasapi_shared"}})";
    ASSERT_EQ(core.call("start_audio", start), R"(ok "Audio pipeline started: 48000Hz, 256 samples buffer")");
    ASSERT_EQ(core.call("bgm_load", R"({"filePath":")" + path.string() + R"("})"), "ok null");
    ASSERT_EQ(core.call("bgm_play"), "ok null");
    render(1.0);
    // The position is kept as measured, since it only has to lie near 1.0; the check after the
    // restart is made relative to it.
    const double before = position();
    ASSERT_NEAR(before, 1.0, 0.1);

    // The interface comes back at 44100 Hz and the streams are started again on it.
    ASSERT_TRUE(devices().set_devices({{"Interface", true, true, 44100, 0},
                                       {"Headphones", false, true, 48000, 0},
                                       {"Virtual Cable", false, true, 48000, 0}}));
    ASSERT_EQ(core.call("start_audio", start), R"(ok "Audio pipeline started: 44100Hz, 256 samples buffer")");
    // Nobody has called bgm_play again: the restart itself has to carry on the playing state.
    EXPECT_NE(core.call("bgm_status").find(R"("state":"Playing")"), std::string::npos);

    const std::string out = (music / "out.f32").string();
    render(1.0, {{"Interface", out}});
    // A track still prepared for 48000 Hz but played at 44100 Hz sounds lower by that ratio, 1000
    // * 44100 / 48000 = 918.75 Hz, far outside the tolerance of 5 Hz.
    EXPECT_NEAR(tone_frequency(out, 44100), 1000.0, 5.0) << "the player left at 48000 Hz would give 919 Hz";
    EXPECT_NEAR(position(), before + 1.0, 0.1) << "the track went on from where it was";
}

}  // namespace
}  // namespace vantor::app
