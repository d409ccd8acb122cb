// The per-frame half of the processor: mark the input's periods, lay grains at the target period,
// overlap-add them and crossfade the result with the dry voice.

#include <algorithm>
#include <cmath>

#include "vantor/pitch-tune/pitch_tune_processor.hpp"

namespace vantor::pitch_tune {

namespace {
constexpr std::size_t kHann = 2048;
constexpr std::size_t kMaxMarksPerFrame = 8, kMaxGrainsPerFrame = 64;

std::int64_t rounded(float x) noexcept {
    return static_cast<std::int64_t>(std::round(x));
}
}  // namespace

// One mark per period, each at the largest sample near where the period says the next should be.
void PitchTuneProcessor::place_analysis_marks() noexcept {
    if (!voiced_ || period_ < 1) return;
    const std::int64_t period = whole_period_;
    const std::int64_t reach = std::max<std::int64_t>(static_cast<std::int64_t>(0.4f * period_), 2);
    const std::int64_t newest = static_cast<std::int64_t>(position_) - 1;
    if (last_mark_ >= 0 && newest - last_mark_ > 4 * period) last_mark_ = newest - period - reach;
    std::int64_t expected = last_mark_ < 0 ? newest - reach : last_mark_ + period;
    for (std::size_t n = 0; n < kMaxMarksPerFrame && newest >= expected + reach; ++n) {
        std::int64_t best = std::max<std::int64_t>(expected - reach, 0);
        for (std::int64_t p = best + 1; p <= expected + reach; ++p) {
            if (at(input_, p) > at(input_, best)) best = p;
        }
        const std::int64_t mark = last_mark_ < 0 || best > last_mark_ ? best : last_mark_ + period;
        if (marks_count_ == kMarks) {
            marks_[marks_oldest_] = mark;
            marks_oldest_ = (marks_oldest_ + 1) % kMarks;
        } else {
            marks_[(marks_oldest_ + marks_count_++) % kMarks] = mark;
        }
        last_mark_ = mark;
        expected = mark + period;
    }
}

std::int64_t PitchTuneProcessor::nearest_mark(std::int64_t position, std::int64_t low,
                                              std::int64_t high) const noexcept {
    std::int64_t best = -1, best_distance = INT64_MAX;
    for (std::size_t i = 0; i < marks_count_; ++i) {
        const std::int64_t mark = marks_[(marks_oldest_ + i) % kMarks];
        if (mark < low || mark > high) continue;
        const std::int64_t distance = mark > position ? mark - position : position - mark;
        if (distance < best_distance) best = mark, best_distance = distance;  // the older wins a tie
    }
    return best;
}

void PitchTuneProcessor::add_grain(std::int64_t u, std::int64_t source, std::int64_t half) noexcept {
    const std::int64_t centre = next_synthesis_mark_;
    const float span = 2.0f * static_cast<float>(half);
    for (std::int64_t l = u; l <= centre + half; ++l) {
        const float phase = std::clamp(static_cast<float>(l - centre + half) / span, 0.0f, 1.0f);
        const float w = hann_[static_cast<std::size_t>(phase * float(kHann - 1))];
        at(accumulation_, l) += at(input_, source + l - centre) * w;
        at(window_sum_, l) += w;
    }
}

void PitchTuneProcessor::place_grains(std::int64_t u) noexcept {
    const std::int64_t half = std::clamp<std::int64_t>(whole_period_, 32, 512);
    if (next_synthesis_mark_ < u) next_synthesis_mark_ = u + half;
    if (u < next_synthesis_mark_ - half) return;  // most frames: no grain starts here
    const float f = 440.0f * std::exp2((correction_ + detected_midi_ - 69.0f) / 12.0f);
    const float synthesis_period = f > 0 ? std::clamp(sample_rate_ / f, 24.0f, 1024.0f) : period_;
    const auto s = static_cast<std::int64_t>(position_);
    // The grain's source span stays inside the input ring's valid history.
    const std::int64_t lowest = std::max(half, s + half - std::int64_t(kRing)), highest = std::max(half, s - 1 - half);
    for (std::size_t n = 0; n < kMaxGrainsPerFrame && u >= next_synthesis_mark_ - half; ++n) {
        // A low voice's nearest mark can lie too close to the newest sample for a whole grain; the
        // nearest mark inside the history is a period away and keeps the grains on the waveform's
        // peaks, where a clamped position would copy the input through at its own pitch.
        std::int64_t source = nearest_mark(next_synthesis_mark_, lowest, highest);
        if (source < 0) {
            const float q = std::max(period_, 1.0f);
            source = std::clamp(rounded(std::round(float(next_synthesis_mark_) / q) * q), lowest, highest);
        }
        add_grain(u, source, half);
        // Grains start on whole samples; the fraction left over is carried to the next hop, so the
        // marks lie synthesis_period apart on average and high notes keep their pitch.
        const float hop = std::floor(synthesis_period + hop_carry_);
        hop_carry_ += synthesis_period - hop;
        next_synthesis_mark_ += static_cast<std::int64_t>(hop);
    }
}

float PitchTuneProcessor::output_sample(std::int64_t u) noexcept {
    if (voiced_) {
        if (since_note_change_ != UINT32_MAX) ++since_note_change_;
        // Humanize leans a held note's glide towards 150 ms, more the longer the note is held.
        const float ramp = std::min(static_cast<float>(since_note_change_) / (0.05f * sample_rate_), 1.0f);
        const float c = retune_coef_ + humanize_ * std::max(hold_coef_ - retune_coef_, 0.0f) * ramp;
        correction_ += (1 - c) * (correction_target_ - correction_);
        if (period_ > 0) place_grains(u);
    }
    float& sum = at(accumulation_, u);
    float& weight = at(window_sum_, u);
    const float corrected = weight > 1e-6f ? sum / weight : 0.0f;
    sum = weight = 0;
    crossfade_ += (1 - fade_coef_) * ((voiced_ ? 1.0f : 0.0f) - crossfade_);
    const float dry = at(input_, u);
    return (corrected * mix_ + dry * (1 - mix_)) * crossfade_ + dry * (1 - crossfade_);
}

}  // namespace vantor::pitch_tune
