#include "vantor/velour_verb/dsp/gated_network.hpp"

#include <algorithm>
#include <cmath>

namespace vantor::velour_verb {

namespace {
constexpr std::array<float, GatedNetwork::kLines> kBaseLengths{823, 1039, 1277, 1511, 1789, 2053, 2339, 2617};
constexpr float kFeedback = 0.9f;
constexpr float kThreshold = 0.05f;
constexpr std::uint32_t kGainInterval = 64;  // frames between two updates of the gate's gain
}  // namespace

float gate_gain(float p, float shape) noexcept {
    if (p >= 1) return 0;
    if (shape < 0.33f) {
        const float k = 0.85f + 0.3f * shape;
        return p < k ? 1.0f : 1.0f - (p - k) / (1.0f - k);
    }
    if (shape < 0.67f) return p < 0.7f ? 1.0f : 1.0f - (p - 0.7f) / 0.3f;
    return p < 0.95f ? std::pow(p / 0.95f, 1.0f + 6.0f * (shape - 0.67f)) : 0.0f;
}

void GatedNetwork::allocate(float sample_rate) {
    rate_ = sample_rate;
    s_ = sample_rate / kReferenceRate;
    diffuser_.allocate(s_);
    diffuser_.set_coefficients(0.78f, 0.68f);
    for (std::size_t i = 0; i < kLines; ++i) {
        lines_[i].allocate(static_cast<std::size_t>(2 * kBaseLengths[i] * s_));
        reads_[i] = static_cast<std::size_t>(kBaseLengths[i] * s_);
    }
    hold_ = static_cast<std::uint64_t>(0.5f * sample_rate);
    clear();
}

void GatedNetwork::clear() noexcept {
    diffuser_.clear();
    for (auto& line : lines_) line.clear();
    for (auto& filter : filters_) filter.clear();
    gain_ = 0;
    sub_counter_ = 0;
    // Shut, whatever hold the next configure sets: only a trigger opens the gate.
    counter_ = UINT64_MAX;
}

void GatedNetwork::configure(const NetworkSettings& p) noexcept {
    const float size = std::clamp(p.size, 0.0f, 1.0f);
    const float c = 0.7f + 0.6f * p.size;
    for (std::size_t i = 0; i < kLines; ++i) {
        reads_[i] =
            std::clamp<std::size_t>(static_cast<std::size_t>(kBaseLengths[i] * s_ * c), 1, lines_[i].capacity() - 1);
    }
    hold_ = static_cast<std::uint64_t>((0.1f + 2.9f * size) * rate_);
    damping_coef_ =
        one_pole_corner(std::clamp(std::clamp(p.high_mult, 0.1f, 1.0f) * p.high_freq, 500.0f, 16000.0f), rate_);
    low_coef_ = one_pole_corner(p.bass_freq, rate_);
    low_band_ = std::fabs(p.bass_mult - 1.0f) >= kTolerance;
    low_gain_ = stable_low_band_gain(p.bass_mult, kFeedback);
    const float e = std::clamp(p.diffusion, 0.0f, 1.0f);
    diffuser_.set_coefficients(0.78f * e, 0.68f * e);
    shape_ = std::clamp(p.attack, 0.0f, 1.0f);
}

StereoSample GatedNetwork::process(float input) noexcept {
    if (std::fabs(input) > kThreshold && counter_ >= hold_) counter_ = 0;
    if (sub_counter_ == 0) {
        gain_ = counter_ >= hold_
                    ? 0.0f
                    : gate_gain(static_cast<float>(counter_) / static_cast<float>(std::max<std::uint64_t>(hold_, 1)),
                                shape_);
    }
    sub_counter_ = (sub_counter_ + 1) % kGainInterval;
    if (counter_ != UINT64_MAX) ++counter_;

    const float x = diffuser_.process(input);
    std::array<float, kLines> y;
    for (std::size_t i = 0; i < kLines; ++i) {
        y[i] = filters_[i].process(lines_[i].back(reads_[i]), damping_coef_, low_coef_, low_gain_, low_band_);
    }
    hadamard8(y);
    for (std::size_t i = 0; i < kLines; ++i) lines_[i].write(kFeedback * y[i] + x);
    return {gain_ * hadamard_left(y), gain_ * hadamard_right(y)};
}

}  // namespace vantor::velour_verb
