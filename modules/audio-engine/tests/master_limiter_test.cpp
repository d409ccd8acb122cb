/*
 * Feeds the limiter sines, steady levels and single peaks, and compares its output with a copy of
 * the input. The limiter works in place and delays the signal by its look-ahead, so the tests keep
 * the original and compare output frame i + delay with input frame i. Most go through a helper
 * that cuts the signal into short chunks, which makes the limiter carry its state from one call to
 * the next.
 */
#include "vantor/audio-engine/dsp/master_limiter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace vantor::audio_engine;

namespace {

// The expected frame counts in these tests, such as 72 for the look-ahead, hold for this rate.
constexpr std::uint32_t kRate = 48000;
constexpr float kCeiling = 0.89f;

// Both channels carry the same value, so index 2 * i stands for frame i in the checks.
std::vector<float> sine(float amplitude, std::size_t frames, double hz = 440) {
    std::vector<float> out(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        out[2 * i] = out[2 * i + 1] =
            amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / kRate));
    }
    return out;
}

// Returns the deepest gain reduction in dB, as a negative number, or 0 if there was none. The
// chunk is in frames and the last may be shorter: 4,800 frames make 18 chunks of 256 and one of
// 192.
float run(MasterLimiter& limiter, std::vector<float>& block, float threshold = 1.0f, std::size_t chunk = 256) {
    float gr = 0;
    for (std::size_t at = 0; at < block.size(); at += 2 * chunk) {
        std::size_t n = std::min(2 * chunk, block.size() - at);
        gr = std::min(gr, limiter.process({block.data() + at, n / 2}, kCeiling, threshold, kRate));
    }
    return gr;
}

}  // namespace

TEST(MasterLimiterTest, BelowTheCeilingAtThresholdOneOnlyDelays) {
    MasterLimiter limiter;
    auto in = sine(0.88f, 4800), out = in;
    EXPECT_EQ(run(limiter, out), 0.0f);
    const std::size_t delay = limiter.look_ahead_frames();
    EXPECT_EQ(delay, 72u) << "1.5 ms at 48 kHz";
    // Starts after the delay, where the output first carries input.
    for (std::size_t i = 2 * delay; i < out.size(); ++i) ASSERT_EQ(out[i], in[i - 2 * delay]) << i;
}

TEST(MasterLimiterTest, GainIsDownWhenThePeakArrivesAndTheCeilingHolds) {
    MasterLimiter limiter;
    auto in = sine(0.5f, 9600);
    const std::size_t peak = 4000;
    in[2 * peak] = in[2 * peak + 1] = 2.0f;
    auto out = in;
    float gr = run(limiter, out);
    // 0.89 / 2.0 = 0.445, about -7.03 dB.
    EXPECT_NEAR(gr, 20 * std::log10(kCeiling / 2.0f), 0.01);
    const std::size_t delay = limiter.look_ahead_frames();
    for (float x : out) ASSERT_LE(std::fabs(x), kCeiling);
    EXPECT_NEAR(out[2 * (peak + delay)], kCeiling, 1e-4);
    // Checks output frames 72 to 3,927 for exact equality: the gain must not move before the peak
    // at 4,000 comes into view.
    for (std::size_t i = 0; i + delay < peak - delay; ++i) ASSERT_EQ(out[2 * (i + delay)], in[2 * i]) << i;
}

TEST(MasterLimiterTest, ReleasesWithA100msTimeConstant) {
    MasterLimiter limiter;
    const std::size_t frames = 48000, peak = 1000;
    // A constant signal lets the gain be read at any frame as output over input.
    std::vector<float> in(2 * frames, 0.25f);
    in[2 * peak] = in[2 * peak + 1] = 2.0f;
    auto out = in;
    run(limiter, out);
    const std::size_t delay = limiter.look_ahead_frames();
    auto gain_at = [&](double seconds) {
        std::size_t i = peak + static_cast<std::size_t>(seconds * kRate);
        return out[2 * (i + delay)] / in[2 * i];
    };
    // The gain at the peak is 0.445; 0.1 s later the formula below gives about 0.793.
    const double floor = kCeiling / 2.0;
    for (double t : {0.05, 0.1, 0.3}) {
        // The look-ahead ramp adds its 1.5 ms to the start of the release.
        double expected = 1 - (1 - floor) * std::exp(-(t - 0.0015) / 0.1);
        EXPECT_NEAR(gain_at(t), expected, 0.01) << t;
    }
}

TEST(MasterLimiterTest, ThresholdDrivesTheSignalIntoTheCeiling) {
    // Two limiters, so the quiet run leaves no state for the loud one.
    MasterLimiter quiet, loud;
    auto a = sine(0.2f, 4800), b = sine(0.6f, 4800);
    auto in_a = a;
    EXPECT_EQ(run(quiet, a, 0.5f), 0.0f) << "0.4 after the drive stays below the ceiling";
    const std::size_t delay = quiet.look_ahead_frames();
    EXPECT_NEAR(a[2 * 1000 + 2 * delay], 2 * in_a[2 * 1000], 1e-6);
    // A threshold of 0.5 doubles the signal: 0.6 becomes 1.2, and 0.89 / 1.2 is about -2.6 dB.
    EXPECT_LT(run(loud, b, 0.5f), -2.5f);
    for (float x : b) ASSERT_LE(std::fabs(x), kCeiling);
}

TEST(MasterLimiterTest, RateChangesRederiveTheLookAhead) {
    MasterLimiter limiter;
    std::vector<float> block(512, 0.1f);
    // 1.5 ms is 66 frames at 44,100 Hz and 144 at 96,000. At 4,000 Hz it would be 6, but 12 are
    // expected, so the length stops shrinking with the rate.
    for (auto [rate, frames] : {std::pair{44100u, 66u}, {96000u, 144u}, {4000u, 12u}}) {
        limiter.process({block.data(), block.size() / 2}, kCeiling, 1.0f, rate);
        EXPECT_EQ(limiter.look_ahead_frames(), frames) << rate;
    }
}

TEST(MasterLimiterTest, NotANumberBecomesSilence) {
    MasterLimiter limiter;
    std::vector<float> block(2048, std::nanf(""));
    // An infinity among the NaNs, because arithmetic on it can produce new ones, as infinity times
    // 0 does.
    block[100] = INFINITY;
    limiter.process({block.data(), block.size() / 2}, kCeiling, 1.0f, kRate);
    for (float x : block) ASSERT_FALSE(std::isnan(x));
}
