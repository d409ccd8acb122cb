#pragma once
/// Level conversions. Amplitude decibels throughout: 20 · log10 of a linear gain; power decibels
/// (10 · log10) where a function says so.
///
/// They go through the natural exponential and logarithm, which the maths library computes in
/// about half the time of `pow` and `log10`: the per-sample gain stages call them every frame.
/// The results differ from the base-10 forms by float rounding only.

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantor::dsp {

/// Within one float step of unity (NaN included): a multiply by `gain` would change nothing
/// audible and is skipped.
[[nodiscard]] inline bool is_unity(float gain) noexcept {
    return !(std::fabs(gain - 1.0f) > std::numeric_limits<float>::epsilon());
}

/// ln(10) / 20: nepers per amplitude decibel.
inline constexpr double kNepersPerDb = 0.115129254649702284;
/// 10 / ln(10): power decibels per neper of power.
inline constexpr double kPowerDbPerNeper = 4.34294481903251828;

[[nodiscard]] inline float db_to_gain(float db) noexcept {
    return std::exp(db * static_cast<float>(kNepersPerDb));
}

[[nodiscard]] inline double db_to_gain(double db) noexcept {
    return std::exp(db * kNepersPerDb);
}

/// 10 · log10 of a power; minus infinity for 0, NaN below.
[[nodiscard]] inline double power_to_db(double power) noexcept {
    return kPowerDbPerNeper * std::log(power);
}

[[nodiscard]] inline float power_to_db(float power) noexcept {
    return static_cast<float>(kPowerDbPerNeper) * std::log(power);
}

/// The level of `amplitude` in dB, or `floor_db` when the amplitude is below `floor_amplitude`
/// (silence has no logarithm).
[[nodiscard]] inline float gain_to_db(float amplitude, float floor_amplitude, float floor_db) noexcept {
    return amplitude < floor_amplitude ? floor_db : static_cast<float>(2 * kPowerDbPerNeper) * std::log(amplitude);
}

/// The larger of a running peak and |x|. A NaN sample is passed over, so a meter never shows one.
[[nodiscard]] inline float peak_with(float peak, float x) noexcept {
    return std::max(peak, std::fabs(x));
}

/// As above, for both samples of a stereo frame.
[[nodiscard]] inline float peak_with(float peak, float left, float right) noexcept {
    return peak_with(peak_with(peak, left), right);
}

}  // namespace vantor::dsp
