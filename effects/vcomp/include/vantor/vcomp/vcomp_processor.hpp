#pragma once
/// VComp: a feed-forward vocal compressor.
///
///   in ─► RMS detector (10 ms, mean power of L and R) ─► soft-knee curve ─► attack / release
///      ─► gain ─► warm colouring ─► make-up ─► look-ahead limiter (ceiling 0.99) ─► out
///
/// The output is 1.5 ms late (the limiter's look-ahead: 72 frames at 48 kHz) while not bypassed.
/// Allocates nothing after construction; `process` takes no lock.

#include <memory>

#include "vantor/effects/processor.hpp"
#include "vantor/vcomp/lookahead_limiter.hpp"
#include "vantor/vcomp/vcomp_shared.hpp"

namespace vantor::vcomp {

class VCompProcessor final : public effects::RecordProcessor<VCompShared> {
public:
    using RecordProcessor::RecordProcessor;

    void prepare(std::uint32_t sample_rate, std::size_t max_block_frames) override;
    void process(dsp::StereoBlock block) noexcept override;
    void reset() noexcept override;

    /// The limiter's look-ahead: 1.5 ms.
    [[nodiscard]] std::size_t latency_frames() const noexcept override { return limiter_.lookahead(); }

private:
    struct BlockSettings;

    [[nodiscard]] float release_coefficient(const BlockSettings& settings) const noexcept;
    void publish_meters(float input_peak, float gr_db, float output_peak, bool limited) noexcept;

    LookaheadLimiter limiter_;
    float sample_rate_ = 0;
    float detector_state_ = 0;  ///< smoothed mean square of the input
    float gain_state_db_ = 0;   ///< smoothed compressor gain, −80..0 dB
    float detector_coef_ = 0, attack_coef_ = 0, release_coef_ = 0;
    float last_attack_ms_ = 5, last_release_ms_ = 100;
    bool prepared_ = false;
};

}  // namespace vantor::vcomp
