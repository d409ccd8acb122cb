#include "spectral_frame.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "lanes.hpp"
#include "numeric.hpp"
#include "vantor/base/cpu.hpp"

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

// Adds the rises of ln(1 + magnitude) over `blocks` runs of eight bins to the eight partial sums,
// and writes each bin's value over the frame before's in `compressed`. Only rises count: a bin that
// is not a number (a file holding NaN samples) adds nothing, so one bad sample cannot void the
// envelope. Partial sum l takes the bins l, l + 8, l + 16, ... in order, whether the eight lanes are
// one vector or `Parts` of them.
template <class Vector, std::size_t Parts>
[[gnu::always_inline]] inline void add_rises_in(const float* magnitude, float* compressed, std::size_t blocks,
                                                float* sums) noexcept {
    constexpr std::size_t kWidth = sizeof(Vector) / sizeof(float);
    static_assert(kWidth * Parts == kWideLanes);
    Vector sum[Parts];  // a plain array: no library call takes or gives a vector (see lanes.hpp)
    for (std::size_t p = 0; p < Parts; ++p) sum[p] = load_lanes<Vector>(sums + p * kWidth);
    for (std::size_t j = 0; j < blocks * kWideLanes; j += kWideLanes) {
        for (std::size_t p = 0; p < Parts; ++p) {
            const std::size_t at = j + p * kWidth;
            const auto now = ln_at_least_one(load_lanes<Vector>(magnitude + at) + 1.0f);
            const auto rise = now - load_lanes<Vector>(compressed + at);
            sum[p] += rise > 0.0f ? rise : Vector{};  // adding 0 leaves a lane as it was
            store_lanes(compressed + at, now);
        }
    }
    for (std::size_t p = 0; p < Parts; ++p) store_lanes(sums + p * kWidth, sum[p]);
}

// The processors with 256-bit registers run a copy of their own; the others run the eight lanes as
// two vectors of four (the compiler's split of eight-float vectors into halves is slower). Both
// give the same sums.
__attribute__((target("avx2"))) void add_rises_wide(const float* magnitude, float* compressed, std::size_t blocks,
                                                    float* sums) noexcept {
    add_rises_in<WideLanes, 1>(magnitude, compressed, blocks, sums);
}

void add_rises(const float* magnitude, float* compressed, std::size_t blocks, float* sums) noexcept {
    if (cpu::has_avx2()) return add_rises_wide(magnitude, compressed, blocks, sums);
    add_rises_in<Lanes, 2>(magnitude, compressed, blocks, sums);
}

// The onset flux of a frame: its rises summed in eight lanes, then the lanes in order.
float onset_flux(std::span<const float> magnitude, std::span<float> compressed) noexcept {
    std::array<float, kWideLanes> sums{};
    const std::size_t blocks = magnitude.size() / kWideLanes, whole = blocks * kWideLanes;
    add_rises(magnitude.data(), compressed.data(), blocks, sums.data());
    if (whole < magnitude.size()) {  // the last few bins, the lanes past the band at 0 both times
        std::array<float, kWideLanes> m{}, previous{};
        const std::size_t rest = magnitude.size() - whole;
        std::copy_n(&magnitude[whole], rest, m.begin());
        std::copy_n(&compressed[whole], rest, previous.begin());
        add_rises(m.data(), previous.data(), 1, sums.data());
        std::copy_n(previous.begin(), rest, &compressed[whole]);
    }
    float flux = 0.0f;
    for (const float sum : sums) flux += sum;
    return flux;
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
