#include "vantor/tonalis/features.hpp"

#include <algorithm>
#include <cmath>

#include "numeric.hpp"
#include "vantor/audio-file/fft.hpp"
#include "vantor/base/log.hpp"

namespace vantor::tonalis {
namespace {

constexpr log::Target kLog{"tonalis_engine::features"};
constexpr std::size_t kBins = kTransformSize / 2 + 1;
constexpr std::uint8_t kNoClass = 0xff;
constexpr float kLowestPitch = 55.0f;     // Hz, included
constexpr float kHighestPitch = 5000.0f;  // Hz, included
constexpr float kOnsetLimit = 8000.0f;    // Hz, excluded

std::array<float, kTransformSize> hann_window() {
    std::array<float, kTransformSize> window{};
    for (std::size_t i = 0; i < kTransformSize; ++i)
        window[i] = 0.5f - 0.5f * std::cos(6.2831855f * static_cast<float>(i) / static_cast<float>(kTransformSize));
    return window;
}

// Pitch class of each bin by its nearest equal-tempered note (A4 = 440 Hz), or kNoClass.
std::array<std::uint8_t, kBins> pitch_classes(float rate) {
    std::array<std::uint8_t, kBins> classes{};
    for (std::size_t bin = 0; bin < kBins; ++bin) {
        const float f = static_cast<float>(bin) * rate * (1.0f / static_cast<float>(kTransformSize));
        classes[bin] = kNoClass;
        if (f >= kLowestPitch && f <= kHighestPitch) {
            const auto note = static_cast<long>(std::round(12.0f * std::log2(f / 440.0f) + 69.0f));
            classes[bin] = static_cast<std::uint8_t>(((note % 12) + 12) % 12);
        }
    }
    return classes;
}

// Bins of one pitch class lie next to each other; adding run by run, in bin order, gives the same
// sums as visiting every bin and looking its class up.
struct ClassRun {
    std::size_t first, end;
    std::size_t pitch_class;
};

std::vector<ClassRun> class_runs(const std::array<std::uint8_t, kBins>& classes) {
    std::vector<ClassRun> runs;
    for (std::size_t bin = 0; bin < kBins; ++bin) {
        if (classes[bin] == kNoClass) continue;
        if (runs.empty() || runs.back().end != bin || runs.back().pitch_class != classes[bin])
            runs.push_back({bin, bin, classes[bin]});
        runs.back().end = bin + 1;
    }
    return runs;
}

// The half-wave-rectified difference, summed in bin order.
float rising_sum(std::span<const float> current, std::span<const float> previous) noexcept {
    float sum = 0.0f;
    for (std::size_t j = 0; j < current.size(); ++j) sum += std::max(current[j] - previous[j], 0.0f);
    return sum;
}

ChromaFeatures empty_features(float rate) {
    ChromaFeatures features;
    features.frame_rate = rate * (1.0f / static_cast<float>(kHop));
    features.hop_seconds = static_cast<float>(kHop) / rate;
    return features;
}

}  // namespace

ChromaFeatures extract_chroma(std::span<const float> samples, std::uint32_t sample_rate) {
    const float rate = sample_rate == 0 ? 1.0f : static_cast<float>(sample_rate);
    ChromaFeatures features = empty_features(rate);

    std::vector<float> padded;
    if (samples.size() < kTransformSize) {
        padded.assign(kTransformSize, 0.0f);
        std::ranges::copy(samples, padded.begin());
        samples = padded;
    }
    const std::size_t frames = (samples.size() - kTransformSize) / kHop + 1;

    const auto window = hann_window();
    const auto classes = pitch_classes(rate);
    const std::size_t onset_bins = std::min(
        saturating_count<std::size_t>(std::floor(kOnsetLimit / rate * static_cast<float>(kTransformSize))), kBins);
    // Bins above both the onset band and the chroma range feed nothing: they are not visited.
    std::size_t used_bins = onset_bins;
    for (std::size_t bin = 0; bin < kBins; ++bin)
        if (classes[bin] != kNoClass) used_bins = std::max(used_bins, bin + 1);

    auto fft = audio_file::RealFft::create(kTransformSize);
    if (!fft) {
        kLog.error("tonalis features: {}", fft.error().message);
        features.chroma.assign(1, Chroma{});
        features.onset.assign(1, 0.0f);
        features.rms.assign(1, 0.0f);
        return features;
    }
    features.chroma.reserve(frames);
    features.onset.reserve(frames);
    features.rms.reserve(frames);
    std::vector<float> previous(kBins, 0.0f), current(kBins, 0.0f), magnitude(kBins, 0.0f);
    const std::vector<ClassRun> runs = class_runs(classes);

    for (std::size_t g = 0; g < frames; ++g) {
        const float* frame = samples.data() + kHop * g;
        auto input = fft->input();
        for (std::size_t i = 0; i < kTransformSize; ++i) input[i] = frame[i] * window[i];
        const auto bins = fft->transform();

        // Separate passes over the bins, so that the compiler can vectorise the magnitudes; the
        // sums keep their bin order, so the values are those of one pass.
        for (std::size_t j = 0; j < used_bins; ++j) {
            const float re = bins[j].real(), im = bins[j].imag();
            magnitude[j] = std::sqrt(re * re + im * im);
        }
        for (std::size_t j = 0; j < onset_bins; ++j) current[j] = std::log(magnitude[j] + 1.0f);
        const float flux = rising_sum(std::span(current).first(onset_bins), previous);
        Chroma chroma{};
        for (const ClassRun& run : runs) {
            float sum = chroma[run.pitch_class];  // in a register: the same additions, in the same order
            for (std::size_t j = run.first; j < run.end; ++j) sum += magnitude[j];
            chroma[run.pitch_class] = sum;
        }
        features.chroma.push_back(chroma);
        features.onset.push_back(g == 0 ? 0.0f : flux);

        float energy = 0.0f;
        for (std::size_t k = 0; k < kHop; ++k) energy += frame[k] * frame[k];
        features.rms.push_back(std::sqrt(energy / static_cast<float>(kHop)));
        std::swap(previous, current);
    }
    return features;
}

}  // namespace vantor::tonalis
