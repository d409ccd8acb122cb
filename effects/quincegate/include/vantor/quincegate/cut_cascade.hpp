#pragma once
/// The gate's 16 peaking cuts in series on both channels, run as a wavefront: at each step cut k
/// takes frame t − k, which cut k − 1 finished the step before, so all 32 filters (16 cuts × 2
/// channels) advance together, four lanes a register (eight on processors with 256-bit registers),
/// instead of each frame waiting on the previous cut. Each lane does the arithmetic of one
/// transposed direct form II section in its order, so the samples are those of running the cuts
/// one after another. Coefficients hold for a whole block. All f32; inline state; adds no delay;
/// real-time safe.

#include <array>
#include <cstddef>

#include "vantor/base/cpu.hpp"
#include "vantor/base/dsp/biquad.hpp"
#include "vantor/base/dsp/stereo_block.hpp"
#include "vantor/quincegate/quincegate_shared.hpp"

namespace vantor::quincegate {

class CutCascade {
public:
    /// Lane 2k holds cut k's left channel, lane 2k + 1 its right.
    static constexpr std::size_t kLanes = 2 * kBandCount;
    using Lanes = std::array<float, kLanes>;

    CutCascade() noexcept : CutCascade(cpu::has_avx2()) {}
    /// `wide`: through the copy for 256-bit registers (which the processor must have); both give
    /// the same samples.
    explicit CutCascade(bool wide) noexcept : wide_(wide) {}

    /// Cut `band`'s coefficients from the next block on.
    void set(std::size_t band, const dsp::BiquadCoefficients<float>& c) noexcept;
    void clear() noexcept;

    /// `block` through cut 0 … cut 15, in place.
    void process(dsp::StereoBlock block) noexcept;

    struct Coefficients {
        Lanes b0, b1, b2, a1, a2;
    };
    struct State {
        Lanes s1, s2;
    };

private:
    Coefficients c_ = identity();
    State state_{};
    bool wide_;

    static Coefficients identity() noexcept;
};

}  // namespace vantor::quincegate
