#pragma once
/// Stages the two loudness tools share: the slew of a correcting gain, its ramp across a block,
/// and the −1 dBFS peak guard after it. Real-time safe; no allocation.

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace vantor::effects {

/// Moves `gain` (dB) towards `desired` by at most `up` or `down`; a NaN result keeps the gain.
[[nodiscard]] inline float slew_db(float gain, float desired, float up, float down) noexcept {
    float next = desired > gain ? std::min(gain + up, desired) : std::max(gain - down, desired);
    return std::isnan(next) ? gain : next;
}

/// Multiplies frame k (1 … frames) of an interleaved stereo block by g0 + k·(g1 − g0)/frames.
inline void ramp_gain(float* block, std::size_t frames, float g0, float g1) noexcept {
    const float step = (g1 - g0) / static_cast<float>(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        float g = g0 + static_cast<float>(f + 1) * step;
        block[2 * f] *= g;
        block[2 * f + 1] *= g;
    }
}

/// A peak limiter without look-ahead at −1 dBFS: 0.1 ms attack, 50 ms release. The first
/// samples of a sudden peak may pass above the ceiling.
class PeakGuard {
public:
    static constexpr float kCeiling = 0.8912509f;

    explicit PeakGuard(float sample_rate) noexcept
        : attack_(std::exp(-1.0f / (0.0001f * sample_rate))), release_(std::exp(-1.0f / (0.05f * sample_rate))) {}

    void process(float* block, std::size_t frames) noexcept {
        for (std::size_t f = 0; f < frames; ++f) {
            float l = std::fabs(block[2 * f]), r = std::fabs(block[2 * f + 1]);
            float peak = std::isnan(l) ? (std::isnan(r) ? 0.0f : r) : (std::isnan(r) ? l : std::max(l, r));
            float needed = peak > kCeiling ? kCeiling / peak : 1.0f;
            float k = gain_ > needed ? attack_ : release_;
            gain_ = (1.0f - k) * needed + gain_ * k;
            block[2 * f] *= gain_;
            block[2 * f + 1] *= gain_;
        }
    }

private:
    float attack_, release_;
    float gain_ = 1.0f;
};

}  // namespace vantor::effects
