/*
 * Compresses stereo blocks in place, deriving one gain per frame from both channels so that the
 * stereo image holds. The settings are read once per block; the detector, the smoothed gain in dB
 * and the limiter's delay carry over from block to block. prepare must run first, off the audio
 * thread, and until then process leaves the audio untouched. reset clears the signal memory but
 * keeps the coefficients, so processing can go on without another prepare.
 */
#include "vantor/vcomp/vcomp_processor.hpp"

#include <algorithm>
#include <cmath>

#include "vantor/base/dsp/decibels.hpp"
#include "vantor/base/dsp/one_pole.hpp"
#include "vantor/vcomp/gain_computer.hpp"

namespace vantor::vcomp {

namespace {
constexpr float kDetectorSeconds = 0.010f;
// An amplitude of 1e-9 is −180 dB, so this matches the floor given to gain_to_db, far below the
// knee at any threshold.
constexpr float kSilenceDb = -180.0f;
constexpr float kDeepestGainDb = -80.0f;
constexpr float kWarmth = 0.18f;
}  // namespace

// The settings as fixed for one block, so a command arriving midway takes effect from the next
// one.
struct VCompProcessor::BlockSettings {
    float threshold_db, slope, makeup, release_ms, punchy_coef;
    bool release_manual, punchy, warm;
};

void VCompProcessor::prepare(std::uint32_t sample_rate, std::size_t /*max_block_frames*/) {
    realtime::assert_off_audio_thread();
    sample_rate_ = static_cast<float>(sample_rate);
    detector_coef_ = dsp::time_coefficient(kDetectorSeconds, sample_rate_);
    // These must stay in step with the coefficients computed from them: process recomputes a
    // coefficient only when its setting has moved away from the value kept here.
    last_attack_ms_ = 5;
    last_release_ms_ = 100;
    attack_coef_ = dsp::ms_coefficient(last_attack_ms_, sample_rate_);
    release_coef_ = dsp::ms_coefficient(last_release_ms_, sample_rate_);
    limiter_.configure(sample_rate_);
    reset();
    prepared_ = true;
}

void VCompProcessor::reset() noexcept {
    detector_state_ = 0;
    gain_state_db_ = 0;
    limiter_.clear();
}

// Evaluated per frame while the gain recovers, since the time depends on the current reduction.
// With a 100 ms release and 10 dB of reduction, smooth gives 150 ms, punchy with manual release
// 100 ms and punchy without it 75 ms. Under 3 dB punchy gives 50 ms.
float VCompProcessor::release_coefficient(const BlockSettings& settings) const noexcept {
    const float g = gain_state_db_;
    if (!settings.punchy) return dsp::ms_coefficient(smooth_release_ms(settings.release_ms, g), sample_rate_);
    if (g > -3.0f) return settings.punchy_coef;
    return settings.release_manual ? release_coef_
                                   : dsp::ms_coefficient(auto_release_ms(settings.release_ms, g), sample_rate_);
}

void VCompProcessor::process(dsp::StereoBlock block) noexcept {
    const std::size_t frames = block.frames();
    if (!prepared_) return;
    VCompShared& s = *shared_;
    if (s.bypass.load()) return publish_meters(0, 0, 0, false);

    const float attack_ms = s.attack_ms.load(), release_ms = s.release_ms.load();
    if (dsp::setting_moved(attack_ms, last_attack_ms_)) {
        attack_coef_ = dsp::ms_coefficient(attack_ms, sample_rate_);
        last_attack_ms_ = attack_ms;
    }
    if (dsp::setting_moved(release_ms, last_release_ms_)) {
        release_coef_ = dsp::ms_coefficient(release_ms, sample_rate_);
        last_release_ms_ = release_ms;
    }
    // A ratio of 4 gives a slope of 0.75, and 1 gives 0, meaning no reduction.
    const BlockSettings settings{.threshold_db = s.threshold_db.load(),
                                 .slope = 1.0f - 1.0f / std::max(s.ratio.load(), 1.0f),
                                 .makeup = dsp::db_to_gain(s.output_gain_db.load()),
                                 .release_ms = release_ms,
                                 .punchy_coef = dsp::ms_coefficient(punchy_release_ms(release_ms), sample_rate_),
                                 .release_manual = s.release_manual.load(),
                                 .punchy = s.char_punchy.load(),
                                 .warm = s.char_warm.load()};
    // Leaves before the mean reduction is divided by the frame count.
    if (frames == 0) return publish_meters(0, 0, 0, false);

    float input_peak = 0, output_peak = 0, reduction_sum = 0;
    bool limited = false;
    for (std::size_t i = 0; i < frames; ++i) {
        float& left = block.left(i);
        float& right = block.right(i);
        input_peak = dsp::peak_with(input_peak, left, right);

        // Averages power, not samples, so opposed channels do not cancel in the detector.
        detector_state_ = dsp::one_pole_step(detector_state_, (left * left + right * right) * 0.5f, detector_coef_);
        const float level = dsp::gain_to_db(std::sqrt(detector_state_), 1e-9f, kSilenceDb);
        // With a threshold of −20 dB and a ratio of 4, a level of −8 dB is 12 dB over, beyond the
        // knee, and the target is −9 dB.
        const float target = -gain_reduction_db(level - settings.threshold_db, settings.slope);
        // Gains are negative dB, so a lower target means more reduction and takes the attack.
        const float coef = target < gain_state_db_ ? attack_coef_ : release_coefficient(settings);
        gain_state_db_ = std::clamp(dsp::one_pole_step(gain_state_db_, target, coef), kDeepestGainDb, 0.0f);
        reduction_sum -= gain_state_db_;

        const float g = dsp::db_to_gain(gain_state_db_);
        float y_left = g * left, y_right = g * right;
        if (settings.warm && gain_state_db_ < -0.01f) {
            // Adds y² − y in proportion to the reduction: even harmonics that grow as it works.
            const float a = kWarmth * std::clamp(1.0f - g, 0.0f, 1.0f);
            y_left += a * (y_left * y_left - y_left);
            y_right += a * (y_right * y_right - y_right);
        }
        // Make-up comes before the limiter, so even 50 dB of it cannot lift the output past the
        // ceiling.
        left = settings.makeup * y_left;
        right = settings.makeup * y_right;
        limiter_.process(left, right);
        // The limiter's gain creeps back towards 1, so the last 0.1 % does not count as limiting.
        limited = limited || limiter_.gain() < 0.999f;
        output_peak = dsp::peak_with(output_peak, left, right);
    }
    publish_meters(input_peak, std::max(reduction_sum / static_cast<float>(frames), 0.0f), output_peak, limited);
}

void VCompProcessor::publish_meters(float input_peak, float gr_db, float output_peak, bool limited) noexcept {
    shared_->input_peak.store(input_peak);
    shared_->gr_db.store(gr_db);
    shared_->output_peak.store(output_peak);
    shared_->limiter_active.store(limited);
}

}  // namespace vantor::vcomp
