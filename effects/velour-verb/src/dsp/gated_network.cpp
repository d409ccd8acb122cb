/*
 * Runs eight feedback lines without modulation, at a fixed feedback of 0.9, and lets them be heard
 * only for a set time after a loud input. The lines run on while the gate is shut, since the gain
 * is applied to the output alone. counter_ holds the frames since the trigger and hold_ the length
 * of the opening; gain_ is worked out from the two every 64 frames.
 */
#include "vantor/velour-verb/dsp/gated_network.hpp"

#include <algorithm>
#include <cmath>

namespace vantor::velour_verb {

namespace {
constexpr HadamardLines::Frame kBaseLengths{823, 1039, 1277, 1511, 1789, 2053, 2339, 2617};
constexpr float kFeedback = 0.9f;
constexpr float kThreshold = 0.05f;
constexpr std::uint32_t kGainInterval = 64;  // frames between two updates of the gate's gain
}  // namespace

// p is the elapsed share of the hold. With shape 0 the gain stays at 1 up to 0.85 and then falls
// in a straight line, so p = 0.925 gives 1 - 0.075 / 0.15 = 0.5. From shape 0.67 up the gain
// climbs instead and drops to 0 at p = 0.95.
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
    lines_.allocate(kBaseLengths, 2.0f, s_);
    hold_ = static_cast<std::uint64_t>(0.5f * sample_rate);
    clear();
}

void GatedNetwork::clear() noexcept {
    diffuser_.clear();
    lines_.clear();
    gain_ = 0;
    sub_counter_ = 0;
    // Shut, whatever hold the next configure sets: only a trigger opens the gate.
    counter_ = UINT64_MAX;
}

void GatedNetwork::configure(const NetworkSettings& p) noexcept {
    const float size = std::clamp(p.size, 0.0f, 1.0f);
    lines_.set_read_lengths(s_ * (0.7f + 0.6f * p.size));
    hold_ = static_cast<std::uint64_t>((0.1f + 2.9f * size) * rate_);
    const float corner = std::clamp(std::clamp(p.high_mult, 0.1f, 1.0f) * p.high_freq, 500.0f, 16000.0f);
    lines_.set_filters(corner, p.bass_freq, p.bass_mult, kFeedback, rate_);
    const float e = std::clamp(p.diffusion, 0.0f, 1.0f);
    diffuser_.set_coefficients(0.78f * e, 0.68f * e);
    shape_ = std::clamp(p.attack, 0.0f, 1.0f);
}

StereoSample GatedNetwork::process(float input) noexcept {
    // A loud frame inside the hold does not restart it; a new trigger counts once the hold has run
    // out.
    if (std::fabs(input) > kThreshold && counter_ >= hold_) counter_ = 0;
    if (sub_counter_ == 0) {
        gain_ = counter_ >= hold_
                    ? 0.0f
                    : gate_gain(static_cast<float>(counter_) / static_cast<float>(std::max<std::uint64_t>(hold_, 1)),
                                shape_);
    }
    sub_counter_ = (sub_counter_ + 1) % kGainInterval;
    // Stops at UINT64_MAX, the mark for shut; a wrap to 0 would open the gate without a trigger.
    if (counter_ != UINT64_MAX) ++counter_;

    const float x = diffuser_.process(input);
    auto y = lines_.read(0.0f);
    const StereoSample out = lines_.feed_back(y, kFeedback, x);
    return {gain_ * out.left, gain_ * out.right};
}

}  // namespace vantor::velour_verb
