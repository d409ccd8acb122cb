/*
 * Tests the way from an audio file to mono samples at the analysis rate, and on to the analysis
 * record. The lower tests drive the resampler, the queue between threads and the decoding loop
 * directly, the loop with scripted steps in place of a real decoder. The DecodeFile tests write
 * WAV files to a temporary directory and read them back through decode_audio_file or analyze_file.
 * Many comparisons are exact to the bit, so the order of the floating-point operations is part of
 * what is tested. Random inputs use fixed seeds and repeat from run to run.
 */
#include "vantor/tonalis-engine/decode.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <random>
#include <thread>

#include "audio_fixtures.hpp"
#include "decode_steps.hpp"
#include "sample_queue.hpp"
#include "synth.hpp"
#include "vantor/tonalis-engine/analysis.hpp"

namespace vantor::tonalis_engine {
namespace {

namespace fs = std::filesystem;
using vantor::testing::TempDir;

TEST(Resample, LinearInterpolationAsStated) {
    // The output length is rounded down: 3 samples at a ratio of 2 give 1, although position 2
    // would still lie inside the input.
    EXPECT_EQ(resample_linear(std::vector<float>{1, 2, 3}, 44100, 22050), (std::vector<float>{1}));
    EXPECT_EQ(resample_linear(std::vector<float>{1, 2, 3, 4}, 44100, 22050), (std::vector<float>{1, 3}));
    // The positions are 0, 0.5, 1 and 1.5. The last has no right neighbour, so the final sample is
    // held.
    EXPECT_EQ(resample_linear(std::vector<float>{0, 1}, 22050, 44100), (std::vector<float>{0, 0.5f, 1, 1}));
    EXPECT_EQ(resample_linear(std::vector<float>{0.25f, -1}, 22050, 22050), (std::vector<float>{0.25f, -1}));
    EXPECT_TRUE(resample_linear({}, 44100, 22050).empty());
    // A source rate of 0 gives no output; the ratio would be 0 and the length a division by it.
    EXPECT_TRUE(resample_linear(std::vector<float>{1, 2}, 0, 22050).empty());
}

TEST(Resample, PiecesGiveTheSameSamplesAsTheWhole) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(-1, 1);
    std::vector<float> input(50000);
    for (float& sample : input) sample = value(random);
    for (const std::uint32_t rate : {8000u, 44100u, 48000u, 96000u, 11025u}) {
        SCOPED_TRACE(rate);
        const std::vector<float> whole = resample_linear(input, rate, 22050);
        LinearResampler resampler(rate, 22050);
        std::vector<float> pieces;
        // A length of 0 is possible, so empty pushes are covered too; the loop then simply draws
        // again.
        std::uniform_int_distribution<std::size_t> length(0, 3000);
        for (std::size_t at = 0; at < input.size();) {
            const std::size_t n = std::min(length(random), input.size() - at);
            resampler.push(std::span(input).subspan(at, n), pieces);
            at += n;
        }
        // Outputs that wait for a following sample can only be settled here. From 11025 Hz the
        // last one lies at 49999.5, after the final input sample, and needs to know that nothing
        // more will come.
        resampler.finish(pieces);
        EXPECT_EQ(pieces, whole);
    }
}

// Every output against the stated formula worked out here, sample by sample and bit by bit: long
// enough for the runs of four that most outputs take, down and up, at whole and uneven ratios, with
// infinities, NaN and a negative zero among the inputs.
TEST(Resample, LongInputsFollowTheFormulaAtEverySample) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> value(-1, 1);
    std::vector<float> input(30013);  // one past a whole number of steps of 2, 3 and 4
    for (float& sample : input) sample = value(random);
    // The special values sit in neighbouring pairs, so a step of 2, which lands on even positions,
    // still meets one of each pair. Infinities side by side also make the difference infinity
    // minus infinity, which is NaN.
    for (const std::size_t at : {1000u, 1001u, 2002u, 2003u, 3004u, 3005u}) {
        input[at] = std::numeric_limits<float>::infinity();
        input[at + 400] = -std::numeric_limits<float>::infinity();
        input[at + 800] = std::numeric_limits<float>::quiet_NaN();
        input[at + 1200] = -0.0f;
    }
    // NaN never equals itself and its bits may vary, so every NaN maps to one pattern. Comparing
    // bits also tells -0.0 from 0.0, which == does not.
    const auto bits = [](float x) { return std::isnan(x) ? 0x7fc00000u : std::bit_cast<std::uint32_t>(x); };
    for (const auto& [from, to] : {std::pair{44100u, 22050u},
                                   {48000u, 22050u},
                                   {22050u, 44100u},
                                   {8000u, 22050u},
                                   {66150u, 22050u},
                                   {88200u, 22050u}}) {
        SCOPED_TRACE(::testing::Message() << from << " to " << to);
        const double ratio = static_cast<double>(from) / static_cast<double>(to);
        // For 30013 samples at a ratio of 2 this is 15006.
        const auto length = static_cast<std::size_t>(std::floor(static_cast<double>(input.size()) / ratio));
        const std::vector<float> out = resample_linear(input, from, to);
        // Must stop the test on a mismatch, since the loop below indexes out up to length.
        ASSERT_EQ(out.size(), length);
        for (std::size_t n = 0; n < length; ++n) {
            const double position = static_cast<double>(n) * ratio;
            const auto k = static_cast<std::size_t>(position);
            // Going from 22050 to 44100 Hz, the last output lies at 30012.5; k is then the final
            // index and s1 falls back to the same sample.
            const float s0 = input[k], s1 = k + 1 < input.size() ? input[k + 1] : input[k];
            // The fraction is taken in double and only then narrowed to float. The product is
            // needed even when the fraction is 0: at a ratio of 3, output 333 reads position 999
            // next to an infinity, and infinity times 0 gives NaN, not s0.
            const float expected = (s1 - s0) * static_cast<float>(position - static_cast<double>(k)) + s0;
            ASSERT_EQ(bits(out[n]), bits(expected)) << "output " << n;
        }
    }
}

// What the decoding thread puts arrives whole and in order, also while the queue is full and the
// decoder waits, and its last, partial batch after the close.
TEST(SampleQueue, EverySampleArrivesInOrder) {
    // The 123 extra samples never fill a batch, so they can arrive only through the close.
    std::vector<float> sent(10 * SampleQueue::kBatch + 123);
    for (std::size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<float>(i);
    SampleQueue queue;
    // Declared after the queue and the samples it refers to, so it is joined before either is
    // destroyed.
    std::jthread decoder([&] {
        std::mt19937 random(3);
        std::uniform_int_distribution<std::size_t> length(0, 5000);
        for (std::size_t at = 0; at < sent.size();) {
            const std::size_t n = std::min(length(random), sent.size() - at);
            queue.put(std::span(sent).subspan(at, n));
            at += n;
        }
        // Without the close, take would have no way to tell a slow decoder from a finished one,
        // and the loop below would not end.
        queue.close();
    });
    std::vector<float> received;
    for (std::vector<float> batch; queue.take(batch);) {
        // Holds back the reader until a first batch is stored, which gives the decoder time to run
        // ahead and fill the queue.
        if (received.size() < SampleQueue::kBatch) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        received.insert(received.end(), batch.begin(), batch.end());
    }
    EXPECT_EQ(received, sent);
}

// Steps of a decoder, in runs: {kind, how many in a row}. Each audio step is one mono packet of
// `packet` frames.
using StepRuns = std::vector<std::pair<audio_file::StepKind, std::size_t>>;

struct Scripted {
    Result<DecodedAudio> decoded;
    // Counts the calls made to the step function, including the one that reports the end of the
    // stream.
    std::size_t steps_taken = 0;
};

// Expands the runs into single steps and hands them to decode_steps one per call. The lambda holds
// references to locals, which is fine because decode_steps finishes before they go out of scope.
Scripted run_script(const StepRuns& runs, std::uint32_t rate, std::size_t packet) {
    std::vector<audio_file::StepKind> steps;
    for (const auto& [kind, count] : runs) steps.insert(steps.end(), count, kind);
    Scripted result;
    const NextStep next = [&](std::vector<float>& out) {
        // Past the end of the script the stream stays ended, however often it is asked.
        const audio_file::StepKind kind =
            result.steps_taken < steps.size() ? steps[result.steps_taken] : audio_file::StepKind::end_of_stream;
        ++result.steps_taken;
        // Only an audio step writes to the output; the other kinds leave whatever the caller had
        // in it.
        if (kind == audio_file::StepKind::audio) out.assign(packet, 0.5f);
        return audio_file::Step{kind, 1, rate, kind == audio_file::StepKind::audio ? "" : "bad packet"};
    };
    result.decoded = decode_steps(next, rate, std::nullopt);
    return result;
}

TEST(DecodeSteps, ProblemsEndDecodingOnlyWhenFiftyOneComeInARow) {
    using enum audio_file::StepKind;
    struct Case {
        const char* what;
        StepRuns runs;
        // A count of packets, not of samples; the test multiplies it by the packet size of 1000.
        std::size_t packets;  // decoded; 0: the "nothing decoded" error
        std::size_t steps_taken;
    };
    // A script that runs to its end costs one more step for the end of the stream: 10 + 5 + 1 =
    // 16, and 1 + 50 + 1 + 50 + 1 + 1 = 104. A good packet resets the count of problems, while
    // both problem kinds add to the same count: 25 + 26 reaches 51 at step 52, and the last good
    // packet is never asked for.
    const std::vector<Case> cases = {
        {"100 malformed packets", {{malformed_data, 100}}, 0, 51},
        {"10 malformed, then good ones", {{malformed_data, 10}, {audio, 5}}, 5, 16},
        {"50 of each kind between good packets",
         {{audio, 1}, {malformed_data, 50}, {audio, 1}, {read_error, 50}, {audio, 1}},
         3,
         104},
        {"51 in a row, both kinds", {{audio, 1}, {read_error, 25}, {malformed_data, 26}, {audio, 1}}, 1, 52},
        {"a fatal error keeps what came before", {{audio, 2}, {decode_error, 1}, {audio, 1}}, 2, 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // With the packets already at the analysis rate nothing is resampled, so the sample counts
        // can be compared exactly.
        const Scripted script = run_script(test.runs, kAnalysisRate, 1000);
        EXPECT_EQ(script.steps_taken, test.steps_taken);
        if (test.packets == 0) {
            ASSERT_FALSE(script.decoded);
            EXPECT_EQ(script.decoded.error().message, "音声データをデコードできませんでした");
            continue;
        }
        ASSERT_TRUE(script.decoded);
        EXPECT_EQ(script.decoded->samples.size(), test.packets * 1000);
        EXPECT_FALSE(script.decoded->truncated);
    }
}

TEST(DecodeSteps, ThePacketThatReaches900SecondsEndsDecoding) {
    using enum audio_file::StepKind;
    // 1 s packets at 100 Hz: the 900th reaches the limit and the steps after it are never taken.
    const Scripted exact = run_script({{audio, 900}, {malformed_data, 1}}, 100, 100);
    ASSERT_TRUE(exact.decoded);
    // Reaching the limit is enough to set the flag, even though no further audio follows in this
    // script.
    EXPECT_TRUE(exact.decoded->truncated);
    EXPECT_EQ(exact.steps_taken, 900u);
    EXPECT_NEAR(static_cast<double>(exact.decoded->samples.size()), 900.0 * kAnalysisRate, 1);
    // The packet that crosses the limit is cut at it: 1,286 packets of 0.7 s would be 900.2 s.
    const Scripted crossing = run_script({{audio, 2000}}, 100, 70);
    ASSERT_TRUE(crossing.decoded);
    EXPECT_TRUE(crossing.decoded->truncated);
    // 1,285 packets hold 89,950 frames, 50 short of the 90,000 that make 900 s at 100 Hz. The next
    // packet therefore gives 50 of its 70 frames.
    EXPECT_EQ(crossing.steps_taken, 1286u);
    EXPECT_NEAR(static_cast<double>(crossing.decoded->samples.size()), 900.0 * kAnalysisRate, 1);
    // One long packet at a very low rate cannot ask for more than the limit either.
    const Scripted long_packet = run_script({{audio, 1}}, 1, 65535);
    ASSERT_TRUE(long_packet.decoded);
    EXPECT_TRUE(long_packet.decoded->truncated);
    EXPECT_NEAR(static_cast<double>(long_packet.decoded->samples.size()), 900.0 * kAnalysisRate, 1);
    // One packet below the limit: the stream ends by itself and the flag stays clear.
    const Scripted shorter = run_script({{audio, 899}}, 100, 100);
    ASSERT_TRUE(shorter.decoded);
    EXPECT_FALSE(shorter.decoded->truncated);
}

// GoogleTest builds a new fixture for each test, so the file names written by one test do not
// depend on those of another.
class DecodeFile : public ::testing::Test {
protected:
    TempDir dir_;
};

TEST_F(DecodeFile, NonFiniteAndAbsurdSamplesBecomeSilenceAndAreReported) {
    // Mono at the analysis rate, so index n in the file is index n in the result and single
    // samples can be checked.
    std::vector<float> samples(22050, 0.25f);
    samples[100] = std::numeric_limits<float>::quiet_NaN();
    samples[200] = std::numeric_limits<float>::infinity();
    samples[300] = -std::numeric_limits<float>::infinity();
    samples[400] = 1e30f;
    samples[500] = -1e30f;
    // Float encoding is needed here, as integer samples cannot hold NaN or infinity.
    testing::write_wav(dir_ / "bad.wav", samples, 1, 22050, testing::WavEncoding::float32);
    auto decoded = decode_audio_file(dir_ / "bad.wav");
    ASSERT_TRUE(decoded) << decoded.error().message;
    // A NaN would fail this too, because any comparison with it is false.
    EXPECT_TRUE(std::ranges::all_of(decoded->samples, [](float x) { return std::abs(x) <= 1.0f; }));
    EXPECT_EQ(decoded->samples[100], 0.0f);
    // Only the broken sample is silenced; its neighbour keeps its value.
    EXPECT_EQ(decoded->samples[101], 0.25f);
    EXPECT_EQ(decoded->samples[500], 0.0f);
    EXPECT_TRUE(decoded->silenced_invalid_samples);

    // Loud float files (here +20 dB) are music all the same.
    std::ranges::fill(samples, 0.25f);
    samples[100] = 10.0f;
    testing::write_wav(dir_ / "good.wav", samples, 1, 22050, testing::WavEncoding::float32);
    EXPECT_FALSE(decode_audio_file(dir_ / "good.wav")->silenced_invalid_samples);
}

TEST_F(DecodeFile, RefusesARateNoRecordingHas) {
    std::vector<float> samples(1000, 0.25f);
    for (std::uint32_t rate : {1u, 3999u, 768001u}) {
        testing::write_wav(dir_ / "odd.wav", samples, 1, rate, testing::WavEncoding::float32);
        auto decoded = decode_audio_file(dir_ / "odd.wav");
        ASSERT_FALSE(decoded) << rate;
        // The refusal names the rate found in the file, so the text differs on each pass.
        EXPECT_EQ(decoded.error().message, fmt::format("非対応のサンプルレートです: {} Hz", rate));
    }
}

TEST_F(DecodeFile, TheAnalysisRateComesBackUnchanged) {
    std::vector<float> samples(30000);
    // The cast to int comes before the subtraction because i % 200 is unsigned and would wrap
    // below zero. The values are multiples of 1/128, from -100/128 to 99/128, which floats hold
    // exactly.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(static_cast<int>(i % 200) - 100) / 128.0f;
    testing::write_wav(dir_ / "mono.wav", samples, 1, 22050, testing::WavEncoding::float32);
    auto decoded = decode_audio_file(dir_ / "mono.wav");
    ASSERT_TRUE(decoded) << decoded.error().message;
    EXPECT_EQ(decoded->samples, samples);
    EXPECT_FALSE(decoded->truncated);
}

TEST_F(DecodeFile, OppositeChannelsCancelAndRatesAreConverted) {
    std::vector<float> stereo(2 * 44100);
    // Each frame averages (0.5 - 0.5) / 2 = 0, so anything other than silence would show that the
    // channels were not mixed equally.
    for (std::size_t i = 0; i < stereo.size(); i += 2) stereo[i] = 0.5f, stereo[i + 1] = -0.5f;
    testing::write_wav(dir_ / "opposite.wav", stereo, 2, 44100);
    auto decoded = decode_audio_file(dir_ / "opposite.wav");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->samples.size(), 22050u);
    EXPECT_TRUE(std::ranges::all_of(decoded->samples, [](float s) { return s == 0.0f; }));
}

// Each frame's mean, its channels summed from zero in their order, then resampled: to the bit,
// for one, two and three channels, with a frame that holds a broken sample on each.
TEST_F(DecodeFile, EveryFrameIsTheMeanOfItsChannelsToTheBit) {
    std::mt19937 noise(11);
    std::uniform_real_distribution<float> level(-1.0f, 1.0f);
    for (const std::uint32_t channels : {1u, 2u, 3u}) {
        SCOPED_TRACE(::testing::Message() << channels << " channels");
        // Half a second, 22050 frames whatever the number of channels.
        std::vector<float> interleaved(channels * 44100 / 2);
        for (float& sample : interleaved) sample = level(noise);
        // The NaN goes into the last channel of frame 1001 and the 2000 into the first channel of
        // frame 2002, so a check that looks at one channel only would miss one of them.
        interleaved[channels * 1001 + channels - 1] = std::numeric_limits<float>::quiet_NaN();
        interleaved[channels * 2002] = 2000.0f;
        testing::write_wav(dir_ / "noise.wav", interleaved, channels, 44100, testing::WavEncoding::float32);
        std::vector<float> mono;
        for (std::size_t f = 0; f < interleaved.size() / channels; ++f) {
            float sum = 0.0f;
            bool sound = true;
            for (std::size_t c = 0; c < channels; ++c) {
                sum += interleaved[f * channels + c];
                // The limit applies to each channel before averaging: with three channels, 2000
                // would shrink to a mean of about 667 and pass. NaN fails the comparison and so
                // counts as broken.
                sound = sound && std::abs(interleaved[f * channels + c]) <= 1000.0f;
            }
            // One broken channel silences the whole frame, not just its own share of the mean.
            mono.push_back(sound ? sum / static_cast<float>(channels) : 0.0f);
        }
        auto decoded = decode_audio_file(dir_ / "noise.wav");
        ASSERT_TRUE(decoded) << decoded.error().message;
        EXPECT_TRUE(decoded->silenced_invalid_samples);
        // At a ratio of 2 only even frames are read directly. Frame 1001 still matters as the
        // right neighbour of frame 1000: left as NaN, it would spoil that output even at fraction
        // 0.
        EXPECT_EQ(decoded->samples, resample_linear(mono, 44100, kAnalysisRate));
    }
}

TEST_F(DecodeFile, BadFilesGiveTheirMessage) {
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the file is decoded.
    std::ofstream(dir_ / "notes.txt") << "not audio at all, only words\n";
    struct Case {
        fs::path path;
        std::string prefix;
    };
    const std::vector<Case> cases = {
        {dir_ / "missing.wav", "ファイルを開けません: "},
        {dir_ / "notes.txt", "非対応または壊れた音声ファイルです: "},
    };
    for (const Case& c : cases) {
        auto decoded = decode_audio_file(c.path);
        ASSERT_FALSE(decoded);
        // rfind with position 0 can match only at the start, so this tests the prefix and leaves
        // the rest of the message open.
        EXPECT_EQ(decoded.error().message.rfind(c.prefix, 0), 0u) << decoded.error().message;
    }
    // A rate of 0 Hz is refused by the container reader already, with its own words.
    testing::write_wav(dir_ / "rate0.wav", std::vector<float>(1000, 0.1f), 1, 0);
    auto rate0 = decode_audio_file(dir_ / "rate0.wav");
    ASSERT_FALSE(rate0);
    EXPECT_EQ(rate0.error().message.rfind("非対応または壊れた音声ファイルです: ", 0), 0u) << rate0.error().message;
    // A header alone: the container opens, but no sample follows.
    testing::write_wav(dir_ / "header.wav", std::vector<float>{}, 1, 22050);
    auto empty = decode_audio_file(dir_ / "header.wav");
    ASSERT_FALSE(empty);
    // The same message as when decode_steps meets nothing but bad packets.
    EXPECT_EQ(empty.error().message, "音声データをデコードできませんでした");
}

TEST_F(DecodeFile, ATruncatedFileGivesWhatItHolds) {
    testing::write_wav(dir_ / "cut.wav", 1, 22050, 22050 * 10,
                       [](std::uint64_t, std::span<float> block) { std::ranges::fill(block, 0.25f); });
    // 44 bytes of header, then 2 bytes for each of 22050 * 4 samples. The header still announces
    // 10 s, and the odd byte is half a sample, which must not become an output.
    testing::truncate_file(dir_ / "cut.wav", 44 + 2 * 22050 * 4 + 1);  // 4 s and one odd byte
    auto decoded = decode_audio_file(dir_ / "cut.wav");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->samples.size(), 22050u * 4);
    // The flag reports the 900 s limit, not a file that ends early.
    EXPECT_FALSE(decoded->truncated);
}

// A file is analysed as it is decoded, its samples never held whole: the record and the flags are
// those of its decoded samples analysed at once, for every path through the decoder (the rate
// kept, halved, converted; a broken frame; a cut file; fewer samples than one frame).
TEST_F(DecodeFile, AFileIsAnalysedAsItsDecodedSamplesAre) {
    auto music = synth::silence(12);
    synth::add_progression(music, 5, false, 0, 12);
    synth::add_hits(music, 110, 0, 12, 0.3f);
    const std::vector<float> at_48k = resample_linear(music, synth::kRate, 48000);
    std::vector<float> stereo;
    // The right channel is the left one negated, so the frames average to zero; the NaN set below
    // is what makes this file report silenced samples.
    for (const float sample : resample_linear(music, synth::kRate, 44100))
        stereo.insert(stereo.end(), {sample, -sample});
    // Left channel of frame 3001, as each frame takes two values.
    stereo[2 * 3001] = std::numeric_limits<float>::quiet_NaN();
    testing::write_wav(dir_ / "mono.wav", music, 1, synth::kRate, testing::WavEncoding::float32);
    testing::write_wav(dir_ / "stereo.wav", stereo, 2, 44100, testing::WavEncoding::float32);
    testing::write_wav(dir_ / "48k.wav", at_48k, 1, 48000);
    testing::write_wav(dir_ / "cut.wav", music, 1, synth::kRate);
    // Cuts the 12 s file to 7 s and one odd byte.
    testing::truncate_file(dir_ / "cut.wav", 44 + 2 * 22050 * 7 + 1);
    testing::write_wav(dir_ / "tiny.wav", std::span(music).subspan(22050, 3000), 1, synth::kRate);
    for (const char* name : {"mono.wav", "stereo.wav", "48k.wav", "cut.wav", "tiny.wav"}) {
        SCOPED_TRACE(name);
        const auto decoded = decode_audio_file(dir_ / name);
        const auto analysed = analyze_file(dir_ / name);
        // Both results must hold a value before the comparisons below read them.
        ASSERT_TRUE(decoded && analysed);
        EXPECT_EQ(analysed->record, tonalis_analyze(decoded->samples, kAnalysisRate));
        EXPECT_EQ(analysed->truncated, decoded->truncated);
        EXPECT_EQ(analysed->silenced_invalid_samples, decoded->silenced_invalid_samples);
    }
    // A failure must be the same by both ways, not only the success.
    EXPECT_EQ(analyze_file(dir_ / "missing.wav").error(), decode_audio_file(dir_ / "missing.wav").error());
}

// Analyses share nothing: two at once give what each gives alone.
TEST_F(DecodeFile, TwoAnalysesAtOnceGiveTheirOwnResults) {
    std::vector<fs::path> paths;
    for (const int tonic : {2, 8}) {
        auto signal = synth::silence(20);
        synth::add_progression(signal, tonic, tonic == 8, 0, 20);
        synth::add_hits(signal, 96 + tonic * 4, 0, 20, 0.3f);
        paths.push_back(dir_ / fmt::format("song{}.wav", tonic));
        testing::write_wav(paths.back(), signal, 1, synth::kRate, testing::WavEncoding::float32);
    }
    std::vector<TonalisAnalysis> alone;
    for (const auto& path : paths) alone.push_back(analyze_file(path).value().record);
    // If the two records were equal, results swapped or mixed between the threads would go
    // unnoticed below.
    EXPECT_NE(alone[0], alone[1]);
    // Sized before the threads start, so each writes to its own element and the vector never
    // reallocates under them.
    std::vector<TonalisAnalysis> together(paths.size());
    {
        // The threads join when this scope closes, which has to happen before together is read.
        std::vector<std::jthread> threads;
        // Each thread takes its own copy of i, because the loop changes the variable while earlier
        // threads may still be running.
        for (std::size_t i = 0; i < paths.size(); ++i)
            threads.emplace_back([&, i] { together[i] = analyze_file(paths[i]).value().record; });
    }
    EXPECT_EQ(together, alone);
}

TEST_F(DecodeFile, ATwentyMinuteFileStopsAtFifteenMinutes) {
    constexpr std::uint32_t kRate = 8000;
    testing::write_wav(dir_ / "long.wav", 1, kRate, std::uint64_t{kRate} * 1200,
                       [](std::uint64_t first, std::span<float> block) {
                           // A square wave that changes sign every 40 frames, 100 Hz at this rate.
                           // Counting from first keeps the wave unbroken from one block to the
                           // next.
                           for (std::size_t i = 0; i < block.size(); ++i)
                               block[i] = ((first + i) / 40) % 2 == 0 ? 0.3f : -0.3f;
                       });
    auto decoded = decode_audio_file(dir_ / "long.wav");
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->truncated);
    const double seconds = static_cast<double>(decoded->samples.size()) / kAnalysisRate;
    // The cut may not lose any of the first 900 s, and may exceed it by less than a second.
    EXPECT_GE(seconds, 900.0);
    EXPECT_LT(seconds, 901.0);
    // The shortened samples must still pass through the analysis, and its duration follows them,
    // not the 1200 s of the file.
    const TonalisAnalysis analysis = tonalis_analyze(decoded->samples, kAnalysisRate);
    EXPECT_NEAR(analysis.duration_sec, 900.0f, 1.0f);
}

}  // namespace
}  // namespace vantor::tonalis_engine
