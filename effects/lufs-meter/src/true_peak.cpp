#include "vantor/lufs-meter/true_peak.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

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

// Four frames at a time in one register each. The build targets the baseline instruction set, whose
// vectoriser leaves loops of unknown length scalar; written out like this the filters run four-wide
// and their sums stay in registers across the taps.
using Lanes = float __attribute__((vector_size(16)));
constexpr std::size_t kLanes = 4;

// The larger of `peak` and |x|, lane by lane. A NaN lane compares false and leaves `peak` as it was.
Lanes raise(Lanes peak, Lanes x) noexcept {
    Lanes magnitude = x < 0 ? -x : x;
    return magnitude > peak ? magnitude : peak;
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
    // Each point is the sum of its taps in tap order, in four-wide runs of frames and then one by
    // one for the frames left over; both give the same sums. Comparisons written as below skip NaN.
    static_assert(kPhases == 3);
    const float* x = line.data();
    Lanes peaks{};
    std::size_t j = 0;
    for (; j + kLanes <= frames; j += kLanes) {
        Lanes quarter{}, half{}, three_quarters{};
        for (std::size_t k = 0; k < kTaps; ++k) {
            const Lanes run = load_lanes<Lanes>(x + j + k);
            quarter += taps_[0][k] * run;
            half += taps_[1][k] * run;
            three_quarters += taps_[2][k] * run;
        }
        peaks = raise(raise(raise(raise(peaks, load_lanes<Lanes>(x + j + kCentre)), quarter), half), three_quarters);
    }
    float peak = 0;
    for (std::size_t lane = 0; lane < kLanes; ++lane) peak = peaks[lane] > peak ? peaks[lane] : peak;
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
