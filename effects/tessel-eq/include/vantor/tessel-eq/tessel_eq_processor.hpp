#pragma once
/// Tessel EQ: six bands in series on the mono sum, an output gain, and an optional automatic
/// gain that holds the output RMS at the input RMS (within ±12 dB).
///
///   (L + R) / 2 ─► band 0 … band 5 ─► output gain ─► [automatic gain] ─► L and R
///
/// Adds no delay. Coefficients are f32, filter and RMS states f64. Allocates nothing; a band's
/// trigonometry runs only when one of its settings moved.

#include <array>
#include <memory>

#include "vantor/effects/processor.hpp"
#include "vantor/tessel-eq/band_filter.hpp"
#include "vantor/tessel-eq/tessel_eq_shared.hpp"

namespace vantor::tessel_eq {

class TesselEqProcessor final : public effects::RecordProcessor<TesselEqShared> {
public:
    using RecordProcessor::RecordProcessor;

    void prepare(std::uint32_t sample_rate, std::size_t max_block_frames) override;
    void process(dsp::StereoBlock block) noexcept override;
    /// Clears the band filters and the automatic gain (back to 1).
    void reset() noexcept override;

    [[nodiscard]] const TesselEqBandFilter& band(std::size_t i) const noexcept { return bands_[i]; }

private:
    /// Moves the automatic gain once per block from the block's sums of squares.
    [[nodiscard]] float update_auto_gain(double sum_in, double sum_out, std::size_t frames) noexcept;
    void publish_meters(float input_peak, float output_peak, float auto_gain_db) noexcept;

    std::array<TesselEqBandFilter, kBandCount> bands_;
    float sample_rate_ = 0;
    double rms_in_ = 0, rms_out_ = 0, auto_gain_value_ = 1;
    // Per-sample coefficients applied once per block: the smoothing time is the nominal time
    // (200 ms up, 50 ms down) times the block length in frames.
    double coef_up_ = 0, coef_down_ = 0, coef_idle_ = 0;
    bool prepared_ = false;
};

}  // namespace vantor::tessel_eq
