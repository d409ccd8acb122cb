#include "vantor/pitch-tune/pitch_detector.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "vantor/base/cpu.hpp"
#include "vantor/base/lanes.hpp"

namespace vantor::pitch_tune {

namespace {
constexpr std::size_t kTerms = 341;  // samples compared per lag: 341 + 171 = 512
constexpr float kDipThreshold = 0.11f;
constexpr std::array<float, 5> kVoteThresholds{0.05f, 0.08f, 0.11f, 0.15f, 0.20f};
constexpr std::array<float, 5> kVoteWeights{1.0f, 0.8f, 0.6f, 0.4f, 0.2f};
constexpr float kScoreTolerance = 1e-6f;
constexpr float kOctaveGain = 0.9f;  // a candidate an octave away must be 10 % better

// A run of lags in registers, read from any float of the frame. The build targets the baseline
// instruction set; written out like this, a run keeps its sums in registers across all the terms
// instead of loading and storing them once a term. The processors with 256-bit registers run a
// copy of their own, eight lags a register.
using Lanes = float __attribute__((vector_size(16)));
using WideLanes = float __attribute__((vector_size(32)));
constexpr std::size_t kRun = 16;  // lags summed together

// d(τ) for the lags τ < `lags`, a multiple of kRun: every lag keeps its own sum, added in the order
// of j, each lag in its own lane, so the sums are those of the plain loop at either width.
template <class Vector>
[[gnu::always_inline]] inline void difference_in(const float* samples, std::size_t lags, float* sums) noexcept {
    constexpr std::size_t kWidth = sizeof(Vector) / sizeof(float), kParts = kRun / kWidth;
    for (std::size_t tau = 0; tau < lags; tau += kRun) {
        Vector d[kParts] = {};  // a plain array: no library call takes or gives a vector (see lanes.hpp)
        for (std::size_t j = 0; j < kTerms; ++j) {
            const float xj = samples[j];
#pragma GCC unroll 4
            for (std::size_t p = 0; p < kParts; ++p) {
                const Vector e = xj - load_lanes<Vector>(samples + j + tau + p * kWidth);
                d[p] += e * e;
            }
        }
#pragma GCC unroll 4
        for (std::size_t p = 0; p < kParts; ++p) store_lanes(sums + tau + p * kWidth, d[p]);
    }
}

__attribute__((target("avx2"))) void difference_wide(const float* samples, std::size_t lags, float* sums) noexcept {
    difference_in<WideLanes>(samples, lags, sums);
}

void difference_of(const float* samples, std::size_t lags, float* sums) noexcept {
    if (cpu::has_avx2()) return difference_wide(samples, lags, sums);
    difference_in<Lanes>(samples, lags, sums);
}
}  // namespace

void PitchDetector::difference(const std::array<float, kFrame>& x) noexcept {
    // The padding lets the sums run over whole runs of lags.
    static_assert(kPaddedLags % kRun == 0);
    std::copy(x.begin(), x.end(), padded_.begin());
    alignas(32) float sums[kPaddedLags];  // d(τ), the difference function
    difference_of(padded_.data(), kPaddedLags, sums);
    cmnd_[0] = 1.0f;
    float running = 0;
    for (std::size_t tau = 1; tau <= kMaxLag; ++tau) {
        running += sums[tau];
        cmnd_[tau] = running > 0 ? sums[tau] * static_cast<float>(tau) / running : 1.0f;
    }
}

std::size_t PitchDetector::descend_forward(std::size_t tau) const noexcept {
    while (tau < kMaxLag && cmnd_[tau + 1] < cmnd_[tau]) ++tau;
    return tau;
}

std::size_t PitchDetector::local_minimum(std::size_t tau) const noexcept {
    tau = descend_forward(tau);
    while (tau > kMinLag && cmnd_[tau - 1] < cmnd_[tau]) --tau;
    return tau;
}

// 0 when no lag dips under the threshold.
std::size_t PitchDetector::first_dip(float threshold) const noexcept {
    for (std::size_t tau = kMinLag; tau <= kMaxLag; ++tau) {
        if (cmnd_[tau] < threshold) return descend_forward(tau);
    }
    return 0;
}

std::size_t PitchDetector::smallest() const noexcept {
    return static_cast<std::size_t>(std::min_element(cmnd_.begin() + kMinLag, cmnd_.end()) - cmnd_.begin());
}

std::size_t PitchDetector::vote() const noexcept {
    struct Candidate {
        std::size_t lag;
        float score;
    };
    std::array<Candidate, kVoteThresholds.size()> candidates{};
    std::size_t count = 0;
    for (std::size_t t = 0; t < kVoteThresholds.size(); ++t) {
        const std::size_t lag = first_dip(kVoteThresholds[t]);
        if (lag == 0) continue;
        auto near = std::find_if(candidates.begin(), candidates.begin() + std::ptrdiff_t(count),
                                 [&](const Candidate& c) { return (lag > c.lag ? lag - c.lag : c.lag - lag) <= 2; });
        if (near != candidates.begin() + std::ptrdiff_t(count)) {
            near->score += kVoteWeights[t];
        } else {
            candidates[count++] = {lag, kVoteWeights[t]};
        }
    }
    if (count == 0) return smallest();
    Candidate pick = candidates[0];
    for (std::size_t i = 1; i < count; ++i) {
        const Candidate& c = candidates[i];
        const bool higher = c.score > pick.score + kScoreTolerance;
        const bool equal_but_deeper =
            std::fabs(c.score - pick.score) <= kScoreTolerance && cmnd_[c.lag] < cmnd_[pick.lag];
        if (higher || equal_but_deeper) pick = c;
    }
    return pick.lag;
}

std::size_t PitchDetector::check_octaves(std::size_t e) const noexcept {
    if (e > 19) {
        const std::size_t h = local_minimum(std::min(e / 2, kMaxLag));
        if (cmnd_[h] < kDipThreshold && cmnd_[h] < kOctaveGain * cmnd_[e]) e = h;
    }
    if (e <= 85 && cmnd_[e] > kDipThreshold) {
        const std::size_t h = local_minimum(std::max<std::size_t>(2 * e, kMinLag));
        if (cmnd_[h] < kOctaveGain * cmnd_[e]) e = h;
    }
    return e;
}

PitchEstimate PitchDetector::analyse(const std::array<float, kFrame>& frame, std::uint32_t engine) noexcept {
    difference(frame);
    std::size_t e = 0;
    if (engine == 0) {
        e = first_dip(kDipThreshold);
        if (e == 0) e = smallest();
    } else {
        e = check_octaves(vote());
    }
    float lag = static_cast<float>(e);
    if (e >= 11 && e <= 170) {
        // A parabola through the three values around the dip places the period between lags.
        const float a = cmnd_[e - 1] - 2 * cmnd_[e] + cmnd_[e + 1];
        if (std::fabs(a) > 1e-12f) lag += std::clamp((cmnd_[e - 1] - cmnd_[e + 1]) / (2 * a), -1.0f, 1.0f);
    }
    return {lag, cmnd_[e]};
}

}  // namespace vantor::pitch_tune
