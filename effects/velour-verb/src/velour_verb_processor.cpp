/*
 * Turns a stereo block into a mix of dry signal and reverb, in place. Each frame is high-passed,
 * pre-delayed, summed to mono and sent through the active network, then through a DC filter and an
 * optional swell. Two networks are kept so that a change of mode or colour can fade from one to
 * the other. Settings come from the shared record once per block; some glide by frame, while the
 * networks are configured only at the start of a block.
 */
#include "vantor/velour-verb/velour_verb_processor.hpp"

#include <algorithm>
#include <cmath>

#include "vantor/base/dsp/cookbook.hpp"
#include "vantor/base/dsp/decibels.hpp"

namespace vantor::velour_verb {

namespace {
constexpr float kInputHighPassHz = 20.0f;
constexpr float kCrossfadeSeconds = 0.08f;
constexpr float kSwellOff = 0.01f;
}  // namespace

void VelourVerbProcessor::prepare(std::uint32_t sample_rate, std::size_t /*max_block_frames*/) {
    realtime::assert_off_audio_thread();
    const float r = static_cast<float>(sample_rate);
    sample_rate_ = r;
    // Room for the longest pre-delay, 250 ms.
    pre_delay_left_.allocate(dsp::power_of_two_above(sample_rate / 4));
    pre_delay_right_.allocate(dsp::power_of_two_above(sample_rate / 4));
    for (auto& network : networks_) network.allocate(r);
    active_ = 0;
    current_mode_ = current_color_ = 0;
    crossfade_pos_ = 1;
    // At 48 kHz the fade lasts 0.08 * 48000 = 3840 frames, so each frame adds 1/3840. The floor of
    // 1 frame keeps the step finite.
    crossfade_step_ = 1.0f / std::max(kCrossfadeSeconds * r, 1.0f);
    crossfading_ = false;
    const auto angle = dsp::cookbook::angle(kInputHighPassHz, r);
    // sin(w0) / (2Q) with Q = 0.707, which gives a flat passband without a peak near 20 Hz.
    high_pass_ = dsp::cookbook::high_pass(angle, angle.sin_w0 / 2.0f / 0.707f);

    // The glides start at the record's defaults, so a default record starts without a glide.
    const std::pair<dsp::Glide*, std::pair<float, float>> glides[] = {
        {&glides_.pre_delay, {0.05f, 20.0f}}, {&glides_.size, {0.1f, 0.5f}},   {&glides_.decay, {0.05f, 1.5f}},
        {&glides_.mix, {0.02f, 1.0f}},        {&glides_.depth, {0.05f, 0.5f}}, {&glides_.attack, {0.03f, 0.0f}}};
    for (const auto& [glide, time_and_start] : glides) {
        glide->set_time(time_and_start.first, r);
        glide->jump_to(time_and_start.second);
    }
    reset();
    // Set last: until then process returns at once and leaves the block as it came.
    prepared_ = true;
}

// Clears the audio history only. The glides, the chosen mode and colour and the position of a
// crossfade stay as they are.
void VelourVerbProcessor::reset() noexcept {
    pre_delay_left_.clear();
    pre_delay_right_.clear();
    for (auto& network : networks_) network.clear();
    high_pass_left_.clear();
    high_pass_right_.clear();
    dc_left_ = dc_right_ = {};
    swell_left_ = swell_right_ = 0;
}

void VelourVerbProcessor::switch_networks(std::uint32_t mode, std::uint32_t color) noexcept {
    // The network fading out keeps its state and its last set-up; the new one starts silent.
    active_ = 1 - active_;
    crossfade_pos_ = 0;
    crossfading_ = true;
    networks_[active_].clear();
    current_mode_ = mode;
    current_color_ = color;
}

// Outside a crossfade only the active network runs. The other stands still with its old tail,
// which switch_networks clears before that network is heard again.
StereoSample VelourVerbProcessor::wet_for(float input, float depth) noexcept {
    const StereoSample active = networks_[active_].process(input, depth);
    if (!crossfading_) return active;
    const StereoSample other = networks_[1 - active_].process(input, depth);
    // Taken before the position advances, so the first frame of a fade is wholly the old network
    // and the output does not jump.
    const float c = std::clamp(crossfade_pos_, 0.0f, 1.0f);
    crossfade_pos_ += crossfade_step_;
    if (crossfade_pos_ >= 1) {
        crossfade_pos_ = 1;
        crossfading_ = false;
    }
    return {active.left * c + other.left * (1 - c), active.right * c + other.right * (1 - c)};
}

void VelourVerbProcessor::process(dsp::StereoBlock block) noexcept {
    const std::size_t frames = block.frames();
    if (!prepared_) return;
    VelourVerbShared& s = *shared_;
    // The audio passes through untouched. Glides, delays and networks stand still meanwhile, so
    // leaving bypass picks up the tail where it stopped.
    if (s.bypass.load()) {
        s.input_peak.store(0);
        s.output_peak.store(0);
        return;
    }
    if (frames == 0) return;
    const std::uint32_t mode = effective_mode(s.mode.load());
    const std::uint32_t stored_color = s.color.load();
    // Unknown colours count as 0 before the comparison below, so a change between two values with
    // the same effect starts no crossfade.
    const std::uint32_t color = stored_color == 1 || stored_color == 2 ? stored_color : 0;
    if (mode != current_mode_ || color != current_color_) switch_networks(mode, color);

    glides_.pre_delay.set_target(s.pre_delay_ms.load());
    glides_.size.set_target(s.size.load());
    glides_.decay.set_target(s.decay.load());
    glides_.mix.set_target(s.mix.load());
    glides_.depth.set_target(s.mod_depth.load());
    glides_.attack.set_target(s.attack.load());
    const NetworkSettings settings{.size = glides_.size.value(),
                                   .decay = glides_.decay.value(),
                                   .high_freq = s.high_freq.load(),
                                   .high_mult = s.high_mult.load(),
                                   .bass_freq = s.bass_freq.load(),
                                   .bass_mult = s.bass_mult.load(),
                                   .mod_rate = s.mod_rate.load(),
                                   .diffusion = s.diffusion.load(),
                                   .color = color,
                                   .attack = s.attack.load()};
    // Has to come after the switch, so that a newly chosen network is set up before its first
    // frame. The one fading out is not configured again.
    networks_[active_].configure(mode, settings);

    const float r = sample_rate_;
    float input_peak = 0, output_peak = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        // Read before the block is overwritten. The dry path skips the high-pass and the
        // pre-delay.
        const float dry_left = block.left(i), dry_right = block.right(i);
        pre_delay_left_.write(high_pass_left_.process(high_pass_, dry_left));
        pre_delay_right_.write(high_pass_right_.process(high_pass_, dry_right));
        const float pre_delay = glides_.pre_delay.next();
        // The results are not needed here; stepping once per frame keeps the glide times
        // independent of block size, and the next block's configure takes the values reached.
        glides_.size.next();
        glides_.decay.next();
        const float mix = glides_.mix.next(), depth = glides_.depth.next(), attack = glides_.attack.next();

        // 20 ms at 48 kHz becomes 960 frames.
        const float delay = std::max(0.0f, pre_delay * 0.001f * r);
        const float input = (pre_delay_left_.back_fractional(delay) + pre_delay_right_.back_fractional(delay)) * 0.5f;
        const StereoSample wet = wet_for(input, depth);
        float left = dc_left_.process(wet.left), right = dc_right_.process(wet.right);
        // The Nonlin mode is left out because there the attack setting already chooses the gate's
        // shape.
        if (attack > kSwellOff && current_mode_ != kNonlinMode) {
            // The envelope follows the wet signal itself: quiet parts of the tail are pulled
            // down more than loud ones, so the tail swells in.
            const float k = std::exp(-1.0f / std::max(attack * 2.0f * r, 1.0f));
            swell_left_ += (1 - k) * (std::fabs(left) - swell_left_);
            swell_right_ += (1 - k) * (std::fabs(right) - swell_right_);
            // The level serves as the gain, up to 1: a wet signal steady at 0.1 settles at 0.1 *
            // 0.1 = 0.01.
            left *= std::min(swell_left_, 1.0f);
            right *= std::min(swell_right_, 1.0f);
        }
        const float out_left = (1 - mix) * dry_left + mix * left, out_right = (1 - mix) * dry_right + mix * right;
        block.left(i) = out_left;
        block.right(i) = out_right;
        input_peak = dsp::peak_with(input_peak, dry_left, dry_right);
        output_peak = dsp::peak_with(output_peak, out_left, out_right);
    }
    s.input_peak.store(input_peak);
    s.output_peak.store(output_peak);
}

}  // namespace vantor::velour_verb
