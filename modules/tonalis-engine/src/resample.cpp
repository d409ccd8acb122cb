#include <cmath>

#include "numeric.hpp"
#include "vantor/tonalis-engine/decode.hpp"

namespace vantor::tonalis_engine {
namespace {

// The output at `position` (in input samples, at least 0) between the input samples k and k + 1,
// k being the position's whole part.
float blend(double position, std::uint64_t k, float s0, float s1) noexcept {
    const auto frac = static_cast<float>(position - static_cast<double>(k));
    return (s1 - s0) * frac + s0;
}

}  // namespace

LinearResampler::LinearResampler(std::uint32_t source_rate, std::uint32_t target_rate) noexcept
    : ratio_(static_cast<double>(source_rate) / static_cast<double>(target_rate)), copy_(source_rate == target_rate) {}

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
    const auto sample = [&](std::uint64_t k) { return k < first ? last_ : input[k - first]; };
    // An output needs input k and k + 1; the final ones, where k + 1 is past the end, wait for finish.
    // The position is never negative, so its conversion is its floor.
    for (;; ++next_output_) {
        const double position = static_cast<double>(next_output_) * ratio_;
        const auto k = static_cast<std::uint64_t>(position);
        if (k + 1 >= consumed_) break;
        out.push_back(blend(position, k, sample(k), sample(k + 1)));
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
