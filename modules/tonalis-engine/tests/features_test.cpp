/*
 * Checks the chroma, onset and level frames computed from samples, both by one call over a whole
 * signal and by a stream fed in pieces. Short signals with known answers pin the frame count, the
 * pitch class of spectrum bins, the onsets and the frame clock. The logarithm used for the onsets
 * is tested by itself, because its order and its treatment of NaN carry into them. The one-call
 * result then serves as the reference that the stream must match exactly.
 */
#include "vantor/tonalis-engine/features.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <random>

#include "feature_stream.hpp"
#include "lanes.hpp"
#include "spectral_frame.hpp"

namespace vantor::tonalis_engine {
namespace {

// A frame spans 4096 samples and a new one starts every 512, so from 4096 samples up the count is
// 1 + (n - 4096) / 512, rounded down: 4607 gives 1, 4608 gives 2, 22050 gives 1 + 35 = 36. No
// samples at all still give one frame, of zeros.
TEST(Features, FrameCountFollowsTheHop) {
    for (const auto& [samples, frames] :
         {std::pair<std::size_t, std::size_t>{0, 1}, {4096, 1}, {4607, 1}, {4608, 2}, {22050, 36}}) {
        const ChromaFeatures features = extract_chroma(std::vector<float>(samples, 0.0f), 22050);
        EXPECT_EQ(features.chroma.size(), frames) << samples;
        EXPECT_EQ(features.onset.size(), frames);
        EXPECT_EQ(features.rms.size(), frames);
    }
    const ChromaFeatures empty = extract_chroma({}, 22050);
    EXPECT_EQ(empty.chroma[0], Chroma{});
    EXPECT_EQ(empty.onset[0], 0.0f);
    EXPECT_EQ(empty.rms[0], 0.0f);
}

TEST(Features, A440SineLandsOnA) {
    std::vector<float> sine(22050);
    for (std::size_t i = 0; i < sine.size(); ++i)
        sine[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(i) / 22050.0));
    const ChromaFeatures features = extract_chroma(sine, 22050);
    const Chroma& frame = features.chroma[10];
    float total = 0;
    for (const float value : frame) total += value;
    // Class 0 is C, so A is 9. With bins 22050 / 4096 = 5.38 Hz apart, 440 Hz falls between bins
    // 81 and 82, which both belong to class 9.
    EXPECT_GT(frame[9] / total, 0.9f);
    EXPECT_NEAR(features.rms[10], 0.5f / std::numbers::sqrt2_v<float>, 0.01f);
}

TEST(Features, BinsFrom55To5000HzHaveAPitchClass) {
    constexpr auto none = SpectralFrame::kNoClass;
    struct Case {
        float rate;
        std::size_t bin;
        std::uint8_t pitch_class;
    };
    // Bin b lies at b × rate / 4096 Hz and takes its nearest semitone: at 22050 Hz bin 11 is 59.2
    // Hz, nearest to note 34, and 34 mod 12 = 10. Bins 10 (53.8 Hz) and 929 (5001.1 Hz) fall just
    // outside the range.
    const std::vector<Case> cases = {
        {22050, 10, none},  {22050, 11, 10},  {22050, 81, 9}, {22050, 82, 9},  {22050, 928, 3},
        {22050, 929, none}, {44100, 5, none}, {44100, 6, 0},  {44100, 464, 3}, {44100, 465, none},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(bin_pitch_classes(test.rate)[test.bin], test.pitch_class) << test.rate << " Hz, bin " << test.bin;
    }
    // 1486 bins of 5.38 Hz and 743 of 10.77 Hz both end near 8 kHz. At a rate of 1 Hz the band
    // would run past the spectrum, so the count stops at kBins.
    EXPECT_EQ(onset_band_bins(22050), 1486u);
    EXPECT_EQ(onset_band_bins(44100), 743u);
    EXPECT_EQ(onset_band_bins(1), SpectralFrame::kBins);
}

TEST(Features, AConstantSignalHasNoOnsets) {
    const ChromaFeatures features = extract_chroma(std::vector<float>(20000, 0.25f), 22050);
    for (const float onset : features.onset) EXPECT_EQ(onset, 0.0f);
}

TEST(Features, ASampleThatIsNotANumberLeavesTheOnsetsFinite) {
    std::vector<float> signal(22050);
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] = (i / 2205) % 2 == 0 ? 0.0f : 0.5f;
    // Frames 14 to 21, starting at samples 7168 to 10752, contain this sample; the others see only
    // the level steps.
    signal[11000] = std::numeric_limits<float>::quiet_NaN();
    const ChromaFeatures features = extract_chroma(signal, 22050);
    for (const float onset : features.onset) EXPECT_TRUE(std::isfinite(onset));
    // Clearing every onset would also make them finite, so the steps must still show.
    EXPECT_GT(*std::ranges::max_element(features.onset), 0.0f);
}

// The onset's logarithm (here four lanes wide: every width does the same per lane) against the
// double-precision one, its error taken relative to ln x or to
// ln 2 near 1: over every float from 1 to 2 (where the polynomial works), about each power of two
// up to 2^127 (where the exponent adds its part), and at the edges.
TEST(Features, TheOnsetLogarithmHoldsItsBoundAndItsOrder) {
    const auto ln = [](float x) { return ln_at_least_one(Lanes{x, x, x, x})[0]; };
    const auto error = [&](float x) {
        const double exact = std::log(static_cast<double>(x));
        // The floor of ln 2 also avoids dividing by 0 at x = 1.
        return std::abs(ln(x) - exact) / std::max(exact, std::numbers::ln2);
    };
    double worst = 0;
    float before = 0.0f;
    for (float x = 1.0f; x <= 2.0f; x = std::nextafter(x, 3.0f)) {
        // std::max would drop a NaN error here, but the order check below fails on NaN.
        worst = std::max(worst, error(x));
        ASSERT_GE(ln(x), before) << x;  // never falls, so a rising magnitude never reads as a fall
        before = ln(x);
    }
    // The second pass starts at 1 again, so the ln 2 left by the first would fail its first
    // comparison.
    before = 0.0f;
    for (int e = 0; e < 128; ++e)
        for (const float f : {1.0f, 1.00000012f, 1.41421354f, 1.41421366f, 1.99999988f}) {
            const float x = std::ldexp(f, e);  // rises through the loop
            worst = std::max(worst, error(x));
            ASSERT_GE(ln(x), before) << x;
            before = ln(x);
        }
    EXPECT_LT(worst, 1e-7);
    EXPECT_EQ(ln(1.0f), 0.0f);
    EXPECT_EQ(ln(std::numeric_limits<float>::infinity()), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(ln(std::numeric_limits<float>::quiet_NaN())));
}

// A file's features are taken in pieces as it is decoded: any split gives those of the whole, to
// the bit, on both sides of the lengths where the frame count steps and a stream's batch fills.
TEST(Features, PiecesGiveTheFeaturesOfTheWhole) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> level(-0.5f, 0.5f);
    std::vector<float> signal(22050 * 3);
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] = level(random) * 0.2f + 0.3f * static_cast<float>(std::sin(0.07 * static_cast<double>(i)));
    // 36351, 36352 and 36864 samples make 63, 64 and 65 frames; length 0 finishes a stream that
    // was never pushed to.
    for (const std::size_t length : {0u, 100u, 4095u, 4096u, 4608u, 36351u, 36352u, 36864u, 40000u, 66150u}) {
        SCOPED_TRACE(length);
        const std::span<const float> whole = std::span(signal).first(length);
        const ChromaFeatures expected = extract_chroma(whole, 22050);
        for (const std::size_t largest : {1u, 700u, 20000u, 70000u}) {
            SCOPED_TRACE(largest);
            FeatureStream stream(22050);
            // The range starts at 0, so empty pieces are pushed too, while 70000 exceeds the
            // longest signal and lets one piece hold all of it.
            std::uniform_int_distribution<std::size_t> piece(0, largest);
            for (std::size_t at = 0; at < length;) {
                const std::size_t n = std::min(piece(random), length - at);
                stream.push(whole.subspan(at, n));
                at += n;
            }
            EXPECT_EQ(stream.samples(), length);
            const ChromaFeatures features = stream.finish();
            EXPECT_EQ(features.chroma, expected.chroma);
            EXPECT_EQ(features.onset, expected.onset);
            EXPECT_EQ(features.rms, expected.rms);
            EXPECT_EQ(features.hop_seconds, expected.hop_seconds);
        }
    }
}

TEST(Features, RatesSetTheFrameClock) {
    // A rate of 0 is clocked as 1 Hz, which keeps the hop finite: 512 samples last 512 s.
    const ChromaFeatures zero = extract_chroma({}, 0);
    EXPECT_EQ(zero.frame_rate, 1.0f / 512.0f);
    EXPECT_EQ(zero.hop_seconds, 512.0f);
    const ChromaFeatures standard = extract_chroma({}, 22050);
    EXPECT_EQ(standard.hop_seconds, 512.0f / 22050.0f);
}

}  // namespace
}  // namespace vantor::tonalis_engine
