#include "vantor/quincegate/cut_cascade.hpp"

#include "vantor/base/lanes.hpp"

namespace vantor::quincegate {

namespace {
using Narrow = float __attribute__((vector_size(16)));
using Wide = float __attribute__((vector_size(32)));
constexpr int kLast = static_cast<int>(kBandCount) - 1;  // steps the wavefront takes to fill

// The wavefront over registers of `Vector`. Nothing here is called but always inlined, so the copy
// for 256-bit registers passes no vector to code built without them (see lanes.hpp).
template <class Vector>
struct Wavefront {
    static constexpr std::size_t kWidth = sizeof(Vector) / sizeof(float), kRegisters = CutCascade::kLanes / kWidth;
    using Masks = decltype(Vector{} < Vector{});

    const CutCascade::Coefficients& c;
    CutCascade::State& state;
    Vector y[kRegisters] = {};  // each cut's output of the step before

    // This step's inputs of a register: the output of the cut just below its first (the last two
    // lanes of the register before) and of its own cuts but the last.
    [[gnu::always_inline]] static Vector inputs_of(Vector below, Vector own) noexcept {
        if constexpr (kWidth == 4) {
            return __builtin_shufflevector(below, own, 2, 3, 4, 5);
        } else {
            return __builtin_shufflevector(below, own, 6, 7, 8, 9, 10, 11, 12, 13);
        }
    }

    // One step, with the frame (`left`, `right`) entering cut 0. At the edges of a block (the
    // first and last 15 steps) a cut whose frame lies outside the block keeps its state.
    template <bool kEdge>
    [[gnu::always_inline]] void step(float left, float right, int t, int frames) noexcept {
        Vector entering{};
        entering[kWidth - 2] = left;
        entering[kWidth - 1] = right;
        Vector x[kRegisters];
        x[0] = inputs_of(entering, y[0]);
#pragma GCC unroll 8
        for (std::size_t v = 1; v < kRegisters; ++v) x[v] = inputs_of(y[v - 1], y[v]);
#pragma GCC unroll 8
        for (std::size_t v = 0; v < kRegisters; ++v) {
            const std::size_t at = v * kWidth;
            const Vector s1_before = load_lanes<Vector>(&state.s1[at]), s2_before = load_lanes<Vector>(&state.s2[at]);
            const Vector out = load_lanes<Vector>(&c.b0[at]) * x[v] + s1_before;
            Vector s1 = load_lanes<Vector>(&c.b1[at]) * x[v] - load_lanes<Vector>(&c.a1[at]) * out + s2_before;
            Vector s2 = load_lanes<Vector>(&c.b2[at]) * x[v] - load_lanes<Vector>(&c.a2[at]) * out;
            if constexpr (kEdge) {
                // Cut k works on frame t − k.
                Masks cut{};
                for (std::size_t lane = 0; lane < kWidth; ++lane) cut[lane] = static_cast<int>((at + lane) / 2);
                const Masks frame = t - cut;
                const Masks active = (frame >= 0) & (frame < frames);
                s1 = active ? s1 : s1_before;
                s2 = active ? s2 : s2_before;
            }
            store_lanes(&state.s1[at], s1);
            store_lanes(&state.s2[at], s2);
            y[v] = out;
        }
    }

    template <bool kEdge>
    [[gnu::always_inline]] void step_and_emit(dsp::StereoBlock block, int t) noexcept {
        const int frames = static_cast<int>(block.frames());
        const auto in = static_cast<std::size_t>(t);
        if (t < frames) {
            step<kEdge>(block.left(in), block.right(in), t, frames);
        } else {
            step<kEdge>(0.0f, 0.0f, t, frames);
        }
        if (t < kLast) return;
        const auto out = static_cast<std::size_t>(t - kLast);
        block.left(out) = y[kRegisters - 1][kWidth - 2];
        block.right(out) = y[kRegisters - 1][kWidth - 1];
    }

    [[gnu::always_inline]] void run(dsp::StereoBlock block) noexcept {
        const int frames = static_cast<int>(block.frames());
        int t = 0;
        for (; t < kLast; ++t) step_and_emit<true>(block, t);
        for (; t < frames; ++t) step_and_emit<false>(block, t);
        for (; t < frames + kLast; ++t) step_and_emit<true>(block, t);
    }
};

__attribute__((target("avx2"))) void run_wide(const CutCascade::Coefficients& c, CutCascade::State& state,
                                              dsp::StereoBlock block) noexcept {
    Wavefront<Wide>{c, state}.run(block);
}
}  // namespace

CutCascade::Coefficients CutCascade::identity() noexcept {
    Coefficients c{};
    c.b0.fill(1.0f);
    return c;
}

void CutCascade::set(std::size_t band, const dsp::BiquadCoefficients<float>& c) noexcept {
    for (std::size_t lane = 2 * band; lane < 2 * band + 2; ++lane) {
        c_.b0[lane] = c.b0, c_.b1[lane] = c.b1, c_.b2[lane] = c.b2, c_.a1[lane] = c.a1, c_.a2[lane] = c.a2;
    }
}

void CutCascade::clear() noexcept {
    state_ = {};
}

void CutCascade::process(dsp::StereoBlock block) noexcept {
    if (block.empty()) return;
    if (wide_) return run_wide(c_, state_, block);
    Wavefront<Narrow>{c_, state_}.run(block);
}

}  // namespace vantor::quincegate
