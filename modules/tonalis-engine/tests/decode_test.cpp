#include "vantor/tonalis/decode.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <thread>

#include "audio_fixtures.hpp"
#include "synth.hpp"
#include "vantor/tonalis/analysis.hpp"

namespace vantor::tonalis {
namespace {

namespace fs = std::filesystem;
using vantor::testing::TempDir;

TEST(Resample, LinearInterpolationAsStated) {
    EXPECT_EQ(resample_linear(std::vector<float>{1, 2, 3}, 44100, 22050), (std::vector<float>{1}));
    EXPECT_EQ(resample_linear(std::vector<float>{1, 2, 3, 4}, 44100, 22050), (std::vector<float>{1, 3}));
    EXPECT_EQ(resample_linear(std::vector<float>{0, 1}, 22050, 44100), (std::vector<float>{0, 0.5f, 1, 1}));
    EXPECT_EQ(resample_linear(std::vector<float>{0.25f, -1}, 22050, 22050), (std::vector<float>{0.25f, -1}));
    EXPECT_TRUE(resample_linear({}, 44100, 22050).empty());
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
        std::uniform_int_distribution<std::size_t> length(0, 3000);
        for (std::size_t at = 0; at < input.size();) {
            const std::size_t n = std::min(length(random), input.size() - at);
            resampler.push(std::span(input).subspan(at, n), pieces);
            at += n;
        }
        resampler.finish(pieces);
        EXPECT_EQ(pieces, whole);
    }
}

class DecodeFile : public ::testing::Test {
protected:
    TempDir dir_;
};

TEST_F(DecodeFile, TheAnalysisRateComesBackUnchanged) {
    std::vector<float> samples(30000);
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
    for (std::size_t i = 0; i < stereo.size(); i += 2) stereo[i] = 0.5f, stereo[i + 1] = -0.5f;
    testing::write_wav(dir_ / "opposite.wav", stereo, 2, 44100);
    auto decoded = decode_audio_file(dir_ / "opposite.wav");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->samples.size(), 22050u);
    EXPECT_TRUE(std::ranges::all_of(decoded->samples, [](float s) { return s == 0.0f; }));
}

TEST_F(DecodeFile, BadFilesGiveTheirMessage) {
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
    EXPECT_EQ(empty.error().message, "音声データをデコードできませんでした");
}

TEST_F(DecodeFile, ATruncatedFileGivesWhatItHolds) {
    testing::write_wav(dir_ / "cut.wav", 1, 22050, 22050 * 10,
                       [](std::uint64_t, std::span<float> block) { std::ranges::fill(block, 0.25f); });
    testing::truncate_file(dir_ / "cut.wav", 44 + 2 * 22050 * 4 + 1);  // 4 s and one odd byte
    auto decoded = decode_audio_file(dir_ / "cut.wav");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->samples.size(), 22050u * 4);
    EXPECT_FALSE(decoded->truncated);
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
    EXPECT_NE(alone[0], alone[1]);
    std::vector<TonalisAnalysis> together(paths.size());
    {
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < paths.size(); ++i)
            threads.emplace_back([&, i] { together[i] = analyze_file(paths[i]).value().record; });
    }
    EXPECT_EQ(together, alone);
}

TEST_F(DecodeFile, ATwentyMinuteFileStopsAtFifteenMinutes) {
    constexpr std::uint32_t kRate = 8000;
    testing::write_wav(dir_ / "long.wav", 1, kRate, std::uint64_t{kRate} * 1200,
                       [](std::uint64_t first, std::span<float> block) {
                           for (std::size_t i = 0; i < block.size(); ++i)
                               block[i] = ((first + i) / 40) % 2 == 0 ? 0.3f : -0.3f;
                       });
    auto decoded = decode_audio_file(dir_ / "long.wav");
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->truncated);
    const double seconds = static_cast<double>(decoded->samples.size()) / kAnalysisRate;
    EXPECT_GE(seconds, 900.0);
    EXPECT_LT(seconds, 901.0);
    const TonalisAnalysis analysis = tonalis_analyze(decoded->samples, kAnalysisRate);
    EXPECT_NEAR(analysis.duration_sec, 900.0f, 1.0f);
}

}  // namespace
}  // namespace vantor::tonalis
