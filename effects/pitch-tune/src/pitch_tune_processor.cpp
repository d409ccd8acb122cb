/*
 * Sets up the buffers and runs the audio loop that ties the detection and synthesis halves
 * together. Each frame is averaged to mono, stored, searched for period marks and answered with a
 * delayed output sample. Pitch analysis runs once after the loop, so its result steers the next
 * block. prepare must come first, because process leaves the audio untouched until then.
 */
#include "vantor/pitch-tune/pitch_tune_processor.hpp"

#include <algorithm>
#include <cmath>

#include "vantor/base/dsp/one_pole.hpp"

namespace vantor::pitch_tune {

namespace {
constexpr float kAnalysisRate = 12000.0f;
constexpr std::size_t kHann = 2048;
}  // namespace

void PitchTuneProcessor::prepare(std::uint32_t sample_rate, std::size_t /*max_block_frames*/) {
    realtime::assert_off_audio_thread();
    sample_rate_ = static_cast<float>(sample_rate);
    // 48000 Hz gives a factor of 4 and 44100 Hz also 4, so the true analysis rate is 12000 or
    // 11025 Hz. The minimum of 1 keeps the division below valid at low rates.
    decimation_ = std::max<std::uint32_t>(static_cast<std::uint32_t>(std::round(sample_rate_ / kAnalysisRate)), 1);
    analysis_rate_ = sample_rate_ / static_cast<float>(decimation_);
    input_.assign(kRing, 0.0f);
    accumulation_.assign(kRing, 0.0f);
    window_sum_.assign(kRing, 0.0f);
    hann_.resize(kHann);
    for (std::size_t n = 0; n < kHann; ++n) {
        hann_[n] = 0.5f * (1.0f - std::cos(2.0f * static_cast<float>(M_PI) * float(n) / float(kHann - 1)));
    }
    hold_coef_ = dsp::time_coefficient(0.15f, sample_rate_);
    fade_coef_ = dsp::time_coefficient(0.008f, sample_rate_);
    // Forgets the cached retune time, so the next block derives its coefficient for the new sample
    // rate.
    retune_ms_ = -1;
    reset();
    prepared_ = true;
}

// Clears the buffers in place without resizing them, so prepare has to size them first.
void PitchTuneProcessor::reset() noexcept {
    shared_->detected_hz.store(0);
    shared_->target_midi.store(0);
    shared_->voiced.store(false);
    analysis_ring_.fill(0.0f);
    std::fill(input_.begin(), input_.end(), 0.0f);
    std::fill(accumulation_.begin(), accumulation_.end(), 0.0f);
    std::fill(window_sum_.begin(), window_sum_.end(), 0.0f);
    analysis_write_ = analysis_fill_ = decimation_count_ = 0;
    decimation_sum_ = 0;
    position_ = 0;
    next_synthesis_mark_ = 0;
    hop_carry_ = 0;
    voiced_ = false;
    vibrato_.clear();
    median_count_ = 0;
    period_ = detected_midi_ = correction_target_ = correction_ = noise_floor_ = 0;
    whole_period_ = 0;
    // No real note has this value, so the first voiced block registers as a note change.
    last_target_note_ = INT32_MIN;
    since_note_change_ = 0;
    crossfade_ = 0;
    marks_oldest_ = marks_count_ = 0;
    // Negative means no mark yet; zero would be a valid sample position.
    last_mark_ = -1;
}

void PitchTuneProcessor::process(dsp::StereoBlock block) noexcept {
    const std::size_t frames = block.frames();
    if (!prepared_) return;
    PitchTuneShared& s = *shared_;
    // Returning before the loop passes the input through undelayed and leaves buffers and
    // positions as they were.
    if (s.bypass.load()) {
        s.detected_hz.store(0);
        s.target_midi.store(0);
        s.voiced.store(false);
        return;
    }
    mix_ = s.mix.load();
    humanize_ = s.humanize.load();
    if (const float retune = s.retune_ms.load(); dsp::setting_moved(retune, retune_ms_)) {
        // A coefficient of 0 makes the correction jump to its target within one sample.
        retune_coef_ = retune <= 0 ? 0.0f : dsp::ms_coefficient(retune, sample_rate_);
        retune_ms_ = retune;
    }
    for (std::size_t i = 0; i < frames; ++i) {
        take_input((block.left(i) + block.right(i)) * 0.5f);
        place_analysis_marks();
        float out = 0;
        // take_input has already advanced position_, so subtracting 1025 gives a delay of 1024: at
        // frame 1024 position_ is 1025 and sample 0 is read.
        if (position_ > kLatencyFrames) out = output_sample(static_cast<std::int64_t>(position_) - 1025);
        block.left(i) = block.right(i) = out;
    }
    analyse(frames, s.scale_mask.load(), s.engine.load());
}

void PitchTuneProcessor::take_input(float x) noexcept {
    at(input_, static_cast<std::int64_t>(position_)) = x;
    decimation_sum_ += x;
    // Averaging each group softens aliasing at the lower rate. Sum and count persist between
    // calls, so groups may span block boundaries.
    if (++decimation_count_ == decimation_) {
        analysis_ring_[analysis_write_] = decimation_sum_ / static_cast<float>(decimation_);
        analysis_write_ = (analysis_write_ + 1) % analysis_ring_.size();
        analysis_fill_ = std::min(analysis_fill_ + 1, analysis_ring_.size());
        decimation_sum_ = 0;
        decimation_count_ = 0;
    }
    ++position_;
}

}  // namespace vantor::pitch_tune
