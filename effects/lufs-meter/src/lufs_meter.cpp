/*
 * Cuts the K-weighted signal into 100 ms steps and derives the loudness readings from the mean
 * squares of those steps. A step may span several calls of process, so block size does not matter
 * to it. Each closed step feeds the 400 ms and 3 s rings, full rings feed the histograms, and only
 * then are the loudness readings renewed; true peak is renewed on every call.
 */
#include "vantor/lufs-meter/lufs_meter.hpp"

#include <algorithm>
#include <cmath>

namespace vantor::lufs_meter {

double loudness_of(double mean_square) noexcept {
    // A mean square of 1 gives -0.691 LUFS; zero gives minus infinity, which the absolute gate
    // then turns away.
    return mean_square > 0 ? -0.691 + 10.0 * std::log10(mean_square) : LoudnessReadings::kUnmeasured;
}

LufsMeter::LufsMeter(std::uint32_t sample_rate)
    : sample_rate_(sample_rate),
      step_frames_(std::max<std::size_t>(sample_rate / 10, 1)),
      left_(k_weighting_for(sample_rate)),
      right_(k_weighting_for(sample_rate)) {}

LoudnessReadings LufsMeter::process(dsp::ConstStereoBlock block) noexcept {
    true_peak_.process(block);
    for (std::size_t j = 0; j < block.frames(); ++j) {
        double l = left_.process(block.left(j));
        double r = right_.process(block.right(j));
        step_sum_ += l * l + r * r;
        if (++step_count_ == step_frames_) close_step();
    }
    double peak = true_peak_.peak();
    readings_.true_peak = peak > 0 ? 20.0 * std::log10(peak) : LoudnessReadings::kUnmeasured;
    return readings_;
}

void LufsMeter::close_step() noexcept {
    double z = step_sum_ / (2.0 * static_cast<double>(step_count_));
    momentary_.push(z);
    short_term_.push(z);
    // The first gated block comes after 400 ms and another may follow every 100 ms, each sharing
    // three steps with the one before.
    if (momentary_.filled == 4) {
        double block = momentary_.mean();
        double loudness = loudness_of(block);
        if (loudness > kAbsoluteGate) gated_.add(block, loudness);
    }
    if (short_term_.filled == short_term_.values.size()) {
        double window = short_term_.mean();
        double loudness = loudness_of(window);
        if (loudness > kAbsoluteGate) short_terms_.add(window, loudness);
    }
    step_sum_ = 0;
    step_count_ = 0;
    update_readings();
}

void LufsMeter::update_readings() noexcept {
    // The mean covers just the steps heard so far, so both values appear after the first 100 ms.
    readings_.momentary = loudness_of(momentary_.mean());
    readings_.short_term = loudness_of(short_term_.mean());
    if (gated_.count() > 0) {
        // Two passes: if all blocks average -20 LUFS, those above -30 LUFS are averaged again.
        // Until a block has passed the absolute gate, the integrated value stays unmeasured.
        double relative = loudness_of(gated_.mean_square()) + kRelativeGate;
        readings_.integrated = loudness_of(gated_.mean_square_above(relative));
    }
    update_range();
}

void LufsMeter::update_range() noexcept {
    // The range leaves out the values more than 20 LU below the mean, so that fades and pauses
    // do not widen it; the percentiles are taken over the m values that remain, the quietest of
    // which has the ascending index `first`.
    const std::uint64_t n = short_terms_.count();
    const std::uint64_t first =
        n == 0 ? 0 : short_terms_.count_at_or_below(loudness_of(short_terms_.mean_square()) + kRangeGate);
    const std::uint64_t m = n - first;
    // One value has no spread, so the range reads 0.
    if (m < 2) {
        readings_.lra = 0;
        return;
    }
    auto index = [first, m](double fraction) {
        // With m = 100 the fractions 0.10 and 0.95 pick offsets 10 and 95 above first; with m = 2
        // they pick 0 and 1. The cap at m - 1 keeps the index below the count.
        return first + std::min(static_cast<std::uint64_t>(std::floor(fraction * static_cast<double>(m))), m - 1);
    };
    readings_.lra = std::max(0.0, short_terms_.loudness_at(index(0.95)) - short_terms_.loudness_at(index(0.10)));
}

}  // namespace vantor::lufs_meter
