#pragma once
/// True-peak estimate of a stereo signal by four-times oversampling: each frame's estimate is the
/// largest magnitude among the sample itself and three points between it and the next (a quarter,
/// a half and three quarters on), interpolated by 12-tap windowed sinc filters over the last twelve
/// samples. The interpolation runs in 32-bit floats, four frames at a time (its rounding is some
/// 1e-7 of full scale); the running maximum is kept in 64 bits. Delay: 6 frames. Fixed storage;
/// `process` never allocates.

#include <array>
#include <cstddef>

#include "vantor/base/dsp/stereo_block.hpp"

namespace vantor::lufs_meter {

class TruePeakEstimator {
public:
    static constexpr std::size_t kTaps = 12;
    static constexpr std::size_t kPhases = 3;  // interpolated points per frame besides the sample

    TruePeakEstimator() noexcept;

    /// Feeds a block; raises the running maximum.
    void process(dsp::ConstStereoBlock block) noexcept;

    /// The largest magnitude seen so far (linear; 0 before any signal).
    [[nodiscard]] double peak() const noexcept { return peak_; }

private:
    static constexpr std::size_t kChunk = 256;
    static constexpr std::size_t kHistory = kTaps - 1;

    float chunk_peak(std::array<float, kHistory + kChunk>& line, std::size_t frames) const noexcept;

    std::array<std::array<float, kTaps>, kPhases> taps_{};
    std::array<float, kHistory + kChunk> left_{}, right_{};
    double peak_ = 0;
};

}  // namespace vantor::lufs_meter
