#pragma once
/// One field of a record shared with the audio thread: written by commands, read by the audio
/// thread once per block, both without a lock. No ordering between fields is promised: a block may
/// see some fields of an update and not yet others (a new volume with an old mute); a field is
/// never torn.

#include <atomic>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace vantor::dsp {

template <class T>
class Relaxed {
    static_assert(std::atomic<T>::is_always_lock_free, "the audio thread must never wait for a field");

public:
    constexpr Relaxed(T value = T{}) noexcept : value_(value) {}
    Relaxed(const Relaxed&) = delete;
    Relaxed& operator=(const Relaxed&) = delete;

    [[nodiscard]] T load() const noexcept { return value_.load(std::memory_order_relaxed); }
    void store(T value) noexcept { value_.store(value, std::memory_order_relaxed); }
    T exchange(T value) noexcept { return value_.exchange(value, std::memory_order_relaxed); }
    /// The value after adding `delta`.
    T add(T delta) noexcept
        requires std::is_integral_v<T>
    {
        return value_.fetch_add(delta, std::memory_order_relaxed) + delta;
    }

private:
    std::atomic<T> value_;
};

using SharedFloat = Relaxed<float>;
using SharedIndex = Relaxed<std::uint32_t>;
using SharedFlag = Relaxed<bool>;

/// Raises a value below `low` to `low`, then lowers one above `high` to `high`. NaN counts as
/// below the range, so a record never holds one.
[[nodiscard]] constexpr float clamp_setting(float value, float low, float high) noexcept {
    if (!(value >= low)) return low;
    return value > high ? high : value;
}

/// A setting counts as moved when it changed by more than one float epsilon; coefficients are
/// recomputed only then.
inline constexpr float kSettingTolerance = 1.1920929e-7f;

[[nodiscard]] inline bool setting_moved(float now, float before) noexcept {
    return std::fabs(now - before) > kSettingTolerance;
}

}  // namespace vantor::dsp
