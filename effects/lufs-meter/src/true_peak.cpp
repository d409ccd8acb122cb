#include "vantor/lufs-meter/true_peak.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantor::loudness {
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
    // The sample points themselves, then each phase as a sum of shifted runs, so that every
    // inner loop runs over frames and vectorises. Comparisons written as below skip NaN.
    float peak = 0;
    for (std::size_t j = 0; j < frames; ++j) {
        float m = std::fabs(line[j + kCentre]);
        peak = m > peak ? m : peak;
    }
    for (const auto& taps : taps_) {
        std::array<float, kChunk> point{};
        for (std::size_t k = 0; k < kTaps; ++k) {
            const float tap = taps[k];
            const float* from = line.data() + k;
            for (std::size_t j = 0; j < frames; ++j) point[j] += tap * from[j];
        }
        for (std::size_t j = 0; j < frames; ++j) {
            float m = std::fabs(point[j]);
            peak = m > peak ? m : peak;
        }
    }
    std::copy(line.begin() + static_cast<std::ptrdiff_t>(frames),
              line.begin() + static_cast<std::ptrdiff_t>(frames + kHistory), line.begin());
    return peak;
}

void TruePeakEstimator::process(const float* interleaved, std::size_t frames) noexcept {
    while (frames > 0) {
        std::size_t n = std::min(frames, kChunk);
        for (std::size_t j = 0; j < n; ++j) {
            left_[kHistory + j] = interleaved[2 * j];
            right_[kHistory + j] = interleaved[2 * j + 1];
        }
        peak_ =
            std::max({peak_, static_cast<double>(chunk_peak(left_, n)), static_cast<double>(chunk_peak(right_, n))});
        interleaved += 2 * n;
        frames -= n;
    }
}

}  // namespace vantor::loudness
