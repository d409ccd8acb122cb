/*
 * Estimates tempo, beats and downbeats from an onset envelope. The envelope is smoothed and
 * centred, its autocorrelation is weighted towards a preferred tempo, and the best lag is refined
 * to a fraction of a frame and folded into a usual range. The folded tempo sets the beat period,
 * the smoothed envelope picks the grid's phase, and the same envelope then picks which of four
 * offsets carries the downbeats. Envelopes that are too short or too weak return a default
 * estimate.
 */
#include "vantor/tonalis-engine/tempo.hpp"

#include <algorithm>
#include <cmath>

#include "numeric.hpp"

namespace vantor::tonalis_engine {
namespace {

constexpr std::size_t kShortestEnvelope = 32;  // frames
constexpr float kFastestBpm = 240.0f, kSlowestBpm = 50.0f, kPreferredBpm = 120.0f;
constexpr float kFoldLow = 60.0f, kFoldHigh = 220.0f;
constexpr std::size_t kPhases = 16;

// Three-frame moving average, zero outside the envelope.
std::vector<float> smooth(std::span<const float> onset) {
    const std::size_t n = onset.size();
    std::vector<float> smoothed(n);
    for (std::size_t k = 0; k < n; ++k) {
        const float before = k > 0 ? onset[k - 1] : 0.0f;
        const float after = k + 1 < n ? onset[k + 1] : 0.0f;
        smoothed[k] = (before + onset[k] + after) / 3.0f;
    }
    return smoothed;
}

// Normalised autocorrelation of the centred envelope, corrected for the shrinking overlap.
float autocorrelation(std::span<const float> centred, std::size_t lag, float energy) {
    const std::size_t n = centred.size();
    float sum = 0.0f;
    for (std::size_t i = 0; i + lag < n; ++i) sum += centred[i] * centred[i + lag];
    // Fewer products are summed as the lag grows, so the sum is scaled by n / (n - lag): with n =
    // 100, a lag of 50 doubles it. The caller keeps the lag at or below n / 2, so the divisor
    // stays above 0.
    return sum / energy * static_cast<float>(n) / static_cast<float>(n - lag);
}

float fold(float bpm) {
    // Catches zero, which doubling would leave at zero forever, as well as negatives and NaN.
    // Otherwise 50 becomes 100 and 240 becomes 120.
    if (!(bpm > 0.0f)) return 0.0f;
    while (bpm < kFoldLow) bpm *= 2.0f;
    while (bpm > kFoldHigh) bpm /= 2.0f;
    return bpm;
}

// The grid phase (in frames) whose beats collect the most onset strength; the first best wins.
float best_phase(std::span<const float> smoothed, float period) {
    const std::size_t n = smoothed.size();
    float best = 0.0f, best_sum = 0.0f;
    for (std::size_t l = 0; l < kPhases; ++l) {
        // 0.0625 is 1 / kPhases, so the candidates divide one period evenly; a change to kPhases
        // needs this factor changed too.
        const float phase = static_cast<float>(l) * period * 0.0625f;
        float sum = 0.0f;
        for (float at = phase; saturating_count<std::size_t>(at) < n; at += period)
            sum += smoothed[saturating_count<std::size_t>(at)];
        if (l == 0 || sum > best_sum) best_sum = sum, best = phase;
    }
    return best;
}

}  // namespace

TempoEstimate estimate_bpm(std::span<const float> onset, float frame_rate, float song_seconds) {
    const std::size_t n = onset.size();
    if (n < kShortestEnvelope) return {};
    float peak = 0.0f;
    for (const float value : onset)
        if (!std::isnan(value)) peak = std::max(peak, value);
    if (peak <= 1e-9f) return {};

    const float frames_per_minute = 60.0f * frame_rate;
    const std::size_t min_lag =
        std::max<std::size_t>(2, saturating_count<std::size_t>(std::floor(frames_per_minute / kFastestBpm)));
    // At 43 frames a second there are 2580 frames a minute, so lags run from 10 to 53, provided
    // the envelope has at least 106 frames.
    const std::size_t max_lag =
        std::min(saturating_count<std::size_t>(std::ceil(frames_per_minute / kSlowestBpm)) + 1, n / 2);
    if (max_lag <= min_lag + 2) return {};

    const std::vector<float> smoothed = smooth(onset);
    float mean = 0.0f;
    for (const float value : smoothed) mean += value;
    mean /= static_cast<float>(n);
    std::vector<float> centred(n);
    float energy = 0.0f;
    for (std::size_t k = 0; k < n; ++k) {
        centred[k] = smoothed[k] - mean;
        energy += centred[k] * centred[k];
    }
    // A flat envelope has no energy once centred; the floor keeps the division defined.
    energy = std::max(energy, 1e-12f);

    // acf[L - min_lag + 1] for L = min_lag - 1 .. max_lag; the slot after max_lag holds 0.
    std::vector<float> acf(max_lag - min_lag + 3, 0.0f);
    const auto at = [&](std::size_t lag) -> float& { return acf[lag + 1 - min_lag]; };
    for (std::size_t lag = min_lag - 1; lag <= max_lag; ++lag) at(lag) = autocorrelation(centred, lag, energy);

    std::size_t best = min_lag;
    float best_weighted = 0.0f;
    for (std::size_t lag = min_lag; lag <= max_lag; ++lag) {
        // The weight is a bell curve over octaves from 120 BPM: 1 at 120, about 0.61 at 60 or 240.
        // It settles between a tempo and its half or double.
        const float octaves = std::log2(frames_per_minute / static_cast<float>(lag) / kPreferredBpm);
        const float weighted = std::exp(-0.5f * (octaves * octaves)) * at(lag);
        if (lag == min_lag || weighted > best_weighted) best_weighted = weighted, best = lag;
    }

    const float y0 = at(best - 1), y1 = at(best), y2 = at(best + 1);
    const float curvature = y0 - 2.0f * y1 + y2;
    // Fits a parabola through the peak and its neighbours. For 0.4, 0.8, 0.6 the curvature is -0.6
    // and the offset about 0.17 frames towards the higher neighbour. A nearly straight line gives
    // no offset.
    const float offset = std::abs(curvature) > 1e-12f ? std::clamp(0.5f * (y0 - y2) / curvature, -0.5f, 0.5f) : 0.0f;
    const float bpm = fold(frames_per_minute / std::max(static_cast<float>(best) + offset, 1.0f));
    const float confidence = std::min(std::max(y1, 0.0f) * 1.2f, 1.0f);

    TempoEstimate estimate;
    const float period = frames_per_minute / std::max(bpm, 1.0f);
    for (float beat = best_phase(smoothed, period); static_cast<float>(n) > beat && song_seconds > beat / frame_rate;
         beat += period)
        estimate.beats.push_back(round_to(beat / frame_rate, 10000.0f));

    if (estimate.beats.size() > 3) {
        std::size_t strongest = 0;
        float strongest_accent = 0.0f;
        for (std::size_t u = 0; u < 4; ++u) {
            const float accent = beat_accent(estimate.beats, u, frame_rate, smoothed);
            if (u == 0 || accent > strongest_accent) strongest_accent = accent, strongest = u;
        }
        estimate.downbeats = every_fourth_beat(estimate.beats, strongest);
    } else if (!estimate.beats.empty()) {
        // One to three beats are too few to compare four offsets, so the first is the downbeat.
        estimate.downbeats.push_back(estimate.beats.front());
    }
    estimate.bpm = round_to(bpm, 10.0f);
    estimate.confidence = round_to(confidence, 1000.0f);
    return estimate;
}

float beat_accent(std::span<const float> beats, std::size_t offset, float frame_rate, std::span<const float> smoothed) {
    float accent = 0.0f;
    for (std::size_t i = offset; i < beats.size(); i += 4) {
        const auto frame = saturating_count<std::size_t>(beats[i] * frame_rate);
        if (frame < smoothed.size()) accent += smoothed[frame];
    }
    return accent;
}

std::vector<float> every_fourth_beat(std::span<const float> beats, std::size_t offset) {
    std::vector<float> chosen;
    for (std::size_t i = offset; i < beats.size(); i += 4) chosen.push_back(beats[i]);
    return chosen;
}

}  // namespace vantor::tonalis_engine
