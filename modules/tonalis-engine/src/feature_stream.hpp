#pragma once
/// The features of a signal that arrives in pieces, as a file is decoded: the same values as
/// `extract_chroma` of the whole signal, without ever holding it.

#include <cstdint>
#include <span>
#include <vector>

#include "spectral_frame.hpp"
#include "vantor/tonalis-engine/features.hpp"

namespace vantor::tonalis_engine {

class FeatureStream {
public:
    /// A rate of 0 counts as 1 Hz, as in `extract_chroma`. Makes one FFT plan.
    explicit FeatureStream(std::uint32_t sample_rate);

    /// Appends samples; analyses frames once a batch of them is complete. Between calls it holds
    /// fewer than a batch of frames' samples (some 150 KB).
    void push(std::span<const float> samples);

    /// Samples pushed so far.
    [[nodiscard]] std::uint64_t samples() const noexcept { return pushed_; }

    /// The features of every sample pushed: those of `extract_chroma` on all of them at once,
    /// value for value, for any split into pieces. The stream is spent afterwards.
    [[nodiscard]] ChromaFeatures finish();

private:
    void analyse(std::size_t frames);

    Result<SpectralFrame> spectral_;
    ChromaFeatures features_;
    std::vector<float> pending_;  // from the first sample of the next frame on
    std::uint64_t pushed_ = 0;
};

}  // namespace vantor::tonalis_engine
