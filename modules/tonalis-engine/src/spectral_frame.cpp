#include "spectral_frame.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "numeric.hpp"

namespace vantor::tonalis_engine {
namespace {

constexpr std::size_t kBins = SpectralFrame::kBins;
constexpr float kLowestPitch = 55.0f;     // Hz, included
constexpr float kHighestPitch = 5000.0f;  // Hz, included
constexpr float kOnsetLimit = 8000.0f;    // Hz, excluded

std::array<float, kTransformSize> hann_window() {
    std::array<float, kTransformSize> window{};
    for (std::size_t i = 0; i < kTransformSize; ++i)
        window[i] = 0.5f - 0.5f * std::cos(6.2831855f * static_cast<float>(i) / static_cast<float>(kTransformSize));
    return window;
}

// The half-wave-rectified difference, summed in bin order. Only rises count: a bin that is not a
// number (a file holding NaN samples) adds nothing, so one bad sample cannot void the envelope.
float rising_sum(std::span<const float> current, std::span<const float> previous) noexcept {
    float sum = 0.0f;
    for (std::size_t j = 0; j < current.size(); ++j) {
        const float rise = current[j] - previous[j];
        sum += rise > 0.0f ? rise : 0.0f;  // adding 0 leaves the sum as it was; a select vectorises
    }
    return sum;
}

}  // namespace

std::array<std::uint8_t, SpectralFrame::kBins> bin_pitch_classes(float rate) {
    std::array<std::uint8_t, kBins> classes{};
    for (std::size_t bin = 0; bin < kBins; ++bin) {
        const float f = static_cast<float>(bin) * rate * (1.0f / static_cast<float>(kTransformSize));
        classes[bin] = SpectralFrame::kNoClass;
        if (f >= kLowestPitch && f <= kHighestPitch) {
            const auto note = static_cast<long>(std::round(12.0f * std::log2(f / 440.0f) + 69.0f));
            classes[bin] = static_cast<std::uint8_t>(((note % 12) + 12) % 12);
        }
    }
    return classes;
}

std::size_t onset_band_bins(float rate) noexcept {
    return std::min(saturating_count<std::size_t>(std::floor(kOnsetLimit / rate * static_cast<float>(kTransformSize))),
                    kBins);
}

Result<SpectralFrame> SpectralFrame::create(float rate) {
    auto fft = audio_file::RealFft::create(kTransformSize);
    if (!fft) return tl::unexpected(fft.error());
    SpectralFrame frame(std::move(*fft));
    frame.window_ = hann_window();
    const auto classes = bin_pitch_classes(rate);
    frame.onset_bins_ = onset_band_bins(rate);
    frame.used_bins_ = frame.onset_bins_;
    for (std::size_t bin = 0; bin < kBins; ++bin) {
        if (classes[bin] == kNoClass) continue;
        frame.used_bins_ = std::max(frame.used_bins_, bin + 1);
        auto& runs = frame.runs_;
        if (runs.empty() || runs.back().end != bin || runs.back().pitch_class != classes[bin])
            runs.push_back({bin, bin, classes[bin]});
        runs.back().end = bin + 1;
    }
    frame.previous_.assign(kBins, 0.0f);
    frame.current_.assign(kBins, 0.0f);
    frame.magnitude_.assign(kBins, 0.0f);
    return frame;
}

void SpectralFrame::analyse(const float* samples, Chroma& chroma, float& flux) {
    auto input = fft_.input();
    for (std::size_t i = 0; i < kTransformSize; ++i) input[i] = samples[i] * window_[i];
    const auto bins = fft_.transform();

    // Separate passes over the bins, so that the compiler can vectorise the magnitudes; the sums
    // keep their bin order, so the values are those of one pass.
    for (std::size_t j = 0; j < used_bins_; ++j) {
        const float re = bins[j].real(), im = bins[j].imag();
        magnitude_[j] = std::sqrt(re * re + im * im);
    }
    for (std::size_t j = 0; j < onset_bins_; ++j) current_[j] = std::log(magnitude_[j] + 1.0f);
    flux = rising_sum(std::span(current_).first(onset_bins_), previous_);
    chroma = {};
    for (const ClassRun& run : runs_) {
        float sum = chroma[run.pitch_class];  // in a register: the same additions, in the same order
        for (std::size_t j = run.first; j < run.end; ++j) sum += magnitude_[j];
        chroma[run.pitch_class] = sum;
    }
    std::swap(previous_, current_);
}

}  // namespace vantor::tonalis_engine
