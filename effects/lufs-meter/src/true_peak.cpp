#include "vantor/lufs-meter/true_peak.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "vantor/base/cpu.hpp"
#include "vantor/base/lanes.hpp"

namespace vantor::lufs_meter {
namespace {

// Kaiser window of shape beta at t in [-1, 1].
double kaiser(double t, double beta) {
    auto bessel_i0 = [](double x) {
        double sum = 1, term = 1;
        for (int k = 1; k < 30; ++k) {
            term *= (x / (2 * k)) * (x / (2 * k));
            sum += term;
        }
        return sum;
    };
    return bessel_i0(beta * std::sqrt(std::max(0.0, 1 - t * t))) / bessel_i0(beta);
}

constexpr double kWindowBeta = 5.0;
constexpr std::size_t kCentre = 5;  // the sample at history index 5 is the frame being estimated

// Four frames at a time in one register each (eight on processors with 256-bit registers). The
// build targets the baseline instruction set, whose vectoriser leaves loops of unknown length
// scalar; written out like this the filters run four- or eight-wide and their sums stay in
// registers across the taps.
using Lanes = float __attribute__((vector_size(16)));
using WideLanes = float __attribute__((vector_size(32)));

// The larger of `peak` and |x|, lane by lane. A NaN lane compares false and leaves `peak` as it was.
template <class Vector>
[[gnu::always_inline]] inline Vector raise(Vector peak, Vector x) noexcept {
    Vector magnitude = x < 0 ? -x : x;
    return magnitude > peak ? magnitude : peak;
}

// The largest magnitude among the samples and the three points after each, over the frames of
// `x` (after its history) in whole runs of the vector's width; `whole` of them.
template <class Vector>
[[gnu::always_inline]] inline float run_peak(
    const float* x, std::size_t whole,
    const std::array<std::array<float, TruePeakEstimator::kTaps>, TruePeakEstimator::kPhases>& taps) noexcept {
    constexpr std::size_t kWidth = sizeof(Vector) / sizeof(float);
    Vector peaks{};
    for (std::size_t j = 0; j < whole; j += kWidth) {
        Vector quarter{}, half{}, three_quarters{};
        for (std::size_t k = 0; k < TruePeakEstimator::kTaps; ++k) {
            const Vector run = load_lanes<Vector>(x + j + k);
            quarter += taps[0][k] * run;
            half += taps[1][k] * run;
            three_quarters += taps[2][k] * run;
        }
        peaks = raise(raise(raise(raise(peaks, load_lanes<Vector>(x + j + kCentre)), quarter), half), three_quarters);
    }
    float peak = 0;
    for (std::size_t lane = 0; lane < kWidth; ++lane) peak = peaks[lane] > peak ? peaks[lane] : peak;
    return peak;
}

__attribute__((target("avx2"))) float run_peak_wide(
    const float* x, std::size_t whole,
    const std::array<std::array<float, TruePeakEstimator::kTaps>, TruePeakEstimator::kPhases>& taps) noexcept {
    return run_peak<WideLanes>(x, whole, taps);
}

}  // namespace

TruePeakEstimator::TruePeakEstimator() noexcept {
    for (std::size_t p = 0; p < kPhases; ++p) {
        double fraction = static_cast<double>(p + 1) / 4.0;
        std::array<double, kTaps> taps{};
        double sum = 0;
        for (std::size_t k = 0; k < kTaps; ++k) {
            double t = static_cast<double>(k) - static_cast<double>(kCentre) - fraction;
            double sinc = std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
            taps[k] = sinc * kaiser(t / (kTaps / 2.0), kWindowBeta);
            sum += taps[k];
        }
        for (std::size_t k = 0; k < kTaps; ++k) taps_[p][k] = static_cast<float>(taps[k] / sum);  // unity gain at DC
    }
}

float TruePeakEstimator::chunk_peak(std::array<float, kHistory + kChunk>& line, std::size_t frames) const noexcept {
    // Each point is the sum of its taps in tap order, in runs of four or eight frames and then one
    // by one for the frames left over; all give the same sums. Comparisons written as below skip NaN.
    static_assert(kPhases == 3);
    const float* x = line.data();
    const std::size_t width = cpu::has_avx2() ? 8 : 4, whole = frames - frames % width;
    float peak = width == 8 ? run_peak_wide(x, whole, taps_) : run_peak<Lanes>(x, whole, taps_);
    std::size_t j = whole;
    for (; j < frames; ++j) {
        float m = std::fabs(x[j + kCentre]);
        peak = m > peak ? m : peak;
        for (const auto& taps : taps_) {
            float point = 0;
            for (std::size_t k = 0; k < kTaps; ++k) point += taps[k] * x[j + k];
            m = std::fabs(point);
            peak = m > peak ? m : peak;
        }
    }
    std::copy(line.begin() + static_cast<std::ptrdiff_t>(frames),
              line.begin() + static_cast<std::ptrdiff_t>(frames + kHistory), line.begin());
    return peak;
}

void TruePeakEstimator::process(dsp::ConstStereoBlock block) noexcept {
    while (!block.empty()) {
        std::size_t n = std::min(block.frames(), kChunk);
        for (std::size_t j = 0; j < n; ++j) {
            left_[kHistory + j] = block.left(j);
            right_[kHistory + j] = block.right(j);
        }
        peak_ =
            std::max({peak_, static_cast<double>(chunk_peak(left_, n)), static_cast<double>(chunk_peak(right_, n))});
        block = block.after(n);
    }
}

}  // namespace vantor::lufs_meter
