/*
 * Supplies the two tables of sound behind the enhancer: the filter stages with pre-gain for a
 * model at a given rate, and the levelling gain for a given level. The filters are designed afresh
 * on each call from a frequency and a gain in dB, while the levelling gain is read off a fixed
 * curve by straight-line interpolation. Neither function keeps state.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "vantor/base/dsp/cookbook.hpp"
#include "vantor/enhancer/enhancer_processor.hpp"

namespace vantor::enhancer {

namespace {

namespace cookbook = dsp::cookbook;
constexpr double kShelfSlope = 0.7;
constexpr double kPresenceQ = 0.8;
/// +6.8 dB: Atmosphere drives its single shelf harder than Presence its three stages.
constexpr float kAtmospherePreGain = 2.1877615f;
/// The leveller's curve is offset by this, so the wet path sits below the dry voice.
constexpr float kLevellerOffsetDb = 6.8f;

struct Shape {
    enum { low_shelf, peak, high_shelf } kind;
    double frequency, gain_db;
};

// Designed in f64 at R = max(rate, 8000) and each frequency at most 0.45 · R.
dsp::BiquadCoefficients<float> design(const Shape& shape, double rate) noexcept {
    // The cap keeps the design below half the rate: at 16000 Hz it is 7200 Hz, so the 8000 Hz
    // shelf moves down to 7200 Hz.
    const auto a = cookbook::angle(std::min(shape.frequency, 0.45 * rate), rate);
    const double amp = cookbook::shelf_amplitude(shape.gain_db);
    switch (shape.kind) {
        case Shape::low_shelf:
            return cookbook::low_shelf(a, cookbook::alpha_for_slope(a, amp, kShelfSlope), amp).as<float>();
        case Shape::high_shelf:
            return cookbook::high_shelf(a, cookbook::alpha_for_slope(a, amp, kShelfSlope), amp).as<float>();
        default:
            return cookbook::peak(a, cookbook::alpha_for_q(a, kPresenceQ), amp).as<float>();
    }
}

// Levels and gains pair up by index. The levels must rise strictly, because the search walks
// upwards and the interpolation divides by their differences.
constexpr std::array<float, 10> kCurveLevels{-60, -42, -36, -30, -24, -18, -12, -9, -6, 0};
constexpr std::array<float, 10> kCurveGains{10.5f, 9.47f, 7.22f, 3.98f, -0.08f, -4.07f, -7.11f, -8.14f, -8.9f, -9.5f};

}  // namespace

Voicing voicing_for(EnhancerModel model, float sample_rate) noexcept {
    const double rate = std::max(double(sample_rate), 8000.0);
    Voicing v;
    if (model == EnhancerModel::presence) {
        v.stages = {design({Shape::low_shelf, 250, -6}, rate), design({Shape::peak, 4000, 5}, rate),
                    design({Shape::high_shelf, 8000, 3}, rate)};
        v.pre_gain = 1.0f;
    } else {
        v.stages = {design({Shape::high_shelf, 8000, 4}, rate), {}, {}};
        v.pre_gain = kAtmospherePreGain;
    }
    return v;
}

float leveller_curve_db(float level_db) noexcept {
    const float level = std::clamp(level_db, kCurveLevels.front(), kCurveLevels.back());
    // i ends as the upper point of the segment, at most the last index. For -33 dB it is 3, so t
    // is 0.5 and the result is 5.6 - 6.8 = -1.2 dB.
    std::size_t i = 1;
    while (i + 1 < kCurveLevels.size() && level > kCurveLevels[i]) ++i;
    const float t = (level - kCurveLevels[i - 1]) / (kCurveLevels[i] - kCurveLevels[i - 1]);
    return kCurveGains[i - 1] + t * (kCurveGains[i] - kCurveGains[i - 1]) - kLevellerOffsetDb;
}

}  // namespace vantor::enhancer
