#pragma once
/// Parameters shared with the audio threads: single values stored and loaded as relaxed atomics.
/// Writers store one field at a time; the audio thread loads each field once per block. No
/// ordering between fields is promised: a block may see a new volume with an old mute.

#include <atomic>
#include <cstdint>

namespace vantor::audio {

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

/// Clamps a setting into [low, high]; NaN counts as below the range, so no record holds one.
[[nodiscard]] constexpr float clamp_setting(float value, float low, float high) noexcept {
    if (!(value >= low)) return low;
    return value > high ? high : value;
}

/// Within one float step of unity: the multiply would change nothing audible and is skipped.
[[nodiscard]] constexpr bool is_unity(float gain) noexcept {
    float d = gain - 1.0f;
    return (d < 0 ? -d : d) <= 1.1920929e-7f;
}

}  // namespace vantor::audio
