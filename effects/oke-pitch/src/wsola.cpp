#include "vantor/oke-pitch/wsola.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "vantor/base/cpu.hpp"
#include "vantor/base/lanes.hpp"
#include "vantor/oke-pitch/cubic.hpp"

namespace vantor::oke_pitch {

void WsolaChannel::overlap_add(std::size_t offset) noexcept {
    const float* in = input.data() + offset;
    for (std::size_t i = 0; i < kOverlap; ++i) {
        float w = static_cast<float>(i) / static_cast<float>(kOverlap);
        stretched.push((1.0f - w) * tail[i] + w * in[i]);
    }
    stretched.push(in + kOverlap, kHop - kOverlap, 1);
    for (std::size_t i = 0; i < kOverlap; ++i) tail[i] = in[kHop + i];
}

void WsolaChannel::clear() noexcept {
    input.clear();
    stretched.clear();
    output.clear();
    tail.fill(0.0f);
}

void Wsola::clear() noexcept {
    left_.clear();
    right_.clear();
    hop_remainder_ = read_position_ = 0.0;
    owed_drop_ = 0;
    playing_ = false;
}

// What is queued in front of the output only grows by each block and shrinks by each block read
// out, while a stretch leaves under kNeeded input samples. So once a block is read out only when
// the queued input and output together hold kNeeded, that block and kCushion more, the output
// never runs short whatever the ratio, the block size or where the stretches fall: a short output
// would put zeros into the music, a click at each block's end.
void Wsola::process(dsp::StereoBlock block, float ratio) noexcept {
    const std::size_t frames = block.frames(), stride = dsp::StereoBlock::kChannels;
    left_.input.push(block.data(), frames, stride);
    right_.input.push(block.data() + 1, frames, stride);
    drop_owed_input();
    stretch(ratio);
    resample(ratio);
    if (!playing_) {
        const std::size_t queued = left_.input.size() + left_.output.size();
        playing_ = queued >= WsolaChannel::kNeeded + owed_drop_ + frames + kCushion;
        if (!playing_) {
            std::fill_n(block.data(), block.samples(), 0.0f);
            return;
        }
    }
    left_.output.pop(block.data(), frames, stride);
    right_.output.pop(block.data() + 1, frames, stride);
}

void Wsola::drop_owed_input() noexcept {
    std::size_t dropped = left_.input.drop_front(owed_drop_);
    right_.input.drop_front(owed_drop_);
    owed_drop_ -= dropped;
}

namespace {

// A run of offsets in registers, read from any float of the input. The build targets the baseline
// instruction set; written out like this, a run keeps its sums in registers across all the lags
// instead of loading and storing them once a lag. The processors with 256-bit registers run a copy
// of their own, eight offsets a register.
using Lanes = float __attribute__((vector_size(16)));
using WideLanes = float __attribute__((vector_size(32)));
constexpr std::size_t kRun = 32;  // offsets summed together

/// correlation[o] = Σ_j (tail_l[j]·in_l[o + j] + tail_r[j]·in_r[o + j]) for o < `offsets`, a
/// multiple of kRun; each offset adds its terms in lag order, in its own lane, so the sums are
/// those of the plain loop, at either width.
template <class Vector>
[[gnu::always_inline]] inline void correlate_in(const float* tail_l, const float* tail_r, const float* in_l,
                                                const float* in_r, std::size_t lags, std::size_t offsets,
                                                float* correlation) noexcept {
    constexpr std::size_t kWidth = sizeof(Vector) / sizeof(float), kParts = kRun / kWidth;
    for (std::size_t o = 0; o < offsets; o += kRun) {
        Vector c[kParts] = {};  // a plain array: no library call takes or gives a vector (see lanes.hpp)
        for (std::size_t j = 0; j < lags; ++j) {
            const float tl = tail_l[j], tr = tail_r[j];
#pragma GCC unroll 8
            for (std::size_t p = 0; p < kParts; ++p) {
                const std::size_t at = o + j + p * kWidth;
                c[p] += tl * load_lanes<Vector>(in_l + at) + tr * load_lanes<Vector>(in_r + at);
            }
        }
#pragma GCC unroll 8
        for (std::size_t p = 0; p < kParts; ++p) store_lanes(correlation + o + p * kWidth, c[p]);
    }
}

__attribute__((target("avx2"))) void correlate_wide(const float* tail_l, const float* tail_r, const float* in_l,
                                                    const float* in_r, std::size_t lags, std::size_t offsets,
                                                    float* correlation) noexcept {
    correlate_in<WideLanes>(tail_l, tail_r, in_l, in_r, lags, offsets, correlation);
}

void correlate(const float* tail_l, const float* tail_r, const float* in_l, const float* in_r, std::size_t lags,
               std::size_t offsets, float* correlation) noexcept {
    if (cpu::has_avx2()) return correlate_wide(tail_l, tail_r, in_l, in_r, lags, offsets, correlation);
    correlate_in<Lanes>(tail_l, tail_r, in_l, in_r, lags, offsets, correlation);
}

}  // namespace

// The window energies slide along the input in 64-bit sums.
std::size_t Wsola::best_offset() noexcept {
    constexpr std::size_t kN = WsolaChannel::kSearch, kL = WsolaChannel::kOverlap;
    static_assert(kN % kRun == 0);
    float* __restrict correlation = correlation_.data();
    float* __restrict energy = energy_.data();
    const float* __restrict in_l = left_.input.data();
    const float* __restrict in_r = right_.input.data();
    correlate(left_.tail.data(), right_.tail.data(), in_l, in_r, kL, kN, correlation);
    auto power = [&](std::size_t i) {
        return static_cast<double>(in_l[i]) * in_l[i] + static_cast<double>(in_r[i]) * in_r[i];
    };
    double window = 0;
    for (std::size_t j = 0; j < kL; ++j) window += power(j);
    for (std::size_t o = 0; o < kN; ++o) {
        energy[o] = static_cast<float>(window);
        window += power(o + kL) - power(o);
    }
    std::size_t best = 0;
    float best_score = -std::numeric_limits<float>::infinity();
    for (std::size_t o = 0; o < kN; ++o) {
        float score = energy[o] > 1e-9f ? correlation[o] / std::sqrt(energy[o]) : 0.0f;
        if (score > best_score) {
            best_score = score;
            best = o;
        }
    }
    return best;
}

void Wsola::stretch(float ratio) noexcept {
    while (left_.input.size() >= WsolaChannel::kNeeded) {
        std::size_t offset = best_offset();
        left_.overlap_add(offset);
        right_.overlap_add(offset);
        hop_remainder_ += static_cast<double>(WsolaChannel::kHop) / static_cast<double>(ratio);
        auto drop = static_cast<std::size_t>(std::floor(hop_remainder_));
        hop_remainder_ -= static_cast<double>(drop);
        owed_drop_ += drop;
        drop_owed_input();
    }
}

void Wsola::resample(float ratio) noexcept {
    const auto n = static_cast<double>(left_.stretched.size());
    if (n > 2 && read_position_ < 1) read_position_ = 1;
    const float* sl = left_.stretched.data();
    const float* sr = right_.stretched.data();
    while (read_position_ >= 1 && read_position_ + 2 < n) {
        left_.output.push(read_cubic(sl, read_position_));
        right_.output.push(read_cubic(sr, read_position_));
        read_position_ += static_cast<double>(ratio);
    }
    auto whole = static_cast<std::size_t>(std::floor(read_position_));
    if (whole > 1) {
        left_.stretched.drop_front(whole - 1);
        right_.stretched.drop_front(whole - 1);
        read_position_ -= static_cast<double>(whole - 1);
    }
}

}  // namespace vantor::oke_pitch
