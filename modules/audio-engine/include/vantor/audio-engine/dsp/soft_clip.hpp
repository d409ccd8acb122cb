#pragma once
/// The engine's clipper: the master path uses it when the limiter is off, and the monitor always.
/// Below 0.95 it is the identity; above, a tanh knee that meets the line with the same value and
/// slope at 0.95 and approaches 1.0, so a loud peak is rounded instead of folded back.

#include <cmath>
#include <cstddef>

#include "vantor/base/dsp/stereo_block.hpp"

namespace vantor::audio_engine {

inline constexpr float kSoftClipKnee = 0.95f;
inline constexpr float kSoftClipHeadroom = 0.05f;  // the curve's asymptote is knee + headroom

[[nodiscard]] inline float soft_clip(float x) noexcept {
    float magnitude = std::fabs(x);
    if (!(magnitude > kSoftClipKnee)) return x;
    float shaped = kSoftClipKnee + kSoftClipHeadroom * std::tanh((magnitude - kSoftClipKnee) / kSoftClipHeadroom);
    return std::copysign(shaped, x);
}

inline void soft_clip(dsp::StereoBlock block) noexcept {
    for (float& x : block.interleaved()) x = soft_clip(x);
}

}  // namespace vantor::audio_engine
