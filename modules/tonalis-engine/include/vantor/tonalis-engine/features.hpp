#pragma once
/// Frame-wise features of a mono signal: chroma for chords and key, onset strength for tempo,
/// RMS for gating quiet frames. Frame g covers the 4096 samples from 512 × g on.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vantor::tonalis_engine {

/// Energy per pitch class, C first: sums of linear FFT magnitudes, neither normalised nor logarithmic.
using Chroma = std::array<float, 12>;

struct ChromaFeatures {
    std::vector<Chroma> chroma;
    std::vector<float> onset;  ///< half-wave-rectified flux of ln(1 + magnitude) below 8 kHz; 0 in frame 0
    std::vector<float> rms;    ///< of the 512 raw samples from the frame's start
    float frame_rate = 0;      ///< frames per second: rate / 512
    float hop_seconds = 0;     ///< seconds per frame: 512 / rate
};

inline constexpr std::size_t kTransformSize = 4096;
inline constexpr std::size_t kHop = 512;

/// At least one frame, also for no samples (then of zeros). A rate of 0 counts as 1 Hz.
/// Allocates the three lists and one FFT plan per call; shares nothing between calls.
[[nodiscard]] ChromaFeatures extract_chroma(std::span<const float> samples, std::uint32_t sample_rate);

}  // namespace vantor::tonalis_engine
