#pragma once
/// The Plate algorithm: a figure-of-eight tank of two cross-coupled halves.
///
///   in ─► input diffuser ─┬─► (+ g · right out) ─► modulated allpass ─► delay 1 ─► damping ─► low band
///                         │        ─► allpass ─► delay 2 ─► left out ─┐
///                         └─► (+ g · left out) ─► … the same for the right half ─► right out
///   stereo taps from the four delays ─► left, right
///
/// Buffers are sized once for the hall lengths at twice the base scale; allocates nothing after.

#include <array>
#include <cstddef>

#include "vantor/base/dsp/delay_line.hpp"
#include "vantor/velour-verb/dsp/hadamard_lines.hpp"
#include "vantor/velour-verb/dsp/network_parts.hpp"
#include "vantor/velour-verb/mode_voicing.hpp"

namespace vantor::velour_verb {

/// What the processor hands every network's configure, once per block.
struct NetworkSettings {
    float size = 0.5f, decay = 1.5f;  ///< the glides' values at the end of the previous block
    float high_freq = 4000, high_mult = 0.5f, bass_freq = 200, bass_mult = 1, mod_rate = 0.5f, diffusion = 0.75f;
    std::uint32_t color = 0;  ///< hall only
    float attack = 0;         ///< gated only: the gate's shape
};

class PlateTank {
public:
    void allocate(float sample_rate);
    void configure(const ModeVoicing& voicing, const NetworkSettings& settings) noexcept;
    /// Zeroes every buffer and filter state; the modulators keep theirs.
    void clear() noexcept;
    StereoSample process(float input, float depth) noexcept;

    [[nodiscard]] float decay_gain() const noexcept { return g_; }
    [[nodiscard]] const std::array<std::size_t, 4>& read_distances() const noexcept { return reads_; }

private:
    struct Half {
        dsp::DelayLine modulated, delay1, delay2;
        dsp::AllpassStage allpass;
        LoopFilter filter;
        float base_delay = 1;
        float output = 0;
    };

    float rate_ = 0, s_ = 1;
    InputDiffuser diffuser_;
    Half left_, right_;
    std::array<std::size_t, 4> reads_{};  ///< left delay 1, left delay 2, right delay 1, right delay 2
    std::array<std::size_t, 12> taps_{};  ///< output taps, the left channel's six then the right's
    float g_ = 0;
    float decay_diffusion_1_ = 0;
    float damping_coef_ = 0, low_coef_ = 0, low_gain_ = 1;
    bool low_band_ = false;
    float phase1_ = 0, phase2_ = 0, increment_ = 0, depth_scale_ = 1;
    Modulation modulation_ = Modulation::sine;
    RandomWalk walk_{12.0f};  ///< both halves' walks start alike and take the same steps: one serves
};

}  // namespace vantor::velour_verb
