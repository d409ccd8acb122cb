#pragma once
/// The static curve and the release law of the compressor, as pure functions of levels in dB.

#include <algorithm>

namespace vantor::vcomp {

/// Width of the soft knee, dB, centred on the threshold.
inline constexpr float kKneeDb = 12.0f;

/// Gain reduction (positive dB) for a detected level `d` dB above the threshold: none below the
/// knee, a quadratic inside it, d · slope above it; slope = 1 − 1 / ratio. The two formulas meet
/// at the top of the knee without a step.
[[nodiscard]] constexpr float gain_reduction_db(float d, float slope) noexcept {
    constexpr float half = kKneeDb / 2;
    if (d <= -half) return 0.0f;
    if (d <= half) return (d + half) * (d + half) * slope / (2 * kKneeDb);
    return d * slope;
}

/// Release time in ms while the smoothed gain stands at `gain_db` (≤ 0), for the SMOOTH
/// character: the deeper the reduction, the slower the release, at most 2 s.
[[nodiscard]] constexpr float smooth_release_ms(float release_ms, float gain_db) noexcept {
    return std::min(release_ms * (1.0f - gain_db / 20.0f), 2000.0f);
}

/// Release time in ms of the AUTO mode: 50 ms with no reduction, `release_ms` at 20 dB or more.
[[nodiscard]] constexpr float auto_release_ms(float release_ms, float gain_db) noexcept {
    return 50.0f + (release_ms - 50.0f) * std::clamp(-gain_db / 20.0f, 0.0f, 1.0f);
}

/// The PUNCHY release while the reduction is under 3 dB.
[[nodiscard]] constexpr float punchy_release_ms(float release_ms) noexcept {
    return std::max(0.5f * release_ms, 10.0f);
}

}  // namespace vantor::vcomp
