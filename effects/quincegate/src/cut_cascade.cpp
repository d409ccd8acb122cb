#include "vantor/quincegate/cut_cascade.hpp"

namespace vantor::quincegate {

namespace {
using Masks = int __attribute__((vector_size(16)));
constexpr int kLast = static_cast<int>(kBandCount) - 1;  // steps the wavefront takes to fill
}  // namespace

void CutCascade::set(std::size_t band, const dsp::BiquadCoefficients<float>& c) noexcept {
    Coefficients& r = c_[band / 2];
    for (std::size_t lane = 2 * (band % 2); lane < 2 * (band % 2) + 2; ++lane) {
        r.b0[lane] = c.b0, r.b1[lane] = c.b1, r.b2[lane] = c.b2, r.a1[lane] = c.a1, r.a2[lane] = c.a2;
    }
}

void CutCascade::clear() noexcept {
    s1_.fill(Lanes{});
    s2_.fill(Lanes{});
}

// One step of the wavefront: `y` holds every cut's output of the step before and receives this
// step's; `input` holds the new frame in its first two lanes. At the edges of a block (the first
// and last 15 steps) a cut whose frame lies outside the block keeps its state.
template <bool kEdge>
[[gnu::always_inline]] inline void CutCascade::step(std::array<Lanes, kRegisters>& y, Lanes input, int t,
                                                    int frames) noexcept {
    std::array<Lanes, kRegisters> x;
    x[0] = __builtin_shufflevector(input, y[0], 0, 1, 4, 5);
#pragma GCC unroll 8
    for (std::size_t v = 1; v < kRegisters; ++v) x[v] = __builtin_shufflevector(y[v - 1], y[v], 2, 3, 4, 5);
#pragma GCC unroll 8
    for (std::size_t v = 0; v < kRegisters; ++v) {
        const Coefficients& c = c_[v];
        const Lanes out = c.b0 * x[v] + s1_[v];
        const Lanes s1 = c.b1 * x[v] - c.a1 * out + s2_[v];
        const Lanes s2 = c.b2 * x[v] - c.a2 * out;
        if constexpr (kEdge) {
            // Cut k works on frame t − k.
            const int first = 2 * static_cast<int>(v);
            const Masks frame = t - Masks{first, first, first + 1, first + 1};
            const Masks active = (frame >= 0) & (frame < frames);
            s1_[v] = active ? s1 : s1_[v];
            s2_[v] = active ? s2 : s2_[v];
        } else {
            s1_[v] = s1;
            s2_[v] = s2;
        }
        y[v] = out;
    }
}

void CutCascade::process(dsp::StereoBlock block) noexcept {
    if (block.empty()) return;
    const int frames = static_cast<int>(block.frames());
    std::array<Lanes, kRegisters> y{};
    auto input = [&](int t) {
        const auto at = static_cast<std::size_t>(t);
        return t < frames ? Lanes{block.left(at), block.right(at), 0, 0} : Lanes{};
    };
    auto emit = [&](int t) {
        if (t < kLast) return;
        const auto at = static_cast<std::size_t>(t - kLast);
        block.left(at) = y[kRegisters - 1][2];
        block.right(at) = y[kRegisters - 1][3];
    };
    int t = 0;
    for (; t < kLast; ++t) {
        step<true>(y, input(t), t, frames);
        emit(t);
    }
    for (; t < frames; ++t) {
        step<false>(y, input(t), t, frames);
        emit(t);
    }
    for (; t < frames + kLast; ++t) {
        step<true>(y, input(t), t, frames);
        emit(t);
    }
}

}  // namespace vantor::quincegate
