/*
 * Runs the decoder on real files and checks what comes out. The fixture writes a 1.5 s stereo tone
 * as a WAV, sox and ffmpeg convert it to other formats, and the tests compare length, rate, level
 * and seek positions with the known tone. Further tests open files that are missing, not audio, of
 * an unknown codec, cut short or partly overwritten. Both tools must be installed, since a
 * conversion that fails also fails its test.
 */
#include "vantor/audio-file/decoder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "audio_fixtures.hpp"

namespace vantor::audio_file {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

constexpr std::uint32_t kRate = 44100;
constexpr std::uint64_t kFrames = 66150;  // 1.5 s

// Left a 440 Hz sine, right a 660 Hz one, at half scale.
void tone(std::uint64_t first, std::span<float> block) {
    // The block is interleaved stereo, so it holds half as many frames as floats. Time comes from
    // the absolute frame number, which keeps the sines continuous from one block to the next.
    for (std::size_t i = 0; i < block.size() / 2; ++i) {
        const double t = static_cast<double>(first + i) / kRate;
        block[2 * i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 440 * t));
        block[2 * i + 1] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 660 * t));
    }
}

struct Decoded {
    std::vector<float> samples;
    std::uint32_t channels = 0;
    std::uint32_t rate = 0;
    int steps = 0;
    int problems = 0;
};

// Reads to the end, as a caller would, giving up after a bounded run of problems.
Decoded decode_all(Decoder& decoder) {
    Decoded result;
    // Two limits end the loop if the decoder never does: the 51st step in a row without audio, and
    // a million steps in total.
    for (int run = 0; run <= 50 && result.steps < 1'000'000; ++result.steps) {
        const Step step = decoder.next(result.samples);
        // A decode_error ends the loop just as the end of the stream does and is not counted in
        // problems; the samples gathered so far are kept.
        if (step.kind == StepKind::end_of_stream || step.kind == StepKind::decode_error) break;
        if (step.kind != StepKind::audio) {
            ++run;
            ++result.problems;
            continue;
        }
        run = 0;
        // A step that gives 0 for the channels or the rate leaves the value from an earlier step
        // in place.
        if (step.channels != 0) result.channels = step.channels;
        if (step.sample_rate != 0) result.rate = step.sample_rate;
    }
    return result;
}

// Root mean square of one channel of the interleaved samples. The channel count is the loop's
// stride, so it must not be 0 when there are samples.
double rms(const Decoded& decoded, std::uint32_t channel) {
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t i = channel; i < decoded.samples.size(); i += decoded.channels, ++count)
        sum += decoded.samples[i] * decoded.samples[i];
    return count == 0 ? 0 : std::sqrt(sum / static_cast<double>(count));
}

class DecoderFiles : public ::testing::Test {
protected:
    void SetUp() override { testing::write_wav(dir_ / "tone.wav", 2, kRate, kFrames, tone); }

    // Runs a command whose arguments IN and OUT stand for the fixture's WAV and the new file. Only
    // an argument equal to the whole word is replaced. A failed command is recorded as a test
    // failure, but the path is still returned and the test goes on.
    fs::path convert(const std::string& name, std::vector<std::string> command) {
        const fs::path out = dir_ / name;
        // The command was taken by value, so the caller's list keeps its placeholders.
        for (auto& argument : command) {
            if (argument == "IN") argument = (dir_ / "tone.wav").string();
            if (argument == "OUT") argument = out.string();
        }
        EXPECT_TRUE(testing::run_command(command)) << "could not make " << name << " with " << command[0];
        return out;
    }

    TempDir dir_;
};

struct Format {
    const char* name;
    std::vector<std::string> command;  // empty: the WAV written by the test itself
    std::uint64_t padding;             // frames a lossy codec may add or trim
};

TEST_F(DecoderFiles, EveryContainerAndCodecGivesTheToneAtItsLengthAndRate) {
    // With -nostdin ffmpeg does not read from the test's terminal, and with -y it overwrites
    // without asking.
    const std::vector<std::string> ff{"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-i", "IN"};
    auto with = [&](std::initializer_list<std::string> tail) {
        std::vector<std::string> command = ff;
        command.insert(command.end(), tail);
        return command;
    };
    const std::vector<Format> formats = {
        {"tone.wav", {}, 0},
        {"tone.aiff", {"sox", "IN", "OUT"}, 0},
        {"tone.flac", {"sox", "IN", "OUT"}, 0},
        {"tone.ogg", {"sox", "IN", "OUT"}, 0},
        {"tone.mp3", with({"-c:a", "libmp3lame", "OUT"}), 1152},
        {"adpcm.wav", with({"-c:a", "adpcm_ms", "OUT"}), 2048},
        {"tone.m4a", with({"-c:a", "aac", "OUT"}), 2048},
        {"alac.m4a", with({"-c:a", "alac", "OUT"}), 0},
        {"tone.mp4", with({"-c:a", "aac", "OUT"}), 2048},
        {"tone.mkv", with({"-c:a", "flac", "OUT"}), 0},
        {"tone.webm", with({"-c:a", "libvorbis", "OUT"}), 1024},  // Matroska keeps no end trim for Vorbis
        {"tone.caf", with({"-c:a", "alac", "OUT"}), 0},
        {"pcm.caf", with({"-c:a", "pcm_s16be", "OUT"}), 0},
    };
    for (const Format& format : formats) {
        SCOPED_TRACE(format.name);
        const fs::path path = format.command.empty() ? dir_ / "tone.wav" : convert(format.name, format.command);
        auto decoder = Decoder::open(path);
        ASSERT_TRUE(decoder) << decoder.error().message;
        EXPECT_EQ(decoder->info().sample_rate, kRate);
        EXPECT_EQ(decoder->info().channels, 2u);
        // A container need not state its length, and a stated one is held to a loose bound. The
        // count of decoded frames further down is the strict check.
        if (const auto stated = decoder->info().frame_count) {
            EXPECT_NEAR(static_cast<double>(*stated), static_cast<double>(kFrames),
                        static_cast<double>(format.padding + 4096));  // CAF states whole packets
        }
        const Decoded decoded = decode_all(*decoder);
        EXPECT_EQ(decoded.problems, 0);
        EXPECT_EQ(decoded.channels, 2u);
        EXPECT_EQ(decoded.rate, kRate);
        const auto frames = static_cast<std::int64_t>(decoded.samples.size() / 2);
        // A padding of 0 demands exactly 66150 frames, while the MP3 may be up to 1152 frames
        // longer or shorter.
        EXPECT_LE(std::llabs(frames - static_cast<std::int64_t>(kFrames)), static_cast<std::int64_t>(format.padding));
        // A sine of amplitude 0.5 has an RMS of 0.5 / √2, about 0.354, whatever its frequency, so
        // both channels expect the same level.
        EXPECT_NEAR(rms(decoded, 0), 0.5 / std::numbers::sqrt2, 0.02);
        EXPECT_NEAR(rms(decoded, 1), 0.5 / std::numbers::sqrt2, 0.02);
    }
}

TEST_F(DecoderFiles, SeekingLandsOnTheRequestedFrame) {
    for (const char* name : {"tone.wav", "tone.flac"}) {
        SCOPED_TRACE(name);
        const fs::path path = std::string(name) == "tone.wav" ? dir_ / name : convert(name, {"sox", "IN", "OUT"});
        auto decoder = Decoder::open(path);
        ASSERT_TRUE(decoder);
        const Decoded whole = decode_all(*decoder);
        // The decoder has just been read to its end, so the first seek also shows that a finished
        // decoder can be used again. The order covers jumps backwards, to 30000 and then 0, and a
        // jump forwards to 12345.
        for (const std::uint64_t target : {std::uint64_t{30000}, std::uint64_t{0}, std::uint64_t{12345}}) {
            auto landed = decoder->seek(target);
            ASSERT_TRUE(landed) << landed.error().message;
            EXPECT_EQ(*landed, target);
            std::vector<float> out;
            ASSERT_EQ(decoder->next(out).kind, StepKind::audio);
            ASSERT_GE(out.size(), 8u);
            // Eight floats are four stereo frames; for target 12345 they are compared with the
            // full decode from float 24690 on. Exact equality is fair because both formats are
            // lossless.
            for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(out[i], whole.samples[2 * target + i]);
        }
        // A target beyond the last frame is no error: the seek succeeds and the decoder then has
        // no samples left to give.
        auto past_end = decoder->seek(10 * kFrames);
        ASSERT_TRUE(past_end);
        std::vector<float> out;
        EXPECT_EQ(decode_all(*decoder).samples.size(), 0u);
    }
}

TEST_F(DecoderFiles, ScanningCountsTheFramesAndReturnsToTheStart) {
    const fs::path path = convert("tone.ogg", {"sox", "IN", "OUT"});
    auto decoder = Decoder::open(path);
    ASSERT_TRUE(decoder);
    // The flag is set before the scan begins, so the scan must stop without having counted a
    // frame.
    std::atomic<bool> cancel{true};
    const Scan cancelled = decoder->scan_frames(cancel);
    EXPECT_TRUE(cancelled.cancelled) << "a thread asked to end is not held up by the scan";
    EXPECT_EQ(cancelled.frames, 0u);
    cancel = false;
    // The same decoder is scanned again, so a cancelled scan must not spoil the next one.
    const Scan scan = decoder->scan_frames(cancel);
    EXPECT_FALSE(scan.cancelled);
    EXPECT_EQ(scan.read_error, "");
    EXPECT_EQ(scan.rewind_error, "");
    EXPECT_NEAR(static_cast<double>(scan.frames), static_cast<double>(kFrames), 1024);
    // There is no seek before this decode: it gets the full length only if the scan went back to
    // the start by itself.
    EXPECT_NEAR(static_cast<double>(decode_all(*decoder).samples.size() / 2), static_cast<double>(kFrames), 1024);
}

TEST_F(DecoderFiles, FilesThatCannotBeReadSayWhy) {
    // Each unnamed stream is closed at the end of its statement, so the files are complete before
    // a decoder opens them.
    std::ofstream(dir_ / "notes.txt") << "This is a text file, not audio.\n";
    // Both playlists name tone.wav, which does exist in this folder. Their failure therefore shows
    // that the playlist itself is refused, not that its target is missing.
    std::ofstream(dir_ / "list.m3u8") << "#EXTM3U\n#EXTINF:1.5,\ntone.wav\n";
    std::ofstream(dir_ / "list.ffconcat") << "ffconcat version 1.0\nfile 'tone.wav'\n";
    std::ofstream(dir_ / "empty.wav");
    struct Case {
        fs::path path;
        OpenFailure failure;
    };
    const std::vector<Case> cases = {
        {dir_ / "missing.wav", OpenFailure::unreadable},    {dir_.path(), OpenFailure::unreadable},
        {dir_ / "notes.txt", OpenFailure::unsupported},     {dir_ / "list.m3u8", OpenFailure::unsupported},
        {dir_ / "list.ffconcat", OpenFailure::unsupported}, {dir_ / "empty.wav", OpenFailure::unsupported},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        auto decoder = Decoder::open(c.path);
        ASSERT_FALSE(decoder);
        EXPECT_EQ(decoder.error().failure, c.failure);
        EXPECT_FALSE(decoder.error().message.empty());
    }
}

// A WAV whose format tag no decoder knows: the container opens, but it has no usable track.
TEST_F(DecoderFiles, AnUnknownCodecIsNoAudioTrack) {
    std::string bytes = "RIFF....WAVEfmt ";
    // Appends the low `size` bytes of v, least significant first, as RIFF wants them: put(8000, 4)
    // gives 40 1f 00 00 in hex.
    auto put = [&](std::uint32_t v, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    // In order: the fmt chunk's size, the format tag, 1 channel, 8000 Hz, 16000 bytes per second,
    // 2 bytes per frame and 16 bits per sample. Apart from the tag the header is consistent, and
    // the 16000 data bytes make one second.
    put(16, 4), put(0x7777, 2), put(1, 2), put(8000, 4), put(16000, 4), put(2, 2), put(16, 2);
    bytes += "data";
    put(16000, 4);
    bytes.append(16000, '\0');
    std::ofstream(dir_ / "odd.wav", std::ios::binary) << bytes;
    auto decoder = Decoder::open(dir_ / "odd.wav");
    ASSERT_FALSE(decoder);
    EXPECT_EQ(decoder.error().failure, OpenFailure::no_audio_track);
}

TEST_F(DecoderFiles, TruncatedAndDamagedFilesEndEarlyWithoutFailingHard) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> sources = {
        {"tone.wav", {}},
        {"tone.flac", {"sox", "IN", "OUT"}},
        {"tone.mp3", {"sox", "IN", "OUT"}},
        {"tone.ogg", {"sox", "IN", "OUT"}},
        {"tone.m4a", {"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-i", "IN", "-c:a", "aac", "OUT"}},
    };
    for (const auto& [name, command] : sources) {
        SCOPED_TRACE(name);
        const fs::path path = command.empty() ? dir_ / name : convert(name, command);
        const auto size = fs::file_size(path);
        for (const bool damage : {false, true}) {
            const fs::path copy = dir_ / ((damage ? "damaged-" : "cut-") + name);
            fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
            if (damage) {
                // Opening with both in and out keeps the existing contents; out alone would empty
                // the file. The stream closes at the end of this block, before the decoder opens
                // the copy.
                std::fstream file(copy, std::ios::in | std::ios::out | std::ios::binary);
                // Overwrites one byte in every 97 from a third of the way in, so the start of the
                // file stays intact. The values depend only on the position, which makes each run
                // repeatable: at 100 the byte is 3100 & 0xff, or 28.
                for (std::uintmax_t at = size / 3; at < size; at += 97) {
                    file.seekp(static_cast<std::streamoff>(at));
                    file.put(static_cast<char>(at * 31));
                }
            } else {
                testing::truncate_file(copy, size / 2);
            }
            auto decoder = Decoder::open(copy);
            // Refusing such a file is acceptable, for instance when the cut removes an index
            // stored at the end of an MP4. It must not be reported as unreadable, because the file
            // itself can be read.
            if (!decoder) {
                EXPECT_NE(decoder.error().failure, OpenFailure::unreadable);
                continue;
            }
            const Decoded decoded = decode_all(*decoder);
            // Well below the million steps at which decode_all gives up, so a decode that ran into
            // that limit fails here.
            EXPECT_LT(decoded.steps, 100000);
            EXPECT_LE(decoded.samples.size() / 2, kFrames + 2048);
            for (const float sample : decoded.samples) ASSERT_TRUE(std::isfinite(sample));
        }
    }
}

}  // namespace
}  // namespace vantor::audio_file
