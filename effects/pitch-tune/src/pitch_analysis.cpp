// The once-per-block half of the processor: detect, decide voiced or not, choose the note.

#include <algorithm>
#include <cmath>

#include "vantor/pitch-tune/pitch_tune_processor.hpp"

namespace vantor::pitch_tune {

namespace {
constexpr float kQuietRms = 0.003f;
constexpr float kLowestHz = 70.0f, kHighestHz = 1200.0f;
constexpr float kVoicedCmnd = 0.3f;
constexpr float kNoisyCmnd = 0.2f;
}  // namespace

void PitchTuneProcessor::update_noise_floor(float rms) noexcept {
    // The floor drops by a tenth of the gap but rises by a thousandth, so a passing loud block
    // hardly lifts it.
    noise_floor_ += (rms - noise_floor_) * (noise_floor_ > rms ? 0.1f : 0.001f);
}

void PitchTuneProcessor::analyse(std::size_t frames, std::uint32_t mask, std::uint32_t engine) noexcept {
    // No estimate is made until the ring has filled once, since zeros left by reset would count as
    // signal.
    if (analysis_fill_ < analysis_ring_.size()) return;
    float energy = 0;
    for (std::size_t i = 0; i < analysis_frame_.size(); ++i) {
        // In a full ring the write index points at the oldest sample, so the frame comes out in
        // time order.
        analysis_frame_[i] = analysis_ring_[(analysis_write_ + i) % analysis_ring_.size()];
        energy += analysis_frame_[i] * analysis_frame_[i];
    }
    const float rms = std::sqrt(energy / float(analysis_frame_.size()));
    // With the second engine the gate follows the noise: a floor of 0.002 puts it at 0.008, and it
    // never drops below 0.003.
    const float quiet = engine == 0 ? kQuietRms : std::max(4 * noise_floor_, kQuietRms);
    if (rms < quiet) {
        if (engine != 0) update_noise_floor(rms);
        return become_unvoiced();
    }
    const PitchEstimate estimate = detector_.analyse(analysis_frame_, engine);
    const float pitch = estimate.lag > 0 ? analysis_rate_ / estimate.lag : 0.0f;
    // Loud but weakly periodic blocks also feed the floor. Between 0.2 and 0.3 a block does both:
    // it moves the floor and can still count as voiced.
    if (engine != 0 && estimate.cmnd > kNoisyCmnd) update_noise_floor(rms);
    if (pitch >= kLowestHz && pitch <= kHighestHz && estimate.cmnd < kVoicedCmnd) {
        become_voiced(pitch, frames, mask, engine);
    } else {
        become_unvoiced();
    }
}

// Emptying the median history keeps pitches from before a gap out of the next voiced estimate. The
// period and correction keep their last values while the output fades to dry.
void PitchTuneProcessor::become_unvoiced() noexcept {
    voiced_ = false;
    vibrato_.clear();
    median_count_ = 0;
    shared_->detected_hz.store(0);
    shared_->target_midi.store(0);
    shared_->voiced.store(false);
}

void PitchTuneProcessor::become_voiced(float pitch_hz, std::size_t frames, std::uint32_t mask,
                                       std::uint32_t engine) noexcept {
    // A running median of the last estimates (3 or 5) rejects single octave slips.
    const std::size_t depth = engine != 0 ? 3 : 5;
    // A loop, because a switch from depth 5 to 3 can leave five entries: three are dropped, then
    // the new one makes three.
    while (median_count_ >= depth) {
        std::copy(median_history_.begin() + 1, median_history_.begin() + std::ptrdiff_t(median_count_),
                  median_history_.begin());
        --median_count_;
    }
    median_history_[median_count_++] = pitch_hz;
    std::array<float, 5> sorted = median_history_;
    std::sort(sorted.begin(), sorted.begin() + std::ptrdiff_t(median_count_));
    // Readings of 440, 880 and 441 Hz give 441. With two entries the higher one is taken.
    const float f = sorted[median_count_ / 2];

    const float p = 12.0f * std::log2(f / 440.0f) + 69.0f;
    const int target = nearest_allowed_note(p, mask);
    voiced_ = true;
    period_ = sample_rate_ / f;
    whole_period_ = static_cast<std::int64_t>(std::round(period_));
    detected_midi_ = p;
    if (engine != 0) {
        vibrato_.update(p, static_cast<float>(frames) / sample_rate_);
    } else {
        vibrato_.clear_flag();
    }
    // With a vibrato, move its centre onto the note and keep the swing.
    const bool keep_swing = vibrato_.active() && vibrato_.centre() > 0;
    // For 430 Hz, p is about 68.6, so a target of 69 asks for +0.4 semitones. Measuring from the
    // centre instead leaves the swing out of the correction.
    correction_target_ = static_cast<float>(target) - (keep_swing ? vibrato_.centre() : p);
    if (target != last_target_note_) {
        last_target_note_ = target;
        // Restarts the ramp by which humanize slows the glide on a held note.
        since_note_change_ = 0;
    }
    shared_->detected_hz.store(f);
    shared_->target_midi.store(static_cast<float>(target));
    shared_->voiced.store(true);
}

}  // namespace vantor::pitch_tune
