/*
 * Tests the filter designs, the limit on their corner frequency and the clamping of settings.
 * Coefficients are built from an angle plus a width or amplitude, then their gain is computed by
 * formula and compared in decibels. One design is also run over a real sine, which ties the
 * formula to the sample-by-sample section.
 */
#include "vantor/base/dsp/biquad.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "vantor/base/dsp/cookbook.hpp"
#include "vantor/base/dsp/relaxed.hpp"

using namespace vantor::dsp;

namespace {

double db(double gain) {
    return 20.0 * std::log10(gain);
}

// Runs a sine through a section and measures the gain of the steady state.
double measured_gain(const BiquadCoefficients<double>& c, double frequency, double rate) {
    Tdf2State<double> state;
    // Input and output are summed over the same samples, so the root of the ratio is the gain and
    // the sine's own level cancels out.
    double in_power = 0, out_power = 0;
    for (int n = 0; n < 96000; ++n) {
        const double x = std::sin(2 * M_PI * frequency * n / rate);
        const double y = state.process(c, x);
        // The first 48000 samples are left out to let the start-up transient die away.
        if (n >= 48000) in_power += x * x, out_power += y * y;
    }
    return std::sqrt(out_power / in_power);
}

}  // namespace

TEST(BiquadTest, DesignsMeetTheirClosedFormsAtKeyFrequencies) {
    const double rate = 48000;
    const auto at_1k = cookbook::angle(1000.0, rate);
    const double q = 1.0 / std::sqrt(2.0);
    struct Case {
        const char* name;
        BiquadCoefficients<double> filter;
        double frequency, expected_db, tolerance_db;
    };
    // Expected values follow from the analogue shapes: a corner at Q 0.707 gives 20*log10(0.707) =
    // -3.01 dB, and an octave below it a second-order high-pass gives -10*log10(1 + 2^4) = -12.3
    // dB.
    const Case cases[] = {
        {"peak +6 at centre", cookbook::peak(at_1k, cookbook::alpha_for_q(at_1k, 1.0), cookbook::shelf_amplitude(6.0)),
         1000, 6.0, 0.01},
        {"peak at DC", cookbook::peak(at_1k, cookbook::alpha_for_q(at_1k, 1.0), cookbook::shelf_amplitude(6.0)), 1e-3,
         0.0, 0.01},
        {"high-pass corner", cookbook::high_pass(at_1k, cookbook::alpha_for_q(at_1k, q)), 1000, -3.01, 0.02},
        {"high-pass octave below", cookbook::high_pass(at_1k, cookbook::alpha_for_q(at_1k, q)), 500, -12.3, 0.1},
        {"low-pass corner", cookbook::low_pass(at_1k, cookbook::alpha_for_q(at_1k, q)), 1000, -3.01, 0.02},
        {"band-pass peak", cookbook::band_pass(at_1k, cookbook::alpha_for_q(at_1k, 2.0)), 1000, 0.0, 0.01},
        {"low shelf deep bass",
         cookbook::low_shelf(at_1k, cookbook::alpha_for_q(at_1k, q), cookbook::shelf_amplitude(-6.0)), 20, -6.0, 0.05},
        {"high shelf top", cookbook::high_shelf(at_1k, cookbook::alpha_for_q(at_1k, q), cookbook::shelf_amplitude(4.0)),
         20000, 4.0, 0.1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(db(magnitude_at(c.filter, c.frequency, rate)), c.expected_db, c.tolerance_db) << c.name;
    }
    const auto peak = cookbook::peak(at_1k, cookbook::alpha_for_q(at_1k, 1.0), cookbook::shelf_amplitude(6.0));
    EXPECT_NEAR(db(measured_gain(peak, 1000, rate)), 6.0, 0.02) << "the running section agrees with the formula";
}

// 30000 Hz lies above half of 44100, so the angle is held at 0.49 of the rate, 21609 Hz. The
// frequency is recovered from the cosine to show it.
TEST(BiquadTest, NoDesignReachesHalfTheSampleRate) {
    const auto a = cookbook::angle(30000.0f, 44100.0f);
    EXPECT_GT(a.sin_w0, 0.0f);
    EXPECT_NEAR(std::acos(a.cos_w0) / (2 * M_PI) * 44100.0, 0.49 * 44100.0, 1.0);
}

TEST(RelaxedTest, SettingsAreClampedAndNaNStoresTheLowerBound) {
    EXPECT_EQ(clamp_setting(300.0f, 0.0f, 250.0f), 250.0f);
    EXPECT_EQ(clamp_setting(-1.0f, 0.0f, 250.0f), 0.0f);
    // NaN fails every ordered comparison, so an ordinary clamp could let it through.
    EXPECT_EQ(clamp_setting(std::nanf(""), 0.1f, 30.0f), 0.1f);
    EXPECT_EQ(clamp_setting(12.0f, 0.0f, 250.0f), 12.0f);
}
