#pragma once
/// The Gated algorithm (Nonlin): an eight-line network with fixed feedback behind a gate that a
/// loud input opens and that closes along a shape, held for 0.1..3 s by `size`.
///
///   in ─► input diffuser ─► eight damped lines ─► Hadamard ─► line i ← 0.9 · H_i + x
///   |in| > 0.05 (gate shut) ─► restart the hold ─► gain by shape, every 64 frames ─► × left, right
///
/// The lines keep sounding while the gate is shut; the gate only decides what is heard.

#include <array>
#include <cstdint>

#include "vantor/velour-verb/dsp/hadamard_lines.hpp"
#include "vantor/velour-verb/dsp/network_parts.hpp"
#include "vantor/velour-verb/dsp/plate_tank.hpp"

namespace vantor::velour_verb {

/// The gate's gain at `p` = share of the hold elapsed (0..1), for a shape 0..1: GATE below 0.33
/// (flat, then a linear fall over the last 15..5 %), FLAT up to 0.67 (fall over the last 30 %),
/// REVERSE from 0.67 (a rising power curve, cut at 95 %).
[[nodiscard]] float gate_gain(float p, float shape) noexcept;

class GatedNetwork {
public:
    void allocate(float sample_rate);
    void configure(const NetworkSettings& settings) noexcept;
    /// Zeroes buffers and filter states and shuts the gate until the next trigger.
    void clear() noexcept;
    StereoSample process(float input) noexcept;

    [[nodiscard]] std::uint64_t hold_samples() const noexcept { return hold_; }

private:
    float rate_ = 0, s_ = 1;
    InputDiffuser diffuser_;
    HadamardLines lines_;
    std::uint64_t hold_ = 0;
    std::uint64_t counter_ = UINT64_MAX;  ///< samples since the gate opened; at its largest, shut
    std::uint32_t sub_counter_ = 0;
    float gain_ = 0, shape_ = 0;
};

}  // namespace vantor::velour_verb
