#pragma once
/// Stages the two loudness tools share: the slew of a correcting gain, its ramp across a block,
/// and the −1 dBFS peak guard after it. Real-time safe; no allocation.

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "vantor/base/dsp/stereo_block.hpp"

namespace vantor::effects {

/// Moves `gain` (dB) towards `desired` by at most `up` or `down`; a NaN result keeps the gain.
[[nodiscard]] inline float slew_db(float gain, float desired, float up, float down) noexcept {
    float next = desired > gain ? std::min(gain + up, desired) : std::max(gain - down, desired);
    return std::isnan(next) ? gain : next;
}

/// Multiplies frame k (1 … n) of an n-frame block by g0 + k·(g1 − g0)/n.
inline void ramp_gain(dsp::StereoBlock block, float g0, float g1) noexcept {
    const float step = (g1 - g0) / static_cast<float>(block.frames());
    for (std::size_t f = 0; f < block.frames(); ++f) {
        float g = g0 + static_cast<float>(f + 1) * step;
        block.left(f) *= g;
        block.right(f) *= g;
    }
}

/// A peak limiter without look-ahead at −1 dBFS: 0.1 ms attack, 50 ms release. The first
/// samples of a sudden peak may pass above the ceiling.
class PeakGuard {
public:
    static constexpr float kCeiling = 0.8912509f;

    explicit PeakGuard(float sample_rate) noexcept
        : attack_(std::exp(-1.0f / (0.0001f * sample_rate))), release_(std::exp(-1.0f / (0.05f * sample_rate))) {}

    void process(dsp::StereoBlock block) noexcept {
        for (std::size_t f = 0; f < block.frames(); ++f) {
            float l = std::fabs(block.left(f)), r = std::fabs(block.right(f));
            float peak = std::isnan(l) ? (std::isnan(r) ? 0.0f : r) : (std::isnan(r) ? l : std::max(l, r));
            float needed = peak > kCeiling ? kCeiling / peak : 1.0f;
            float k = gain_ > needed ? attack_ : release_;
            gain_ = (1.0f - k) * needed + gain_ * k;
            block.left(f) *= gain_;
            block.right(f) *= gain_;
        }
    }

private:
    float attack_, release_;
    float gain_ = 1.0f;
};

}  // namespace vantor::effects
