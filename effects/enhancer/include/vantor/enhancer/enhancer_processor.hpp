#pragma once
/// The enhancer: a filtered, levelled and softly saturated copy of the voice added to the dry voice.
///
///   in ─┬───────────────────────────────────────────────── × dry ──┐
///       └─► × pre-gain ─► voicing filters (3 stages) ─► × leveller ─► cubic saturation ─► × wet ─┴─► × out gain
///
/// The leveller follows the louder channel's power (5 ms attack, 120 ms release) and lifts soft
/// passages while taming loud ones. Adds no delay; all f32; allocates nothing.

#include <array>
#include <limits>
#include <memory>

#include "vantor/base/dsp/biquad.hpp"
#include "vantor/effects/processor.hpp"
#include "vantor/enhancer/enhancer_shared.hpp"

namespace vantor::enhancer {

/// The voicing of a model: three biquads and the pre-gain of the wet path.
struct Voicing {
    std::array<dsp::BiquadCoefficients<float>, 3> stages;
    float pre_gain = 1;
};
[[nodiscard]] Voicing voicing_for(EnhancerModel model, float sample_rate) noexcept;

/// The leveller's gain in dB for a detected level in dB (clamped to −60..0): +3.7 dB at −60,
/// −16.3 dB at 0, before scaling by the compression amount.
[[nodiscard]] float leveller_curve_db(float level_db) noexcept;

class EnhancerProcessor final : public effects::RecordProcessor<EnhancerShared> {
public:
    using RecordProcessor::RecordProcessor;

    void prepare(std::uint32_t sample_rate, std::size_t max_block_frames) override;
    void process(dsp::StereoBlock block) noexcept override;
    /// Clears filter states and the envelope; the next block starts its smoothed values at their targets.
    void reset() noexcept override;

private:
    struct Smoothed {
        float dry = 1, wet = 0.5f, compression = 0.4f, output = 1;
    };
    struct Stage {
        dsp::BiquadCoefficients<float> c;
        float s1 = 0, s2 = 0;
        float process(float x) noexcept;
    };

    /// The soft clip's cubic term and input limit for one compression and drive, worked out again
    /// only when either moves: the smoothed compression settles and then stays put.
    struct Clip {
        float compression = std::numeric_limits<float>::quiet_NaN(), drive = 0, k3 = 0, limit = 0;
    };

    /// What the control path hands the wet path for one frame.
    struct Steering {
        float dry, wet, output, gain, k3, limit;
    };
    /// Frames handled as one run: the control path's transcendentals for a whole run go first, so
    /// that they overlap one another instead of waiting on the filters' recurrence.
    static constexpr std::size_t kRun = 64;

    void apply_model(std::uint32_t model) noexcept;
    [[nodiscard]] Smoothed targets() const noexcept;
    /// The smoothed settings, the leveller and the clip for each frame of `run`; returns the
    /// leveller's gain in dB at the run's last frame.
    float steer(dsp::ConstStereoBlock run, const Smoothed& target, float drive_scale) noexcept;
    /// The wet path and the mix, in place, as `steer` set them up.
    void shape(dsp::StereoBlock run, float& input_peak, float& output_peak) noexcept;

    std::array<Stage, 3> left_{}, right_{};
    std::size_t active_stages_ = 3;  ///< the voicing's stages up to the last that is not the identity
    std::array<Steering, kRun> steering_{};
    float sample_rate_ = 0, pre_gain_ = 1, envelope_ = 0;
    float attack_ = 0, release_ = 0, smoothing_ = 0;
    std::uint32_t applied_model_ = ~0u;
    Smoothed smoothed_;
    Clip clip_;
    bool first_block_ = true, prepared_ = false;
};

}  // namespace vantor::enhancer
