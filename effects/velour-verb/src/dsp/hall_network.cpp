/*
 * Derives loop gain, filters and modulation speed from the settings, then for each frame reads the
 * lines at one shared offset, rounds them if a colour is set, and feeds them back. allocate comes
 * first because configure fits the read lengths to the buffers; process relies on the gain and
 * filters that configure left.
 */
#include "vantor/velour-verb/dsp/hall_network.hpp"

#include <algorithm>
#include <cmath>

namespace vantor::velour_verb {

namespace {
constexpr HadamardLines::Frame kBaseLengths{1669, 1999, 2341, 2671, 3023, 3359, 3701, 4049};
// Line buffers hold 2.5 times the base lengths for the largest sizes.
constexpr float kCapacityScale = 2.5f;
constexpr float kLorenzGain = 0.05f, kLorenzSamples = 3.0f;
}  // namespace

void HallNetwork::allocate(float sample_rate) {
    rate_ = sample_rate;
    s_ = sample_rate / kReferenceRate;
    diffuser_.allocate(s_);
    lines_.allocate(kBaseLengths, kCapacityScale, s_);
}

void HallNetwork::clear() noexcept {
    diffuser_.clear();
    lines_.clear();
    walk_.clear_value();
    lorenz_.clear();
}

void HallNetwork::configure(const ModeVoicing& v, const NetworkSettings& p) noexcept {
    const float mean = lines_.set_read_lengths(s_ * v.size_scale * (0.4f + 1.5f * std::clamp(p.size, 0.0f, 1.0f)));
    // One pass takes mean / rate_ seconds, and the gain brings the tail down 60 dB in p.decay
    // seconds: a mean of 4800 frames at 48 kHz with 1 s of decay gives 10^-0.3 = 0.501, and ten
    // passes reach -60 dB. The floor of 0.1 s also avoids a division by zero.
    feedback_ = std::min(std::pow(10.0f, -3.0f * mean / rate_ / std::max(p.decay, 0.1f)), 0.9999f);
    lines_.set_filters(damping_corner(p.high_mult, v.damping_scale, p.high_freq), p.bass_freq, p.bass_mult, feedback_,
                       rate_);

    const float q = p.mod_rate * v.rate_scale;
    walk_.set_step(0.0015f * q);
    lorenz_.set_time_step(std::clamp(1.5f * q / rate_, 0.00001f, 0.01f));
    modulation_ = v.modulation;
    depth_scale_ = v.depth_scale;

    const float spread = std::min(v.diffusion_scale, 1.5f) * std::clamp(p.diffusion, 0.0f, 1.0f);
    diffuser_.set_coefficients(v.c1 * spread, v.c2 * spread);
    quantum_ = p.color == 1 ? 32768.0f : p.color == 2 ? 2048.0f : 0.0f;
}

StereoSample HallNetwork::process(float input, float depth) noexcept {
    const float d = depth * depth_scale_;
    // The scaled Lorenz value is limited to ±2, which keeps the swing within ±6 frames times d.
    const float offset = modulation_ == Modulation::lorenz
                             ? kLorenzSamples * std::clamp(kLorenzGain * lorenz_.next(), -2.0f, 2.0f) * d
                             : walk_.next() * d;
    const float x = diffuser_.process(input);
    auto y = lines_.read(offset);
    // Rounding inside the loop ends the tail: with 2048 steps a line output under 1/4096 becomes
    // exactly 0 and feeds nothing back.
    if (quantum_ > 0) {
        for (float& v : y) v = std::round(v * quantum_) / quantum_;  // the grain of an old converter
    }
    return lines_.feed_back(y, feedback_, x);
}

}  // namespace vantor::velour_verb
