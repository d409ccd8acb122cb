#include "vantor/vcomp/lookahead_limiter.hpp"

#include <algorithm>
#include <cmath>

#include "vantor/base/dsp/one_pole.hpp"

namespace vantor::vcomp {

namespace {
constexpr float kLookaheadSeconds = 0.0015f;
constexpr float kReleaseSeconds = 0.060f;
}  // namespace

void LookaheadLimiter::configure(float sample_rate) noexcept {
    const auto frames = static_cast<std::size_t>(std::round(kLookaheadSeconds * std::max(sample_rate, 0.0f)));
    lookahead_ = std::clamp<std::size_t>(frames, 1, kMaxLookahead);
    // The attack covers about 8 time constants within the look-ahead, so the gain has settled
    // by the time the peak that lowered it leaves the delay.
    attack_coef_ = std::exp(-8.0f / static_cast<float>(lookahead_));
    release_coef_ = dsp::time_coefficient(kReleaseSeconds, sample_rate);
    clear();
}

void LookaheadLimiter::clear() noexcept {
    delay_left_.fill(0.0f);
    delay_right_.fill(0.0f);
    delay_pos_ = window_head_ = window_len_ = 0;
    sample_count_ = 0;
    gain_ = 1.0f;
}

// A monotonic queue: from head to tail the peaks decrease, so the head is the window's maximum.
float LookaheadLimiter::window_peak(float p) noexcept {
    while (window_len_ > 0 && window_[(window_head_ + window_len_ - 1) % kWindowCells].peak <= p) --window_len_;
    window_[(window_head_ + window_len_) % kWindowCells] = {sample_count_, p};
    ++window_len_;
    const std::uint64_t span = lookahead_ + 1;
    while (window_len_ > 0 && window_[window_head_].frame + span <= sample_count_) {
        window_head_ = (window_head_ + 1) % kWindowCells;
        --window_len_;
    }
    ++sample_count_;
    return window_[window_head_].peak;
}

void LookaheadLimiter::process(float& left, float& right) noexcept {
    const float peak = window_peak(std::max(std::fabs(left), std::fabs(right)));
    const float target = peak > kCeiling ? kCeiling / peak : 1.0f;
    gain_ = dsp::one_pole_step(gain_, target, target < gain_ ? attack_coef_ : release_coef_);

    const float delayed_left = delay_left_[delay_pos_], delayed_right = delay_right_[delay_pos_];
    delay_left_[delay_pos_] = left;
    delay_right_[delay_pos_] = right;
    delay_pos_ = delay_pos_ + 1 == lookahead_ ? 0 : delay_pos_ + 1;

    // The one-pole attack can trail a steep peak; the ceiling is a promise, so hold it.
    left = std::clamp(delayed_left * gain_, -kCeiling, kCeiling);
    right = std::clamp(delayed_right * gain_, -kCeiling, kCeiling);
}

}  // namespace vantor::vcomp
