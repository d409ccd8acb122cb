#pragma once
/// Level conversions. Amplitude decibels throughout: 20 · log10 of a linear gain.

#include <algorithm>
#include <cmath>

namespace vantor::dsp {

[[nodiscard]] inline float db_to_gain(float db) noexcept {
    return std::pow(10.0f, db / 20.0f);
}

[[nodiscard]] inline double db_to_gain(double db) noexcept {
    return std::pow(10.0, db / 20.0);
}

/// The level of `amplitude` in dB, or `floor_db` when the amplitude is below `floor_amplitude`
/// (silence has no logarithm).
[[nodiscard]] inline float gain_to_db(float amplitude, float floor_amplitude, float floor_db) noexcept {
    return amplitude < floor_amplitude ? floor_db : 20.0f * std::log10(amplitude);
}

/// The larger of a running peak and |x|. A NaN sample is passed over, so a meter never shows one.
[[nodiscard]] inline float peak_with(float peak, float x) noexcept {
    return std::max(peak, std::fabs(x));
}

}  // namespace vantor::dsp
