#pragma once
/// One hop of the feature extractor: Hann window, 4096-point transform, magnitudes, and from them
/// the chroma of the frame and its spectral flux against the frame before. Owns its FFT plan and
/// buffers; allocates only when made.

#include <array>
#include <cstdint>
#include <vector>

#include "vantor/audio-file/fft.hpp"
#include "vantor/base/result.hpp"
#include "vantor/tonalis-engine/features.hpp"

namespace vantor::tonalis_engine {

class SpectralFrame {
public:
    static constexpr std::size_t kBins = kTransformSize / 2 + 1;
    static constexpr std::uint8_t kNoClass = 0xff;

    /// Fails only when the FFT plan cannot be made.
    [[nodiscard]] static Result<SpectralFrame> create(float rate);

    /// `samples` holds the frame's 4096 samples. The first frame's flux is against silence.
    void analyse(const float* samples, Chroma& chroma, float& flux);

private:
    // Bins of one pitch class lie next to each other; adding run by run, in bin order, gives the
    // same sums as visiting every bin and looking its class up.
    struct ClassRun {
        std::size_t first, end;
        std::size_t pitch_class;
    };

    explicit SpectralFrame(audio_file::RealFft fft) : fft_(std::move(fft)) {}

    audio_file::RealFft fft_;
    std::array<float, kTransformSize> window_{};
    std::vector<ClassRun> runs_;
    std::size_t onset_bins_ = 0;     // below 8 kHz
    std::size_t used_bins_ = 0;      // bins above the onset band and the chroma range feed nothing
    std::vector<float> compressed_;  // ln(1 + magnitude) of the frame before
    std::vector<float> magnitude_;
};

/// The pitch class of each bin by its nearest equal-tempered note (A4 = 440 Hz) for the bins
/// from 55 Hz to 5,000 Hz, both included; kNoClass for the others.
[[nodiscard]] std::array<std::uint8_t, SpectralFrame::kBins> bin_pitch_classes(float rate);

/// How many bins, from 0, lie below 8 kHz and feed the onset flux.
[[nodiscard]] std::size_t onset_band_bins(float rate) noexcept;

}  // namespace vantor::tonalis_engine
