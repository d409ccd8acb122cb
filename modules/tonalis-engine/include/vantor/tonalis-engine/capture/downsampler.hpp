#pragma once
/// `CaptureDownsampler`: turns the YouTube player's interleaved stereo blocks into mono samples
/// at the analysis rate, as they arrive. Linear interpolation without an anti-alias filter:
/// the analysis reads chroma well below the folded band, and the figures must match other
/// builds of the analysis sample for sample.

#include <cstdint>
#include <span>
#include <vector>

namespace vantor::tonalis_engine {

class CaptureDownsampler {
public:
    /// A rate of 0 is taken as 1 Hz, so the step is never 0.
    explicit CaptureDownsampler(std::uint32_t source_rate) noexcept { set_rate(source_rate); }

    /// Takes effect from the next block; the read position is kept.
    void set_rate(std::uint32_t source_rate) noexcept;

    /// Appends the block's samples to `out`. Outputs that fall between a block's last frame and
    /// the next block's first take the last frame (no interpolation across blocks). Allocates
    /// only when `out` has to grow; the caller reuses it from block to block.
    void push(std::span<const float> interleaved_stereo, std::vector<float>& out);

    [[nodiscard]] double step() const noexcept { return step_; }
    [[nodiscard]] double position() const noexcept { return position_; }

private:
    double step_ = 1;      ///< source frames per output sample
    double position_ = 0;  ///< read position in frames of the next block, at least 0
};

}  // namespace vantor::tonalis_engine
