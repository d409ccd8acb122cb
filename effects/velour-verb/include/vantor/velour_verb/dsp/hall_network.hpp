#pragma once
/// The Hall algorithm: an eight-line feedback delay network.
///
///   in ─► input diffuser ─► x
///   line i: read at L_i + modulation ─► damping ─► low band ─► [colour: round to 1/32768 or 1/2048]
///   eight outputs ─► Hadamard mix H ─► line i ← gain · H_i + x;   left, right from H
///
/// All lines are modulated by one random walk or one Lorenz oscillator (they would move in step
/// anyway: same seed, same step). Buffers are sized once; allocates nothing after.

#include <array>

#include "vantor/base/dsp/delay_line.hpp"
#include "vantor/velour_verb/dsp/network_parts.hpp"
#include "vantor/velour_verb/dsp/plate_tank.hpp"

namespace vantor::velour_verb {

class HallNetwork {
public:
    static constexpr std::size_t kLines = 8;

    void allocate(float sample_rate);
    void configure(const ModeVoicing& voicing, const NetworkSettings& settings) noexcept;
    /// Zeroes buffers, filter states and the walk's value, and restarts the Lorenz oscillator.
    void clear() noexcept;
    StereoSample process(float input, float depth) noexcept;

    [[nodiscard]] float feedback_gain() const noexcept { return feedback_; }
    [[nodiscard]] const std::array<std::size_t, kLines>& read_lengths() const noexcept { return reads_; }

private:
    float rate_ = 0, s_ = 1;
    InputDiffuser diffuser_;
    std::array<dsp::DelayLine, kLines> lines_;
    std::array<LoopFilter, kLines> filters_;
    std::array<std::size_t, kLines> reads_{};
    float feedback_ = 0;
    float damping_coef_ = 0, low_coef_ = 0, low_gain_ = 1;
    bool low_band_ = false;
    Modulation modulation_ = Modulation::random;
    float depth_scale_ = 1;
    float quantum_ = 0;  ///< colour: the step line outputs are rounded to, 0 for none
    RandomWalk walk_{8.0f};
    LorenzModulator lorenz_;
};

}  // namespace vantor::velour_verb
