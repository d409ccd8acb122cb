#include "vantor/tonalis-engine/features.hpp"

#include <algorithm>
#include <cmath>

#include "feature_stream.hpp"
#include "lanes.hpp"
#include "vantor/base/log.hpp"

namespace vantor::tonalis_engine {
namespace {

constexpr log::Target kLog{"tonalis_engine::features"};

// Root mean square of the 512 raw samples from each frame's start, appended to `rms`. Four hops
// at a time, each in its own lane and in sample order: the sums of one hop at a time, with four of
// them in flight.
void hop_rms(const float* samples, std::size_t frames, std::vector<float>& rms) {
    const auto root_mean = [](float energy) { return std::sqrt(energy / static_cast<float>(kHop)); };
    std::size_t g = 0;
    for (; g + kLanes <= frames; g += kLanes) {
        const float* hop = samples + kHop * g;
        Lanes energy{};
        for (std::size_t k = 0; k < kHop; ++k) {
            const Lanes x = {hop[k], hop[kHop + k], hop[2 * kHop + k], hop[3 * kHop + k]};
            energy += x * x;
        }
        for (std::size_t l = 0; l < kLanes; ++l) rms.push_back(root_mean(energy[l]));
    }
    for (; g < frames; ++g) {
        const float* hop = samples + kHop * g;
        float energy = 0.0f;
        for (std::size_t k = 0; k < kHop; ++k) energy += hop[k] * hop[k];
        rms.push_back(root_mean(energy));
    }
}

// Appends the features of `frames` frames whose samples lie in one run from `samples` on. The
// signal's first frame has no onset: there is nothing before it to rise from.
void analyse_frames(SpectralFrame& spectral, const float* samples, std::size_t frames, ChromaFeatures& features) {
    hop_rms(samples, frames, features.rms);
    for (std::size_t g = 0; g < frames; ++g) {
        Chroma chroma;
        float flux = 0.0f;
        spectral.analyse(samples + kHop * g, chroma, flux);
        features.onset.push_back(features.chroma.empty() ? 0.0f : flux);
        features.chroma.push_back(chroma);
    }
}

ChromaFeatures clocked(std::uint32_t sample_rate) {
    const float rate = sample_rate == 0 ? 1.0f : static_cast<float>(sample_rate);
    ChromaFeatures features;
    features.frame_rate = rate * (1.0f / static_cast<float>(kHop));
    features.hop_seconds = static_cast<float>(kHop) / rate;
    return features;
}

Result<SpectralFrame> spectral_frame(std::uint32_t sample_rate) {
    auto spectral = SpectralFrame::create(sample_rate == 0 ? 1.0f : static_cast<float>(sample_rate));
    if (!spectral) kLog.error("tonalis features: {}", spectral.error().message);
    return spectral;
}

// Out of memory: one silent frame, so that every later stage still runs.
void one_silent_frame(ChromaFeatures& features) {
    features.chroma.assign(1, Chroma{});
    features.onset.assign(1, 0.0f);
    features.rms.assign(1, 0.0f);
}

// Frames analysed together by a stream: enough that copying the few samples they share with the
// next batch costs nothing to speak of, and a multiple of the RMS lanes.
constexpr std::size_t kBatchFrames = 64;

}  // namespace

ChromaFeatures extract_chroma(std::span<const float> samples, std::uint32_t sample_rate) {
    ChromaFeatures features = clocked(sample_rate);
    std::vector<float> padded;
    if (samples.size() < kTransformSize) {
        padded.assign(kTransformSize, 0.0f);
        std::ranges::copy(samples, padded.begin());
        samples = padded;
    }
    const std::size_t frames = (samples.size() - kTransformSize) / kHop + 1;
    auto spectral = spectral_frame(sample_rate);
    if (!spectral) {
        one_silent_frame(features);
        return features;
    }
    features.chroma.reserve(frames);
    features.onset.reserve(frames);
    features.rms.reserve(frames);
    analyse_frames(*spectral, samples.data(), frames, features);
    return features;
}

FeatureStream::FeatureStream(std::uint32_t sample_rate)
    : spectral_(spectral_frame(sample_rate)), features_(clocked(sample_rate)) {
    pending_.reserve(kTransformSize + kHop * kBatchFrames);
}

void FeatureStream::push(std::span<const float> samples) {
    pushed_ += samples.size();
    if (!spectral_) return;
    pending_.insert(pending_.end(), samples.begin(), samples.end());
    constexpr std::size_t kBatchSamples = kTransformSize + kHop * (kBatchFrames - 1);
    if (pending_.size() < kBatchSamples) return;
    const std::size_t frames = (pending_.size() - kTransformSize) / kHop + 1;
    analyse(frames - frames % kLanes);
}

void FeatureStream::analyse(std::size_t frames) {
    analyse_frames(*spectral_, pending_.data(), frames, features_);
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(kHop * frames));
}

ChromaFeatures FeatureStream::finish() {
    if (!spectral_) {
        one_silent_frame(features_);
    } else if (pushed_ < kTransformSize) {
        pending_.resize(kTransformSize, 0.0f);
        analyse(1);
    } else if (pending_.size() >= kTransformSize) {
        analyse((pending_.size() - kTransformSize) / kHop + 1);
    }
    return std::move(features_);
}

}  // namespace vantor::tonalis_engine
