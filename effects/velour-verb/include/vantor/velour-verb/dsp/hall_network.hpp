#pragma once
/// The Hall algorithm: an eight-line feedback delay network.
///
///   in ─► input diffuser ─► x
///   line i: read at L_i + modulation ─► damping ─► low band ─► [colour: round to 1/32768 or 1/2048]
///   eight outputs ─► Hadamard mix H ─► line i ← gain · H_i + x;   left, right from H
///
/// All lines are modulated by one random walk or one Lorenz oscillator (they would move in step
/// anyway: same seed, same step). Buffers are sized once; allocates nothing after.

#include "vantor/velour-verb/dsp/hadamard_lines.hpp"
#include "vantor/velour-verb/dsp/network_parts.hpp"
#include "vantor/velour-verb/dsp/plate_tank.hpp"

namespace vantor::velour_verb {

class HallNetwork {
public:
    void allocate(float sample_rate);
    void configure(const ModeVoicing& voicing, const NetworkSettings& settings) noexcept;
    /// Zeroes buffers, filter states and the walk's value, and restarts the Lorenz oscillator.
    void clear() noexcept;
    StereoSample process(float input, float depth) noexcept;

    [[nodiscard]] float feedback_gain() const noexcept { return feedback_; }
    [[nodiscard]] const auto& read_lengths() const noexcept { return lines_.read_lengths(); }

private:
    float rate_ = 0, s_ = 1;
    InputDiffuser diffuser_;
    HadamardLines lines_;
    float feedback_ = 0;
    Modulation modulation_ = Modulation::random;
    float depth_scale_ = 1;
    float quantum_ = 0;  ///< colour: the step line outputs are rounded to, 0 for none
    RandomWalk walk_{8.0f};
    LorenzModulator lorenz_;
};

}  // namespace vantor::velour_verb
