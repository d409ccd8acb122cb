#pragma once
/// The period detector: the cumulative-mean-normalised difference (CMND) of a 512-sample frame at
/// the analysis rate (about 12 kHz), searched over lags 10..171 (70 Hz .. 1.2 kHz at 12 kHz).
/// Its buffers are inline; `analyse` allocates nothing.

#include <array>
#include <cstddef>
#include <cstdint>

namespace vantor::pitch_tune {

struct PitchEstimate {
    float lag = 0;   ///< refined period in analysis samples
    float cmnd = 1;  ///< the CMND at the chosen whole lag: 0 is a perfect period
};

class PitchDetector {
public:
    static constexpr std::size_t kFrame = 512;
    static constexpr std::size_t kMaxLag = 171;
    static constexpr std::size_t kMinLag = 10;

    /// `engine` 0 takes the first dip under 0.11; 1 votes over five thresholds and checks octaves.
    PitchEstimate analyse(const std::array<float, kFrame>& frame, std::uint32_t engine) noexcept;

    [[nodiscard]] const std::array<float, kMaxLag + 1>& cmnd() const noexcept { return cmnd_; }

private:
    void difference(const std::array<float, kFrame>& frame) noexcept;
    [[nodiscard]] std::size_t first_dip(float threshold) const noexcept;
    [[nodiscard]] std::size_t smallest() const noexcept;
    [[nodiscard]] std::size_t descend_forward(std::size_t tau) const noexcept;
    [[nodiscard]] std::size_t local_minimum(std::size_t tau) const noexcept;
    [[nodiscard]] std::size_t vote() const noexcept;
    [[nodiscard]] std::size_t check_octaves(std::size_t lag) const noexcept;

    static constexpr std::size_t kPaddedLags = 176;  ///< lags 0..175: whole runs of 16
    std::array<float, kFrame + kPaddedLags> padded_{};
    std::array<float, kMaxLag + 1> cmnd_{};
};

}  // namespace vantor::pitch_tune
