#pragma once
/// VelourVerb: the built-in stereo reverb of send 1.
///
///   L, R ─► 20 Hz high-pass ─► pre-delay ─► (L + R) / 2 ─► network A or B ─► DC blocker
///        ─► [swell] ─► mix with the dry input ─► L, R
///
/// Two complete networks let a change of mode or colour fade from the old sound to the new one
/// over 80 ms (3841 frames at 48 kHz) instead of cutting the tail. Adds no delay beyond the
/// pre-delay. Every buffer is allocated by `prepare`; coefficients are recomputed once per block.

#include <array>
#include <memory>

#include "vantor/base/dsp/biquad.hpp"
#include "vantor/base/dsp/delay_line.hpp"
#include "vantor/base/dsp/one_pole.hpp"
#include "vantor/effects/processor.hpp"
#include "vantor/velour-verb/dsp/reverb_network.hpp"
#include "vantor/velour-verb/velour_verb_shared.hpp"

namespace vantor::velour_verb {

class VelourVerbProcessor final : public effects::RecordProcessor<VelourVerbShared> {
public:
    using RecordProcessor::RecordProcessor;

    void prepare(std::uint32_t sample_rate, std::size_t max_block_frames) override;
    void process(dsp::StereoBlock block) noexcept override;
    /// Silences both networks, the pre-delay and the filters; the glides stay where they are.
    void reset() noexcept override;

    [[nodiscard]] bool crossfading() const noexcept { return crossfading_; }

private:
    struct Glides {
        dsp::Glide pre_delay, size, decay, mix, depth, attack;
    };
    struct DcBlocker {
        float previous_in = 0, previous_out = 0;
        float process(float x) noexcept {
            previous_out = x - previous_in + 0.995f * previous_out;
            previous_in = x;
            return previous_out;
        }
    };

    void switch_networks(std::uint32_t mode, std::uint32_t color) noexcept;
    [[nodiscard]] StereoSample wet_for(float input, float depth) noexcept;

    float sample_rate_ = 0;
    dsp::DelayLine pre_delay_left_, pre_delay_right_;
    std::array<ReverbNetwork, 2> networks_;
    std::size_t active_ = 0;
    std::uint32_t current_mode_ = 0, current_color_ = 0;
    float crossfade_pos_ = 1, crossfade_step_ = 1;
    bool crossfading_ = false;
    dsp::BiquadCoefficients<float> high_pass_;
    dsp::Df1State high_pass_left_, high_pass_right_;
    Glides glides_;
    float swell_left_ = 0, swell_right_ = 0;
    DcBlocker dc_left_, dc_right_;
    bool prepared_ = false;
};

}  // namespace vantor::velour_verb
