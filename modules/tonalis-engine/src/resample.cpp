#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "numeric.hpp"
#include "vantor/base/cpu.hpp"
#include "vantor/base/lanes.hpp"
#include "vantor/tonalis-engine/decode.hpp"

namespace vantor::tonalis_engine {
namespace {

constexpr std::int64_t kVectorLimit = std::int64_t{1} << 31;
constexpr std::int64_t kPiece = 4096;  // outputs

// The output at `position` (in input samples, at least 0) between the input samples k and k + 1,
// k being the position's whole part.
template <class Index>
float blend(double position, Index k, float s0, float s1) noexcept {
    const auto frac = static_cast<float>(position - static_cast<double>(k));
    return (s1 - s0) * frac + s0;
}

using Doubles4 = double __attribute__((vector_size(32)));
using Ints4 = std::int32_t __attribute__((vector_size(16)));
using Floats4 = float __attribute__((vector_size(16)));

// Outputs n0 .. n0 + count - 1 into `out`, from `input`, which holds the inputs from index `start`
// on, every k + 1 of them among them; positions below 2^31, so that 32-bit conversions, which the
// vector instructions have, give the values of the 64-bit ones. Four at a time, each lane in
// blend's arithmetic: the same outputs. Vectors stay inside (see lanes.hpp).
__attribute__((target("avx2"))) void blend_run_wide(const float* input, std::int32_t start, double ratio,
                                                    std::int32_t n0, std::size_t count, float* out) noexcept {
    const auto first = static_cast<double>(n0);
    Doubles4 n = {first, first + 1.0, first + 2.0, first + 3.0};  // whole numbers: exact
    std::size_t j = 0;
    for (; j + 4 <= count; j += 4, n += 4.0) {
        const Doubles4 position = n * ratio;
        const Ints4 k = __builtin_convertvector(position, Ints4);  // truncates, as the cast does
        const Floats4 frac = __builtin_convertvector(position - __builtin_convertvector(k, Doubles4), Floats4);
        const Ints4 at = k - start;
        const Floats4 s0 = {input[at[0]], input[at[1]], input[at[2]], input[at[3]]};
        const Floats4 s1 = {input[at[0] + 1], input[at[1] + 1], input[at[2] + 1], input[at[3] + 1]};
        const Floats4 blended = (s1 - s0) * frac + s0;
        std::memcpy(out + j, &blended, sizeof blended);
    }
    for (; j < count; ++j) {
        const double position = static_cast<double>(n0 + static_cast<std::int32_t>(j)) * ratio;
        const auto k = static_cast<std::int32_t>(position);
        out[j] = blend(position, k, input[k - start], input[k - start + 1]);
    }
}

// A whole ratio of `step` puts every output on an input sample, n · step exactly, so that the
// fraction is 0; the outputs are still worked out as blend does, (s1 − s0) · 0 + s0, which keeps
// what it makes of infinities, NaN and signed zeros. `input` holds the inputs from n0 · step on,
// and one past the last output's.
template <std::size_t Step>
[[gnu::always_inline]] inline void pick_in(const float* input, std::size_t count, float* out) noexcept {
    std::size_t j = 0;
    if constexpr (Step == 2) {
        for (; j + 4 <= count; j += 4) {
            const auto first = load_lanes<Floats4>(input + 2 * j), second = load_lanes<Floats4>(input + 2 * j + 4);
            const Floats4 s0 = __builtin_shufflevector(first, second, 0, 2, 4, 6);
            const Floats4 s1 = __builtin_shufflevector(first, second, 1, 3, 5, 7);
            store_lanes(out + j, (s1 - s0) * 0.0f + s0);
        }
    }
    for (; j < count; ++j) {
        const float s0 = input[Step * j], s1 = input[Step * j + 1];
        out[j] = (s1 - s0) * 0.0f + s0;
    }
}

void pick(const float* input, std::size_t step, std::size_t count, float* out) noexcept {
    if (step == 2) return pick_in<2>(input, count, out);
    for (std::size_t j = 0; j < count; ++j) {
        const float s0 = input[step * j], s1 = input[step * j + 1];
        out[j] = (s1 - s0) * 0.0f + s0;
    }
}

}  // namespace

LinearResampler::LinearResampler(std::uint32_t source_rate, std::uint32_t target_rate) noexcept
    : ratio_(static_cast<double>(source_rate) / static_cast<double>(target_rate)),
      step_(target_rate != 0 && source_rate % target_rate == 0 ? source_rate / target_rate : 0),
      copy_(source_rate == target_rate) {}

std::uint64_t LinearResampler::output_length(std::uint64_t total_input) const noexcept {
    return copy_ ? total_input : saturating_count<std::uint64_t>(std::floor(static_cast<double>(total_input) / ratio_));
}

void LinearResampler::push(std::span<const float> input, std::vector<float>& out) {
    if (input.empty()) return;
    if (copy_) {
        out.insert(out.end(), input.begin(), input.end());
        consumed_ += input.size();
        return;
    }
    const std::uint64_t first = consumed_;  // input index of input[0]; last_ is input index first - 1
    consumed_ += input.size();
    if (step_ > 1) return push_whole(input, first, out);
    // An output needs input k and k + 1; the final ones, where k + 1 is past the end, wait for finish.
    // The position is never negative, so its conversion is its floor. First the outputs that need the
    // sample held from the call before, then those within `input`.
    for (;; ++next_output_) {
        const double position = static_cast<double>(next_output_) * ratio_;
        const auto k = static_cast<std::uint64_t>(position);
        if (k + 1 >= consumed_ || k >= first) break;
        out.push_back(blend(position, k, last_, input[k + 1 - first]));
    }
    // Counts and positions stay far below 2^63, where the signed conversions, which the processor has
    // as single instructions, give the unsigned ones' values.
    const auto end = static_cast<std::int64_t>(consumed_), start = static_cast<std::int64_t>(first);
    auto n = static_cast<std::int64_t>(next_output_);
    if (cpu::has_avx2() && end < kVectorLimit) {
        // The outputs before `stop` have both inputs in `input` (positions never fall as n rises).
        const auto within = [&](std::int64_t m) {
            return static_cast<std::int64_t>(static_cast<double>(m) * ratio_) + 1 < end;
        };
        auto stop = std::max(n, static_cast<std::int64_t>(static_cast<double>(end - 1) / ratio_));
        while (within(stop)) ++stop;
        while (stop > n && !within(stop - 1)) --stop;
        if (stop < kVectorLimit) {
            while (n < stop) {  // in pieces, so that resize's zeros land in the cache
                const auto piece = static_cast<std::size_t>(std::min<std::int64_t>(stop - n, kPiece));
                const std::size_t at = out.size();
                out.resize(at + piece);
                blend_run_wide(input.data(), static_cast<std::int32_t>(start), ratio_, static_cast<std::int32_t>(n),
                               piece, out.data() + at);
                n += static_cast<std::int64_t>(piece);
            }
        }
    }
    for (;; ++n) {
        const double position = static_cast<double>(n) * ratio_;
        const auto k = static_cast<std::int64_t>(position);
        if (k + 1 >= end) break;
        const auto at = static_cast<std::size_t>(k - start);
        out.push_back(blend(position, k, input[at], input[at + 1]));
    }
    next_output_ = static_cast<std::uint64_t>(n);
    last_ = input.back();
}

void LinearResampler::push_whole(std::span<const float> input, std::uint64_t first, std::vector<float>& out) {
    // Output n takes inputs n · step and n · step + 1; the first may be the one held from before.
    if (next_output_ * step_ + 1 < consumed_ && next_output_ * step_ < first) {
        const float s1 = input[next_output_ * step_ + 1 - first];
        out.push_back((s1 - last_) * 0.0f + last_);
        ++next_output_;
    }
    if (next_output_ * step_ + 1 < consumed_) {
        const std::uint64_t count = (consumed_ - 2 - next_output_ * step_) / step_ + 1;
        const std::size_t at = out.size();
        out.resize(at + count);
        pick(input.data() + (next_output_ * step_ - first), step_, count, out.data() + at);
        next_output_ += count;
    }
    last_ = input.back();
}

void LinearResampler::finish(std::vector<float>& out) {
    if (copy_) return;
    for (const std::uint64_t length = output_length(consumed_); next_output_ < length; ++next_output_) {
        const double position = static_cast<double>(next_output_) * ratio_;
        out.push_back(blend(position, static_cast<std::uint64_t>(position), last_, last_));
    }
}

std::vector<float> resample_linear(std::span<const float> samples, std::uint32_t source_rate,
                                   std::uint32_t target_rate) {
    // A rate of 0 has no meaningful ratio (0 would ask for endless output): nothing comes out.
    if (samples.empty() || source_rate == 0 || target_rate == 0) return {};
    if (source_rate == target_rate) return {samples.begin(), samples.end()};
    LinearResampler resampler(source_rate, target_rate);
    std::vector<float> out;
    out.reserve(resampler.output_length(samples.size()));
    resampler.push(samples, out);
    resampler.finish(out);
    return out;
}

}  // namespace vantor::tonalis_engine
