#pragma once
/// The engine's rounding and conversions. Results are stored to 0.0001 s, 0.01 s and 0.001 of a
/// confidence, and the same input must give the same record on every machine, so every such
/// step goes through here.

#include <cmath>
#include <concepts>
#include <limits>

namespace vantor::tonalis_engine {

/// Rounds half away from zero at `scale` steps per unit (100: to 0.01), in single precision.
[[nodiscard]] inline float round_to(float value, float scale) noexcept {
    return std::round(value * scale) / scale;
}

/// Converts to an unsigned count: truncates, not-a-number and negatives give 0, values beyond
/// the type give its largest value.
template <std::unsigned_integral Count, std::floating_point Real>
[[nodiscard]] Count saturating_count(Real value) noexcept {
    if (!(value > Real{0})) return 0;
    if (value >= static_cast<Real>(std::numeric_limits<Count>::max())) return std::numeric_limits<Count>::max();
    return static_cast<Count>(value);
}

/// A frame count of `seconds` at `hop_seconds` per frame, rounded half away from zero, at least 1.
[[nodiscard]] inline std::size_t frames_for(float seconds, float hop_seconds) noexcept {
    const auto frames = saturating_count<std::size_t>(std::round(seconds / hop_seconds));
    return frames == 0 ? 1 : frames;
}

}  // namespace vantor::tonalis_engine
