#include "vantor/tonalis-engine/features.hpp"

#include <algorithm>
#include <cmath>

#include "lanes.hpp"
#include "spectral_frame.hpp"
#include "vantor/base/log.hpp"

namespace vantor::tonalis_engine {
namespace {

constexpr log::Target kLog{"tonalis_engine::features"};

// Root mean square of the 512 raw samples from each frame's start. Four hops at a time, each in
// its own lane and in sample order: the sums of one hop at a time, with four of them in flight.
std::vector<float> hop_rms(std::span<const float> samples, std::size_t frames) {
    std::vector<float> rms(frames);
    const auto root_mean = [](float energy) { return std::sqrt(energy / static_cast<float>(kHop)); };
    std::size_t g = 0;
    for (; g + kLanes <= frames; g += kLanes) {
        const float* hop = samples.data() + kHop * g;
        Lanes energy{};
        for (std::size_t k = 0; k < kHop; ++k) {
            const Lanes x = {hop[k], hop[kHop + k], hop[2 * kHop + k], hop[3 * kHop + k]};
            energy += x * x;
        }
        for (std::size_t l = 0; l < kLanes; ++l) rms[g + l] = root_mean(energy[l]);
    }
    for (; g < frames; ++g) {
        const float* hop = samples.data() + kHop * g;
        float energy = 0.0f;
        for (std::size_t k = 0; k < kHop; ++k) energy += hop[k] * hop[k];
        rms[g] = root_mean(energy);
    }
    return rms;
}

}  // namespace

ChromaFeatures extract_chroma(std::span<const float> samples, std::uint32_t sample_rate) {
    const float rate = sample_rate == 0 ? 1.0f : static_cast<float>(sample_rate);
    ChromaFeatures features;
    features.frame_rate = rate * (1.0f / static_cast<float>(kHop));
    features.hop_seconds = static_cast<float>(kHop) / rate;

    std::vector<float> padded;
    if (samples.size() < kTransformSize) {
        padded.assign(kTransformSize, 0.0f);
        std::ranges::copy(samples, padded.begin());
        samples = padded;
    }
    const std::size_t frames = (samples.size() - kTransformSize) / kHop + 1;

    auto spectral = SpectralFrame::create(rate);
    if (!spectral) {  // out of memory: one silent frame, so that every later stage still runs
        kLog.error("tonalis features: {}", spectral.error().message);
        features.chroma.assign(1, Chroma{});
        features.onset.assign(1, 0.0f);
        features.rms.assign(1, 0.0f);
        return features;
    }
    features.chroma.reserve(frames);
    features.onset.reserve(frames);
    features.rms = hop_rms(samples, frames);
    for (std::size_t g = 0; g < frames; ++g) {
        const float* frame = samples.data() + kHop * g;
        Chroma chroma;
        float flux = 0.0f;
        spectral->analyse(frame, chroma, flux);
        features.chroma.push_back(chroma);
        features.onset.push_back(g == 0 ? 0.0f : flux);
    }
    return features;
}

}  // namespace vantor::tonalis_engine
