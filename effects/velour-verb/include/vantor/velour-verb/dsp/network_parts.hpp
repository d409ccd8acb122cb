#pragma once
/// The parts the three reverb networks share. Lengths are given in samples at 29761 Hz and scaled
/// to the running rate by s = rate / 29761. Real-time safe once allocated.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "vantor/base/dsp/delay_line.hpp"

namespace vantor::velour_verb {

inline constexpr float kReferenceRate = 29761.0f;

/// Four allpass stages in series that smear the input before it enters a network.
class InputDiffuser {
public:
    /// Stage lengths ⌊base × scale⌋ for the bases 142, 107, 379, 277.
    void allocate(float scale);
    void clear() noexcept;
    /// Stages 1 and 2 get `first`, stages 3 and 4 `second`.
    void set_coefficients(float first, float second) noexcept;

    float process(float u) noexcept {
        for (auto& stage : stages_) u = stage.process(u);
        return u;
    }

private:
    std::array<dsp::AllpassStage, 4> stages_;
};

/// A bounded random walk driven by a 32-bit shift register; every walk starts from one seed.
class RandomWalk {
public:
    explicit RandomWalk(float limit) noexcept : limit_(limit) {}
    void set_step(float step) noexcept { step_ = step; }
    void clear_value() noexcept { value_ = 0; }
    [[nodiscard]] float value() const noexcept { return value_; }

    float next() noexcept {
        state_ = (state_ >> 1) | (((state_ ^ (state_ >> 1) ^ (state_ >> 3) ^ (state_ >> 12)) & 1u) << 31);
        const float u = static_cast<float>(state_) * 0x1p-32f * 2.0f - 1.0f;
        if (limit_ <= 0) return value_ = 0;
        value_ += u * step_;
        // Soft bound: past half the limit the walk is pressed back along tanh.
        if (std::fabs(value_ / limit_) >= 0.5f) value_ = limit_ * std::tanh(value_ / limit_);
        return value_;
    }

private:
    float value_ = 0;
    std::uint32_t state_ = 0xACE1u;
    float step_ = 0.001f;
    float limit_;
};

/// A Lorenz oscillator (σ 10, ρ 28, β 8/3) stepped by Euler's rule; an overflow restarts it.
class LorenzModulator {
public:
    void set_time_step(float dt) noexcept { dt_ = dt; }
    void clear() noexcept { x_ = 0.1f, y_ = 0, z_ = 0; }

    /// One step; returns the new x.
    float next() noexcept {
        constexpr float sigma = 10, rho = 28, beta = 8.0f / 3.0f;
        const float x = x_ + dt_ * sigma * (y_ - x_);
        const float y = y_ + dt_ * (x_ * (rho - z_) - y_);
        const float z = z_ + dt_ * (x_ * y_ - beta * z_);
        if (!std::isfinite(x)) {
            clear();
            return x_;
        }
        x_ = x, y_ = y, z_ = z;
        return x_;
    }

private:
    float x_ = 0.1f, y_ = 0, z_ = 0, dt_ = 0.0001f;
};

/// The damping low-pass and the low band of one feedback path.
struct LoopFilter {
    float damping = 0, low = 0;

    float process(float w, float damping_coef, float low_coef, float low_gain, bool low_band) noexcept {
        damping = w + (damping - w) * damping_coef;
        w = damping;
        if (!low_band) return w;
        low = w + (low - w) * low_coef;
        return w - low + low_gain * low;
    }
    void clear() noexcept { damping = low = 0; }
};

/// The gain of the low band inside a loop whose decay gain is `g`: `bass_mult`, held where the
/// loop would otherwise gain energy (g · gain ≤ 0.98), and never below 1 on that account. The
/// stored and reported `bass_mult` stays as the user set it.
[[nodiscard]] inline float stable_low_band_gain(float bass_mult, float g) noexcept {
    return g > 0 ? std::min(bass_mult, std::max(1.0f, 0.98f / g)) : bass_mult;
}

/// The damping corner in Hz: `high_mult` (times a voicing's damping scale, at most 1, at least
/// 0.1) of `high_freq`, within 500..16000 Hz.
[[nodiscard]] inline float damping_corner(float high_mult, float damping_scale, float high_freq) noexcept {
    const float h = std::max(std::min(std::clamp(high_mult, 0.0f, 1.0f) * damping_scale, 1.0f), 0.1f) * high_freq;
    return std::clamp(h, 500.0f, 16000.0f);
}

/// exp(−2π f / rate): the coefficient of a one-pole low-pass at `hz`.
[[nodiscard]] inline float one_pole_corner(float hz, float rate) noexcept {
    return std::exp(-2.0f * static_cast<float>(M_PI) * hz / rate);
}

}  // namespace vantor::velour_verb
