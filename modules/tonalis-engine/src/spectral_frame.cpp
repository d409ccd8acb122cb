#include "spectral_frame.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "lanes.hpp"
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

// The rises of ln(1 + magnitude) since the frame before, half-wave rectified and summed; this
// frame's values replace the previous ones in `compressed`. Only rises count: a bin that is not a
// number (a file holding NaN samples) adds nothing, so one bad sample cannot void the envelope.
// Four lanes of partial sums, added up in lane order at the end.
float onset_flux(std::span<const float> magnitude, std::span<float> compressed) noexcept {
    Lanes sum{};
    const auto add_rises = [&sum](Lanes m, float* at) noexcept {
        const Lanes now = ln_at_least_one(m + 1.0f);
        const Lanes rise = now - load_lanes(at);
        sum += rise > 0.0f ? rise : Lanes{};  // adding 0 leaves a lane as it was
        store_lanes(at, now);
    };
    const std::size_t whole = magnitude.size() / kLanes * kLanes;
    for (std::size_t j = 0; j < whole; j += kLanes) add_rises(load_lanes(&magnitude[j]), &compressed[j]);
    if (whole < magnitude.size()) {  // the last few bins, the lanes past the band at 0 both times
        std::array<float, kLanes> m{}, previous{};
        const std::size_t rest = magnitude.size() - whole;
        std::copy_n(&magnitude[whole], rest, m.begin());
        std::copy_n(&compressed[whole], rest, previous.begin());
        add_rises(load_lanes(m.data()), previous.data());
        std::copy_n(previous.begin(), rest, &compressed[whole]);
    }
    return sum[0] + sum[1] + sum[2] + sum[3];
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
    frame.compressed_.assign(kBins, 0.0f);
    frame.magnitude_.assign(kBins, 0.0f);
    return frame;
}

void SpectralFrame::analyse(const float* samples, Chroma& chroma, float& flux) {
    auto input = fft_.input();
    for (std::size_t i = 0; i < kTransformSize; ++i) input[i] = samples[i] * window_[i];
    const auto bins = fft_.transform();

    // Separate passes over the bins, so that the compiler can vectorise the magnitudes; the chroma
    // sums keep their bin order, so the values are those of one pass.
    for (std::size_t j = 0; j < used_bins_; ++j) {
        const float re = bins[j].real(), im = bins[j].imag();
        magnitude_[j] = std::sqrt(re * re + im * im);
    }
    flux = onset_flux(std::span(magnitude_).first(onset_bins_), compressed_);
    chroma = {};
    for (const ClassRun& run : runs_) {
        float sum = chroma[run.pitch_class];  // in a register: the same additions, in the same order
        for (std::size_t j = run.first; j < run.end; ++j) sum += magnitude_[j];
        chroma[run.pitch_class] = sum;
    }
}

}  // namespace vantor::tonalis_engine
