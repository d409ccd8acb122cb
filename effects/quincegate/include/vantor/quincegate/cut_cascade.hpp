#pragma once
/// The gate's 16 peaking cuts in series on both channels, run as a wavefront: at each step cut k
/// takes frame t − k, which cut k − 1 finished the step before, so all 32 filters (16 cuts × 2
/// channels) advance together, four lanes a register, instead of each frame waiting on the
/// previous cut. Each lane does the arithmetic of one transposed direct form II section in its
/// order, so the samples are those of running the cuts one after another. Coefficients hold for a
/// whole block. All f32; inline state; adds no delay; real-time safe.

#include <array>
#include <cstddef>

#include "vantor/base/dsp/biquad.hpp"
#include "vantor/base/dsp/stereo_block.hpp"
#include "vantor/quincegate/quincegate_shared.hpp"

namespace vantor::quincegate {

class CutCascade {
public:
    /// Cut `band`'s coefficients from the next block on.
    void set(std::size_t band, const dsp::BiquadCoefficients<float>& c) noexcept;
    void clear() noexcept;

    /// `block` through cut 0 … cut 15, in place.
    void process(dsp::StereoBlock block) noexcept;

private:
    using Lanes = float __attribute__((vector_size(16)));
    /// Register v holds cuts 2v and 2v + 1, the left and right channel of each.
    static constexpr std::size_t kRegisters = kBandCount / 2;

    struct Coefficients {
        Lanes b0{1, 1, 1, 1}, b1{}, b2{}, a1{}, a2{};
    };

    template <bool kEdge>
    void step(std::array<Lanes, kRegisters>& y, Lanes input, int t, int frames) noexcept;

    std::array<Coefficients, kRegisters> c_{};
    std::array<Lanes, kRegisters> s1_{}, s2_{};
};

}  // namespace vantor::quincegate
