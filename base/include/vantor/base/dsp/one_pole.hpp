#pragma once
/// One-pole smoothing: the building block of every envelope, glide and damping filter.

#include <cmath>

namespace vantor::dsp {

/// The per-sample coefficient c of a one-pole with a time constant of `seconds` (63 % of a step
/// covered in that time): c = e^(−1 / (seconds · rate)). 0, an instant follower, when either
/// argument is not positive.
template <class T>
[[nodiscard]] T time_coefficient(T seconds, T sample_rate) noexcept {
    if (!(seconds > 0) || !(sample_rate > 0)) return T(0);
    return std::exp(T(-1) / (seconds * sample_rate));
}

/// As `time_coefficient`, for a time in milliseconds.
template <class T>
[[nodiscard]] T ms_coefficient(T milliseconds, T sample_rate) noexcept {
    return time_coefficient(milliseconds * T(0.001), sample_rate);
}

/// One step of a one-pole with coefficient c: the state moves a share (1 − c) of the way to `x`.
template <class T>
[[nodiscard]] constexpr T one_pole_step(T state, T x, T coefficient) noexcept {
    return state + (x - state) * (T(1) - coefficient);
}

/// A parameter glide: each sample the value covers a fixed share of the distance to its target.
/// Real-time safe; holds its state inline.
class Glide {
public:
    /// `seconds` is how long the value takes to cover 95 % of a step.
    void set_time(float seconds, float sample_rate) noexcept {
        share_ = 1.0f - std::exp(-3.0f / (seconds * sample_rate));
    }
    void jump_to(float value) noexcept { value_ = target_ = value; }
    void set_target(float target) noexcept { target_ = target; }

    float next() noexcept {
        value_ += (target_ - value_) * share_;
        return value_;
    }
    [[nodiscard]] float value() const noexcept { return value_; }

private:
    float value_ = 0, target_ = 0, share_ = 1;
};

}  // namespace vantor::dsp
