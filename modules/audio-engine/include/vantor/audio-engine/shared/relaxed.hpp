#pragma once
/// Parameters shared with the audio threads: single values stored and loaded as relaxed atomics.
/// Writers store one field at a time; the audio thread loads each field once per block. No
/// ordering between fields is promised: a block may see a new volume with an old mute.
///
/// Unlike the effects' `dsp::Relaxed` (one 32-bit value or flag a field), the engine's records also
/// hold 64-bit counters and loudness readings, so any lock-free type is allowed here.

#include <atomic>
#include <cstdint>

#include "vantor/base/dsp/relaxed.hpp"

namespace vantor::audio_engine {

template <class T>
class Relaxed {
public:
    static_assert(std::atomic<T>::is_always_lock_free, "shared with the audio thread: must be lock-free");

    constexpr Relaxed(T initial = T{}) noexcept : value_(initial) {}
    Relaxed(const Relaxed&) = delete;
    Relaxed& operator=(const Relaxed&) = delete;

    [[nodiscard]] T load() const noexcept { return value_.load(std::memory_order_relaxed); }
    void store(T value) noexcept { value_.store(value, std::memory_order_relaxed); }
    T exchange(T value) noexcept { return value_.exchange(value, std::memory_order_relaxed); }
    T add(T delta) noexcept
        requires std::is_integral_v<T>
    {
        return value_.fetch_add(delta, std::memory_order_relaxed) + delta;
    }

private:
    std::atomic<T> value_;
};

using dsp::clamp_setting;

/// Within one float step of unity: the multiply would change nothing audible and is skipped.
[[nodiscard]] inline bool is_unity(float gain) noexcept {
    return !dsp::setting_moved(gain, 1.0f);
}

}  // namespace vantor::audio_engine
