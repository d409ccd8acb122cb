#pragma once
/// The master loudness meter: momentary (400 ms), short-term (3 s) and gated integrated loudness,
/// loudness range and true peak of the master mix.
///
/// Loudness is -0.691 + 10·log10(z) after K-weighting, where z is the mean of the two channels'
/// mean squares: the channels are averaged, not summed as ITU-R BS.1770 sums them, so a signal on
/// both channels reads 3.01 LU lower than a BS.1770 meter shows. Stored loudness targets and
/// uploaded records rely on this scale; keep it.
///
/// The loudness range follows EBU Tech 3342: the spread (10th to 95th percentile) of the
/// short-term loudness, taken every 100 ms once 3 s have been heard, over the values above the
/// absolute gate and no more than 20 LU below their mean. It is shown only; nothing stored
/// depends on it.
///
/// Built off the audio thread (it allocates its histograms); `process` is real-time safe.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "vantor/base/dsp/stereo_block.hpp"
#include "vantor/lufs-meter/gated_blocks.hpp"
#include "vantor/lufs-meter/k_weighting.hpp"
#include "vantor/lufs-meter/true_peak.hpp"

namespace vantor::lufs_meter {

/// Loudness in LUFS, true peak in dBTP, range in LU; minus infinity until there is something to
/// measure (range 0).
struct LoudnessReadings {
    static constexpr double kUnmeasured = -std::numeric_limits<double>::infinity();
    double momentary = kUnmeasured;
    double short_term = kUnmeasured;
    double integrated = kUnmeasured;
    double true_peak = kUnmeasured;
    double lra = 0.0;
};

[[nodiscard]] double loudness_of(double mean_square) noexcept;

class LufsMeter {
public:
    static constexpr double kAbsoluteGate = -70.0;  // LUFS
    static constexpr double kRelativeGate = -10.0;  // LU below the ungated mean
    static constexpr double kRangeGate = -20.0;     // LU below the mean short-term loudness

    explicit LufsMeter(std::uint32_t sample_rate);

    /// Consumes one block; returns the current readings.
    LoudnessReadings process(dsp::ConstStereoBlock block) noexcept;

    [[nodiscard]] const LoudnessReadings& readings() const noexcept { return readings_; }
    [[nodiscard]] std::uint32_t sample_rate() const noexcept { return sample_rate_; }

private:
    void close_step() noexcept;
    void update_readings() noexcept;
    void update_range() noexcept;

    template <std::size_t N>
    struct StepRing {
        std::array<double, N> values{};
        std::size_t at = 0, filled = 0;
        void push(double z) noexcept {
            values[at] = z;
            at = (at + 1) % N;
            filled = filled < N ? filled + 1 : N;
        }
        [[nodiscard]] double mean() const noexcept {
            double sum = 0;
            for (std::size_t i = 0; i < filled; ++i) sum += values[i];
            return filled == 0 ? 0.0 : sum / static_cast<double>(filled);
        }
    };

    std::uint32_t sample_rate_;
    std::size_t step_frames_;  // 100 ms
    KWeighting left_, right_;
    double step_sum_ = 0;
    std::size_t step_count_ = 0;
    StepRing<4> momentary_;
    StepRing<30> short_term_;
    GatedBlocks gated_;        // the 400 ms blocks, for the integrated loudness
    GatedBlocks short_terms_;  // the 3 s values, for the range
    TruePeakEstimator true_peak_;
    LoudnessReadings readings_;
};

}  // namespace vantor::lufs_meter
