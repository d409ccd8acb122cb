#pragma once
/// Keeps a broken sample from sticking in the state of a stage. A sample is sound when it is a
/// number no louder than +120 dBFS: nothing the program does to sound comes near that, and beyond
/// it a value is a fault (a NaN, an infinity, a wild 1e30 from a device or a plug-in) whose square
/// or running sum turns every filter, envelope and delay line it enters into NaN for good.
///
/// Real-time safe: no allocation, one pass over the block. No -ffast-math: the meters need
/// infinity and NaN.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "vantor/base/dsp/stereo_block.hpp"
#include "vantor/base/lanes.hpp"

namespace vantor::dsp {

/// +120 dBFS. Its square and the sum of a block of squares stay far inside a float.
inline constexpr float kLoudestSoundSample = 1e6f;

/// False for NaN, for both infinities and for anything beyond ±`kLoudestSoundSample`.
[[nodiscard]] inline bool is_sound(float x) noexcept {
    return std::fabs(x) <= kLoudestSoundSample;
}

namespace sound_lanes {
// Four samples at a time: the compiler leaves these loops scalar at the build's optimisation
// level, and every stage of the block runs them twice. A lane is all ones where its sample is
// sound; a NaN compares false, as in `is_sound`.
using Floats = float __attribute__((vector_size(16)));
using Masks = int __attribute__((vector_size(16)));
inline constexpr std::size_t kWidth = 4;

[[nodiscard, gnu::always_inline]] inline Masks sound_mask(Floats v) noexcept {
    const Masks magnitude = reinterpret_cast<Masks>(v) & 0x7fffffff;
    return reinterpret_cast<Floats>(magnitude) <= kLoudestSoundSample;
}
}  // namespace sound_lanes

[[nodiscard]] inline bool all_sound(const float* x, std::size_t n) noexcept {
    using namespace sound_lanes;
    Masks sound = {-1, -1, -1, -1};
    const std::size_t whole = n - n % kWidth;
    std::size_t i = 0;
    for (; i < whole; i += kWidth) sound &= sound_mask(load_lanes<Floats>(x + i));
    unsigned broken = (sound[0] & sound[1] & sound[2] & sound[3]) == -1 ? 0u : 1u;
    for (; i < n; ++i) broken |= is_sound(x[i]) ? 0u : 1u;
    return broken == 0;
}

/// Replaces every sample that is not sound by silence; returns whether there was one.
inline bool scrub(float* x, std::size_t n) noexcept {
    using namespace sound_lanes;
    Masks sound = {-1, -1, -1, -1};
    const std::size_t whole = n - n % kWidth;
    std::size_t i = 0;
    for (; i < whole; i += kWidth) {
        const Floats v = load_lanes<Floats>(x + i);
        const Masks lanes = sound_mask(v);
        sound &= lanes;
        store_lanes(x + i, reinterpret_cast<Floats>(reinterpret_cast<Masks>(v) & lanes));
    }
    unsigned broken = (sound[0] & sound[1] & sound[2] & sound[3]) == -1 ? 0u : 1u;
    for (; i < n; ++i) {
        const bool lone = is_sound(x[i]);
        broken |= lone ? 0u : 1u;
        x[i] = lone ? x[i] : 0.0f;
    }
    return broken != 0;
}

/// Runs a stage that keeps state over one block of `n` samples in place, so that a fault cannot
/// stay in it: samples of the block that are not sound become silence before the stage sees
/// them, and when the stage's own output is still not sound (its arithmetic overflowed, or it
/// is broken) the block becomes silence and `reset` clears the stage, so that the next block
/// starts clean. Returns false when the output was silenced.
template <class Process, class Reset>
bool process_soundly(float* x, std::size_t n, Process&& process, Reset&& reset) noexcept {
    scrub(x, n);
    process();
    if (all_sound(x, n)) return true;
    std::fill_n(x, n, 0.0f);
    reset();
    return false;
}

/// As above, over a stereo block.
template <class Process, class Reset>
bool process_soundly(StereoBlock block, Process&& process, Reset&& reset) noexcept {
    return process_soundly(block.data(), block.samples(), std::forward<Process>(process), std::forward<Reset>(reset));
}

}  // namespace vantor::dsp
