#pragma once
/// Keeps a broken sample from sticking in the state of a stage. A sample is sound when it is a
/// number no louder than +120 dBFS: nothing the program does to sound comes near that, and beyond
/// it a value is a fault (a NaN, an infinity, a wild 1e30 from a device or a plug-in) whose square
/// or running sum turns every filter, envelope and delay line it enters into NaN for good.
///
/// Real-time safe: no allocation, one pass over the block. The loops vectorise without
/// -ffast-math, which the meters need off (they rely on infinity and NaN).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "vantor/base/dsp/stereo_block.hpp"

namespace vantor::dsp {

/// +120 dBFS. Its square and the sum of a block of squares stay far inside a float.
inline constexpr float kLoudestSoundSample = 1e6f;

/// False for NaN, for both infinities and for anything beyond ±`kLoudestSoundSample`.
[[nodiscard]] inline bool is_sound(float x) noexcept {
    return std::fabs(x) <= kLoudestSoundSample;
}

[[nodiscard]] inline bool all_sound(const float* x, std::size_t n) noexcept {
    unsigned broken = 0;
    for (std::size_t i = 0; i < n; ++i) broken |= is_sound(x[i]) ? 0u : 1u;
    return broken == 0;
}

/// Replaces every sample that is not sound by silence; returns whether there was one.
inline bool scrub(float* x, std::size_t n) noexcept {
    unsigned broken = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const bool sound = is_sound(x[i]);
        broken |= sound ? 0u : 1u;
        x[i] = sound ? x[i] : 0.0f;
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
