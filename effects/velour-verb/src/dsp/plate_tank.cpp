/*
 * Sends a diffused mono input through two halves that feed each other, and builds stereo from
 * twelve taps on their plain delays. In each half the signal passes a modulated allpass, a delay,
 * the loop filter, a second allpass and a second delay, whose output enters the other half one
 * frame later, scaled by g_. allocate sizes the buffers from kHallTank. configure must follow it
 * and come before process, since it turns the voicing and settings into read distances, taps and
 * gains.
 */
#include "vantor/velour-verb/dsp/plate_tank.hpp"

#include <algorithm>
#include <cmath>

namespace vantor::velour_verb {

namespace {
// Extra frames in the modulated allpass buffers, so that the swing has room beyond the scaled base
// length.
constexpr std::size_t kModulationHeadroom = 127;
constexpr float kModulationSamples = 12.0f;  // sine swing of the modulated allpasses at full depth
constexpr float kTapGain = 0.3f;
constexpr float kTwoPi = 2.0f * static_cast<float>(M_PI);

std::size_t scaled(float length, float scale) noexcept {
    return static_cast<std::size_t>(length * scale);
}
}  // namespace

void PlateTank::allocate(float sample_rate) {
    rate_ = sample_rate;
    s_ = sample_rate / kReferenceRate;
    // Twice the tank's length at this sample rate, because the size setting and the voicing's size
    // scale stretch the reads beyond the nominal lengths.
    const float k = 2 * s_;
    diffuser_.allocate(k);
    left_.modulated.allocate(dsp::power_of_two_above(scaled(kHallTank[0], k) + kModulationHeadroom));
    left_.delay1.allocate(scaled(kHallTank[1], k));
    left_.allpass.allocate(scaled(kHallTank[2], k));
    left_.delay2.allocate(scaled(kHallTank[3], k));
    right_.modulated.allocate(dsp::power_of_two_above(scaled(kHallTank[4], k) + kModulationHeadroom));
    right_.delay1.allocate(scaled(kHallTank[5], k));
    right_.allpass.allocate(scaled(kHallTank[6], k));
    right_.delay2.allocate(scaled(kHallTank[7], k));
    phase1_ = 0;
    const float whole_rate = std::floor(sample_rate);
    // About an eighth of a cycle ahead of phase1_, so the halves do not swing together: at 48 kHz
    // it is 12000 * 0.5 / 48000 = 0.125.
    phase2_ = std::fmod(std::floor(whole_rate / 4) * 0.5f / sample_rate, 1.0f);
}

void PlateTank::clear() noexcept {
    diffuser_.clear();
    for (Half* half : {&left_, &right_}) {
        half->modulated.clear();
        half->delay1.clear();
        half->delay2.clear();
        half->allpass.clear();
        half->filter.clear();
        // This is the feedback held between frames; left as it was, it would put the old tail back
        // into the cleared tank on the next frame.
        half->output = 0;
    }
}

void PlateTank::configure(const ModeVoicing& v, const NetworkSettings& p) noexcept {
    const float o = s_ * v.size_scale * (0.4f + 1.1f * std::clamp(p.size, 0.0f, 1.0f));
    // The output taps, at the tank's own scale: six for each channel, three added, three taken away.
    auto tap = [o](const dsp::DelayLine& line, float position) {
        // A tap that the size pushes past the end of its line is held at the last frame of the
        // buffer.
        return std::min(line.capacity() - 1, scaled(position, o));
    };
    // process reads these by position: 0 to 2 are added and 3 to 5 subtracted for the left, 6 to 8
    // added and 9 to 11 subtracted for the right. The line given here only limits the distance, so
    // it must be the same line that process reads at that index.
    taps_ = {tap(right_.delay1, 266), tap(right_.delay1, 2974), tap(right_.delay2, 1913), tap(left_.delay1, 1996),
             tap(left_.delay2, 1990), tap(left_.delay2, 187),   tap(left_.delay1, 353),   tap(left_.delay1, 3627),
             tap(left_.delay2, 1228), tap(right_.delay1, 2673), tap(right_.delay2, 2111), tap(right_.delay2, 335)};
    const float spread = std::min(v.diffusion_scale, 1.5f) * std::clamp(p.diffusion, 0.0f, 1.0f);
    diffuser_.set_coefficients(v.c1 * spread, v.c2 * spread);

    auto read = [o](float length, std::size_t capacity) {
        return std::clamp<std::size_t>(scaled(length, o), 1, capacity - 1);
    };
    reads_ = {read(v.tank[1], left_.delay1.capacity()), read(v.tank[3], left_.delay2.capacity()),
              read(v.tank[5], right_.delay1.capacity()), read(v.tank[7], right_.delay2.capacity())};
    left_.allpass.set(read(v.tank[2], left_.allpass.capacity()), v.decay_diffusion_2);
    right_.allpass.set(read(v.tank[6], right_.allpass.capacity()), v.decay_diffusion_2);
    left_.base_delay = v.tank[0] * o;
    right_.base_delay = v.tank[4] * o;
    decay_diffusion_1_ = v.decay_diffusion_1;

    // −60 dB after `decay` seconds, counting a pass through one half as its two delays (the
    // allpasses make the real pass a little longer, and the tail with it).
    const float pass_seconds = static_cast<float>(reads_[0] + reads_[1] + reads_[2] + reads_[3]) / (2 * rate_);
    g_ = std::min(std::pow(10.0f, -3.0f * pass_seconds / std::max(p.decay, 0.1f)), 0.9999f);

    damping_coef_ = one_pole_corner(damping_corner(p.high_mult, v.damping_scale, p.high_freq), rate_);
    low_coef_ = one_pole_corner(p.bass_freq, rate_);
    low_band_ = dsp::setting_moved(p.bass_mult, 1.0f);
    // Needs the new g_, so it has to stay after the line that computes it.
    low_gain_ = stable_low_band_gain(p.bass_mult, g_);

    const float q = p.mod_rate * v.rate_scale;
    increment_ = std::clamp(q, 0.01f, 20.0f) / rate_;
    walk_.set_step(0.002f * q);
    modulation_ = v.modulation;
    depth_scale_ = v.depth_scale;
}

StereoSample PlateTank::process(float input, float depth) noexcept {
    const float d = depth * depth_scale_;
    float m1 = 0, m2 = 0;
    if (modulation_ == Modulation::sine) {
        m1 = kModulationSamples * d * std::sin(kTwoPi * phase1_);
        m2 = kModulationSamples * d * std::sin(kTwoPi * phase2_);
        phase1_ += increment_;
        phase2_ += increment_;
        // One subtraction is enough, as configure limits the rate to 20 Hz and the increment is
        // far below 1 at audio rates.
        if (phase1_ >= 1) phase1_ -= 1;
        if (phase2_ >= 1) phase2_ -= 1;
    } else {
        // Both halves get the same walk value here, where the sine gives each its own phase.
        m1 = m2 = walk_.next() * d;
    }
    const float x = diffuser_.process(input);
    // Both halves hear the other's output of the previous frame.
    const float into_left = x + g_ * right_.output, into_right = x + g_ * left_.output;
    auto half = [&](Half& h, float u, float m, std::size_t read1, std::size_t read2) {
        const float t = h.modulated.back_fractional(std::max(1.0f, h.base_delay + m));
        // Allpass around the modulated line: v goes in and t - c * v comes out, with c the decay
        // diffusion. t must be read before v is written, because v depends on it.
        const float v = u + decay_diffusion_1_ * t;
        h.modulated.write(v);
        h.delay1.write(t - decay_diffusion_1_ * v);
        const float w = h.filter.process(h.delay1.back(read1), damping_coef_, low_coef_, low_gain_, low_band_);
        h.delay2.write(h.allpass.process(w));
        return h.delay2.back(read2);
    };
    left_.output = half(left_, into_left, m1, reads_[0], reads_[1]);
    right_.output = half(right_, into_right, m2, reads_[2], reads_[3]);

    const auto& t = taps_;
    // Each channel adds taps from the opposite half and subtracts taps from its own, which makes
    // the two differ although the input is mono.
    const float left = right_.delay1.back(t[0]) + right_.delay1.back(t[1]) + right_.delay2.back(t[2]) -
                       left_.delay1.back(t[3]) - left_.delay2.back(t[4]) - left_.delay2.back(t[5]);
    const float right = left_.delay1.back(t[6]) + left_.delay1.back(t[7]) + left_.delay2.back(t[8]) -
                        right_.delay1.back(t[9]) - right_.delay2.back(t[10]) - right_.delay2.back(t[11]);
    return {kTapGain * left, kTapGain * right};
}

}  // namespace vantor::velour_verb
