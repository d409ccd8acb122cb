/*
 * Checks the true-peak estimate against sines whose crests are known from their amplitude, even
 * where no sample lands on one. The first test reads the estimate through LufsMeter at two rates;
 * the second drives TruePeakEstimator directly and compares one long block with many short ones.
 * Both take their interleaved signal from sine.
 */
#include "vantor/lufs-meter/true_peak.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "vantor/lufs-meter/lufs_meter.hpp"

using namespace vantor::lufs_meter;

namespace {

// A sine whose samples straddle its crests, as in the true-peak signals of EBU Tech 3341. It fades
// in over 10 ms: an abrupt start really does overshoot between samples, which is not what is tested.
std::vector<float> sine(std::uint32_t rate, double hz, double phase_degrees, double amplitude, double seconds) {
    // The phase is computed from the frame index rather than accumulated, so rounding does not
    // build up. At 48 kHz the raised-cosine fade covers 480 frames.
    std::vector<float> out;
    double step = 2 * std::numbers::pi * hz / rate, phase = phase_degrees * std::numbers::pi / 180;
    double fade = 0.01 * rate;
    for (std::size_t i = 0; i < static_cast<std::size_t>(seconds * rate); ++i) {
        double d = static_cast<double>(i);
        double envelope = d < fade ? 0.5 - 0.5 * std::cos(std::numbers::pi * d / fade) : 1.0;
        float x = static_cast<float>(envelope * amplitude * std::sin(phase + step * d));
        out.push_back(x);
        out.push_back(x);
    }
    return out;
}

}  // namespace

// At fs/4 and 45 degrees the samples reach 0.707 of the crest, so a plain sample maximum would
// read 3 dB low and fail. With amplitude 1.41 the samples peak at 0.997, yet the expected reading
// is +2.98 dBTP.
TEST(TruePeakTest, Tech3341TruePeakCasesWithinItsTolerance) {
    struct Case {
        const char* name;
        double fraction_of_rate, phase_degrees, amplitude;
    };
    const Case cases[] = {
        {"fs/4 at 0 degrees, -6 dBFS", 0.25, 0, 0.5},       {"fs/4 at 45 degrees, -6 dBTP", 0.25, 45, 0.5},
        {"fs/6 at 60 degrees, -6 dBTP", 1.0 / 6, 60, 0.5},  {"fs/8 at 67.5 degrees, -6 dBTP", 0.125, 67.5, 0.5},
        {"fs/4 at 45 degrees, +3 dBTP", 0.25, 45, 1.41},    {"997 Hz at 0 dBFS", 997.0 / 48000, 13, 1.0},
        {"15 kHz at -3 dBFS", 15000.0 / 48000, 21, 0.7079},
    };
    for (std::uint32_t rate : {44100u, 48000u}) {
        for (const auto& c : cases) {
            LufsMeter meter(rate);
            auto signal = sine(rate, c.fraction_of_rate * rate, c.phase_degrees, c.amplitude, 1.0);
            auto r = meter.process({signal.data(), signal.size() / 2});
            double expected = 20 * std::log10(c.amplitude);
            // The tolerance is lopsided: up to 0.2 dB over, up to 0.4 dB under.
            EXPECT_LE(r.true_peak, expected + 0.2) << c.name << " at " << rate;
            EXPECT_GE(r.true_peak, expected - 0.4) << c.name << " at " << rate;
        }
    }
}

// Holds as long as the estimator carries its history across calls. Pieces of 37 frames put many
// boundaries into the 24,000 frames, and the last piece has 24.
TEST(TruePeakTest, BlockSizeDoesNotChangeTheEstimate) {
    auto signal = sine(48000, 11025, 33, 0.8, 0.5);
    TruePeakEstimator whole, pieces;
    whole.process({signal.data(), signal.size() / 2});
    for (std::size_t at = 0; at < signal.size(); at += 2 * 37) {
        pieces.process({signal.data() + at, std::min<std::size_t>(37, (signal.size() - at) / 2)});
    }
    EXPECT_DOUBLE_EQ(whole.peak(), pieces.peak());
}
