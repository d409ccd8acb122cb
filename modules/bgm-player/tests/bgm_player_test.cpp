/*
 * Runs the player with its real decoder on generated files, pulling audio through play_through.
 * The test tones double in pitch halfway, so a measured pitch tells which half of the file was
 * heard. Since decoding runs on a thread of its own, tests wait for a seek to be taken or a length
 * to be known before they check what depends on it. Several fixtures are encoded by running
 * ffmpeg.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include "audio_fixtures.hpp"
#include "eventually.hpp"
#include "pitch_measure.hpp"
#include "player_rig.hpp"
#include "vantor/audio-file/decoder.hpp"

namespace vantor::bgm_player {
namespace {

using vantor::testing::eventually;
using vantor::testing::TempDir;
using namespace vantor::bgm_player::testing;

/// A stereo tone of `hz` for the first half of the file and twice that for the second.
void write_tone(const std::filesystem::path& wav, std::uint32_t rate, double seconds, double hz) {
    auto frames = static_cast<std::uint64_t>(seconds * rate);
    vantor::testing::write_wav(wav, 2, rate, frames, [&](std::uint64_t first, std::span<float> block) {
        for (std::size_t f = 0; f < block.size() / 2; ++f) {
            auto i = static_cast<double>(first + f);
            // The position counts from the start of the file, not of the block, so the wave runs
            // on across blocks. For 3 s at 44100 Hz the pitch doubles at frame 66150.
            double tone = i < static_cast<double>(frames) / 2 ? hz : 2 * hz;
            block[2 * f] = block[2 * f + 1] =
                static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * tone * i / rate));
        }
    });
}

/// A load turns looping on, and a track that fits in the ring is decoded to its end, and looped,
/// before the test can turn looping off: tracks played to their end are longer than the ring.
constexpr double kPastTheRing = 3.0;
// The lower of the two tested rates gives the fewest samples, 3.0 * 44100 * 2 = 264600, so a track
// that outlasts the ring here also does so at 48000 Hz.
static_assert(kPastTheRing * 44100 * 2 > kTrackRingSamples);

double measured_hz(const std::vector<float>& x, std::size_t from, std::size_t to, double rate) {
    return vantor::testing::median_pitch_hz(x, from, to, rate);
}

/// Whether the decoder takes up the seek asked for within the wait's limit.
bool seek_taken(const BgmPlayer& player) {
    // kNoFrame in pending_seek means that no request is waiting.
    return eventually([&] { return player.shared()->pending_seek.load() == kNoFrame; });
}

/// Whether the loaded track's length becomes known within the wait's limit.
bool length_known(const BgmPlayer& player) {
    // A duration of 0 stands for a length not yet known.
    return eventually([&] { return player.status().duration_sec != 0; });
}

struct Format {
    const char* extension;
    std::vector<std::string> convert;  // ffmpeg arguments between input and output
};

TEST(BgmPlayer, EachFormatPlaysAtItsPitchAndLengthAtBothRates) {
    TempDir dir;
    write_tone(dir / "tone.wav", 44100, kPastTheRing, 440);
    const std::vector<Format> formats = {
        {"wav", {}},
        {"flac", {}},
        {"mp3", {"-b:a", "192k"}},
        {"ogg", {"-c:a", "libvorbis"}},
        {"m4a", {"-c:a", "aac"}},
        {"opus", {"-c:a", "libopus"}},
    };
    for (const auto& format : formats) {
        auto file = dir / (std::string("tone.") + format.extension);
        // The WAV is the source of the other files and is played as written.
        if (std::string(format.extension) != "wav") {
            std::vector<std::string> args = {"ffmpeg", "-loglevel", "error", "-y", "-i", (dir / "tone.wav").string()};
            args.insert(args.end(), format.convert.begin(), format.convert.end());
            args.push_back(file.string());
            ASSERT_TRUE(vantor::testing::run_command(args)) << format.extension;
        }
        // One of the two rates equals the file's 44100 Hz and the other needs resampling, so both
        // paths of the converter can be heard.
        for (std::uint32_t rate : {44100u, 48000u}) {
            BgmPlayer player(rate);
            ASSERT_TRUE(player.load({file})) << format.extension;
            // Looping has to go off before playback, or the track would never stop and its length
            // could not be measured.
            player.set_loop(false);
            player.set_volume(1);
            player.play();
            // The limit of 5 s lies well past the 3 s track, so the run should end because the
            // player stops, not because the limit is reached.
            Played played = play_through(player, 5);
            SCOPED_TRACE(std::string(format.extension) + " at " + std::to_string(rate));
            EXPECT_EQ(played.short_blocks, 0u);
            // The rig collects whole blocks and drops the one in which the player stops, so the
            // length cannot match exactly. At 48000 Hz the tolerance is 2880 frames, a little over
            // 11 blocks.
            EXPECT_NEAR(static_cast<double>(played.left.size()) / rate, kPastTheRing, 0.06);
            // The pitch changes at 1.5 s. The windows, 0.1 to 1.4 s and 1.6 to 2.9 s, keep clear
            // of that change and of both ends of the track.
            EXPECT_NEAR(measured_hz(played.left, rate / 10, rate * 14 / 10, rate), 440, 0.5);
            EXPECT_NEAR(measured_hz(played.left, rate * 16 / 10, rate * 29 / 10, rate), 880, 1.0);
            // play_through marks each fill_buffer call as audio thread work, and that work must
            // neither allocate nor free.
            EXPECT_EQ(realtime::audio_allocations(), 0u);
            EXPECT_EQ(realtime::audio_frees(), 0u);
        }
    }
}

TEST(BgmPlayer, ALengthNotStatedIsMeasuredAndThenCorrectedAtTheEnd) {
    TempDir dir;
    write_tone(dir / "tone.wav", 44100, kPastTheRing, 440);
    // A bare AAC stream states no length; it could only be guessed from the bitrate.
    const auto file = dir / "bare.aac";
    ASSERT_TRUE(vantor::testing::run_command(
        {"ffmpeg", "-loglevel", "error", "-y", "-i", (dir / "tone.wav").string(), "-c:a", "aac", file.string()}));
    auto opened = audio_file::Decoder::open(file);
    ASSERT_TRUE(opened);
    // If the container did state a length, the test would pass without exercising the measurement.
    ASSERT_FALSE(opened->info().frame_count) << "the fixture must leave the length unstated";

    BgmPlayer player(48000);
    ASSERT_TRUE(player.load({file}));
    player.set_loop(false);
    // The wait comes before play, so the length checked next is the measured one and not the count
    // from a finished playback.
    ASSERT_TRUE(length_known(player));
    EXPECT_NEAR(player.status().duration_sec, kPastTheRing, 0.1) << "the packets' durations, at the engine's rate";
    player.set_volume(1);
    player.play();
    Played played = play_through(player, 5);
    EXPECT_EQ(played.short_blocks, 0u);
    // Once the track has played out the tolerance shrinks from 0.1 s, or 4800 frames, to one block
    // of 256.
    EXPECT_NEAR(player.status().duration_sec * 48000, static_cast<double>(played.left.size()), kBlockFrames)
        << "the frames decoded replace the measured length";
}

TEST(BgmPlayer, AFileThatCannotBePlayedIsRefusedAndKeepsTheTrack) {
    TempDir dir;
    write_tone(dir / "good.wav", 48000, 1.0, 440);
    {
        std::ofstream junk(dir / "junk.mp3");
        junk << "this is no audio at all";
    }
    BgmPlayer player(48000);
    ASSERT_TRUE(player.load({dir / "good.wav"}));
    EXPECT_FALSE(player.load({dir / "missing.wav"}));
    EXPECT_FALSE(player.load({dir / "junk.mp3"}));
    // Both refusals must leave the first track in place: the name would change if a failed load
    // had replaced it.
    EXPECT_EQ(player.status().track_name, "good.wav");
}

TEST(BgmPlayer, ATruncatedOrDamagedFileEndsEarlyAndNeverSpins) {
    TempDir dir;
    // The tone lasts 6 s, so about 3 s are left after the file is cut in half.
    write_tone(dir / "tone.wav", 48000, 2 * kPastTheRing, 440);
    ASSERT_TRUE(vantor::testing::run_command(
        {"ffmpeg", "-loglevel", "error", "-y", "-i", (dir / "tone.wav").string(), (dir / "tone.mp3").string()}));
    for (const char* name : {"tone.wav", "tone.mp3"}) {
        auto file = dir / name;
        vantor::testing::truncate_file(file, std::filesystem::file_size(file) / 2);
        {  // a run of garbage over the middle of what is left
            std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(static_cast<std::streamoff>(std::filesystem::file_size(file) / 2));
            // The multiplier varies the bytes, so the damage is neither silence nor one repeated
            // value.
            for (int i = 0; i < 4000; ++i) f.put(static_cast<char>(i * 37));
        }
        BgmPlayer player(48000);
        if (!player.load({file})) continue;  // refusing it is fine too
        player.set_loop(false);
        player.play();
        // A decoder that spun on the damage would keep the player playing until the rig's deadline.
        Played played = play_through(player, 10);
        // The bound is 4.5 s, half as much again as the 3 s left. It allows for a decoder that
        // recovers unevenly but fails one that keeps producing audio up to the 10 s limit.
        EXPECT_LT(static_cast<double>(played.left.size()), 48000 * kPastTheRing * 1.5) << name;
        EXPECT_EQ(player.status().state, PlaybackState::stopped) << name;
    }
}

TEST(BgmPlayer, ASeekLandsOnItsTargetWithoutADroppedBlock) {
    TempDir dir;
    write_tone(dir / "tone.wav", 48000, 4.0, 300);
    BgmPlayer player(48000);
    ASSERT_TRUE(player.load({dir / "tone.wav"}));
    player.set_loop(false);
    player.play();
    play_through(player, 0.5);
    player.seek(3.0);
    // Until the decoder has taken up the seek, the position and the buffered audio may still
    // belong to the old place.
    ASSERT_TRUE(seek_taken(player));
    EXPECT_NEAR(player.status().position_sec, 3.0, 0.01);
    Played after = play_through(player, 0.5);
    EXPECT_EQ(after.short_blocks, 0u);
    // The 4 s file changes from 300 to 600 Hz at 2 s, so 600 Hz shows that the audio itself moved,
    // not just the reported position.
    EXPECT_NEAR(measured_hz(after.left, 0, after.left.size(), 48000), 600, 1);

    // In the last two seconds, after the decoder has reached the end of the file.
    player.seek(3.9);
    // No blocks are pulled during this wait. With 0.1 s left after 3.9 s, the decoder reaches the
    // end by itself, and the next seek has to set it going again.
    ASSERT_TRUE(eventually([&] { return player.shared()->decoder_done.load(); }));
    player.seek(2.5);
    ASSERT_TRUE(seek_taken(player));
    Played back = play_through(player, 0.3);
    EXPECT_EQ(back.short_blocks, 0u);
    // The seek target of 2.5 s plus the 0.3 s just played.
    EXPECT_NEAR(player.status().position_sec, 2.8, 0.02);
}

TEST(BgmPlayer, ALoopPlaysOnWithoutAGapAndItsPositionFollowsTheListener) {
    TempDir dir;
    write_tone(dir / "short.wav", 48000, 0.75, 500);
    BgmPlayer player(48000);
    // The second value is where the loop restarts: the first pass lasts 0.75 s and each later one
    // 0.5 s.
    ASSERT_TRUE(player.load({dir / "short.wav", 0.25}));
    player.play();
    double previous = 0;
    std::size_t wraps = 0;
    for (int chunk = 0; chunk < 20; ++chunk) {
        Played played = play_through(player, 0.1);
        ASSERT_EQ(played.short_blocks, 0u);
        double position = player.status().position_sec;
        // A position at or past the file's end would mean that it follows what the decoder has
        // written rather than what has been heard.
        EXPECT_LT(position, 0.75 + 1e-9);
        // A chunk is about 0.1 s and a loop 0.5 s, so each return shows as one fall in position
        // and cannot be skipped over.
        if (position < previous) {
            ++wraps;
            EXPECT_GE(position, 0.25);
        }
        previous = position;
    }
    // The 20 chunks cover just over 2 s, and the returns come after 0.75, 1.25 and 1.75 s.
    EXPECT_GE(wraps, 3u);
}

TEST(BgmPlayer, StopThenPlayStartsFromTheBeginning) {
    TempDir dir;
    write_tone(dir / "tone.wav", 48000, 2.0, 400);
    BgmPlayer player(48000);
    ASSERT_TRUE(player.load({dir / "tone.wav"}));
    player.play();
    // This runs past the change at 1 s into the 800 Hz half, so hearing 400 Hz after the restart
    // rules out a resume from the old place.
    play_through(player, 1.5);
    player.stop();
    EXPECT_EQ(player.status().position_sec, 0);
    player.play();
    Played played = play_through(player, 0.5);
    EXPECT_NEAR(measured_hz(played.left, 0, played.left.size(), 48000), 400, 1);
    EXPECT_NEAR(player.status().position_sec, 0.5, 0.02);
}

TEST(BgmPlayer, ALoadForgetsTheLastTracksSeekAndLength) {
    TempDir dir;
    write_tone(dir / "long.wav", 48000, 3.0, 400);
    write_tone(dir / "short.wav", 48000, 1.0, 400);
    BgmPlayer player(48000);
    ASSERT_TRUE(player.load({dir / "long.wav"}));
    ASSERT_TRUE(length_known(player));
    player.seek(2.5);
    // The new load follows the seek at once, whether or not the decoder has taken it up. A request
    // left over would point to 2.5 s in a track of 1 s.
    ASSERT_TRUE(player.load({dir / "short.wav"}));
    auto shared = player.shared();
    // Checked without waiting: the request must already be gone when load returns.
    EXPECT_EQ(shared->pending_seek.load(), kNoFrame);
    ASSERT_TRUE(length_known(player));
    EXPECT_NEAR(player.status().duration_sec, 1.0, 0.01);
    EXPECT_EQ(player.status().position_sec, 0);
}

TEST(BgmPlayer, ASeekToTheEndWithLoopOnGoesRoundAndLaterSeeksStillLand) {
    TempDir dir;
    write_tone(dir / "tone.wav", 48000, 1.0, 400);
    BgmPlayer player(48000);
    ASSERT_TRUE(player.load({dir / "tone.wav"}));
    // A ratio needs the real length; without it, 1.0 would not name this track's end.
    ASSERT_TRUE(length_known(player));
    player.play();
    play_through(player, 0.2);
    player.seek_ratio(1.0);  // the slider's end
    ASSERT_TRUE(seek_taken(player));
    Played round = play_through(player, 0.3);
    EXPECT_EQ(round.short_blocks, 0u);
    EXPECT_NEAR(measured_hz(round.left, 0, round.left.size(), 48000), 400, 1) << "from the start again";
    // The position counts from the loop's start, not on from the 1 s end.
    EXPECT_NEAR(player.status().position_sec, 0.3, 0.02);
    EXPECT_EQ(player.status().state, PlaybackState::playing);

    for (double at : {1.0, 0.75}) {  // past the end, then inside: the decoder still answers
        player.seek(at);
        // Each seek must be taken before the next one is made, otherwise the second could
        // overwrite the first and the case at the end would go untested.
        ASSERT_TRUE(seek_taken(player));
    }
    Played later = play_through(player, 0.1);
    EXPECT_EQ(later.short_blocks, 0u);
    // 0.75 s lies in the second half of the file, where the tone is 800 Hz.
    EXPECT_NEAR(measured_hz(later.left, 0, later.left.size(), 48000), 800, 2);
}

TEST(BgmPlayer, ALoadClampsItsVolumeLikeTheSetter) {
    TempDir dir;
    write_tone(dir / "tone.wav", 48000, 0.5, 400);
    BgmPlayer player(48000);
    // Pairs of the volume asked for and the one kept: above the range, below it and inside it.
    for (auto [asked, kept] : {std::pair{100.0f, 1.0f}, {-1.0f, 0.0f}, {0.5f, 0.5f}}) {
        BgmLoadRequest request{dir / "tone.wav"};
        request.volume = asked;
        ASSERT_TRUE(player.load(request));
        EXPECT_EQ(player.status().volume, kept) << asked;
    }
}

TEST(BgmPlayer, ALoadReadsOnlyTheStartOfTheFileAndANewerLoadCutsALongOpenShort) {
    // Past its data a WAV may hold a long run of zero bytes, which the container reader walks
    // eight bytes at a time: opening this one takes some 30 s, read whole. The loads, under the
    // engine's lock, must not wait for that.
    TempDir dir;
    write_tone(dir / "tail.wav", 48000, 0.5, 400);
    write_tone(dir / "tone.wav", 48000, 1.0, 300);
    // This adds 128 MiB of zeros, which makes over 16 million steps of eight bytes.
    std::filesystem::resize_file(dir / "tail.wav", std::filesystem::file_size(dir / "tail.wav") + (128u << 20));
    BgmPlayer player(48000);
    auto begun = std::chrono::steady_clock::now();
    ASSERT_TRUE(player.load({dir / "tail.wav"}));
    ASSERT_TRUE(player.load({dir / "tone.wav"}));  // waits for the first track's thread to end
    // The limit leaves room for a slow machine yet stays far below the 30 s of a full read.
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(8));
    player.play();
    Played played = play_through(player, 0.3);
    EXPECT_EQ(played.short_blocks, 0u);
    // The two files differ in pitch, 400 and 300 Hz, so this also shows that no audio of the first
    // track is left in the ring.
    EXPECT_NEAR(measured_hz(played.left, 0, played.left.size(), 48000), 300, 1);
    EXPECT_EQ(player.status().track_name, "tone.wav");
}

}  // namespace
}  // namespace vantor::bgm_player
