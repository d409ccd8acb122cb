/*
 * Converts interleaved stereo to mono at kAnalysisRate by linear interpolation, carrying the read
 * position, in source frames, from one push to the next.
 */
#include "vantor/tonalis-engine/capture/downsampler.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "vantor/tonalis-engine/analysis.hpp"

namespace vantor::tonalis_engine {

void CaptureDownsampler::set_rate(std::uint32_t source_rate) noexcept {
    // A rate of 0 counts as 1, so the step stays above zero and the loop in push ends.
    step_ = static_cast<double>(std::max<std::uint32_t>(source_rate, 1)) / kAnalysisRate;
}

void CaptureDownsampler::push(std::span<const float> interleaved_stereo, std::vector<float>& out) {
    const std::size_t frames = interleaved_stereo.size() / 2;  // a trailing odd value is ignored
    if (frames == 0) return;
    auto mono = [&](std::size_t k) { return (interleaved_stereo[2 * k] + interleaved_stereo[2 * k + 1]) * 0.5f; };
    const auto end = static_cast<double>(frames);
    while (position_ < end) {
        const auto k = static_cast<std::size_t>(std::floor(position_));
        const float s0 = mono(k);
        const float s1 = k + 1 < frames ? mono(k + 1) : mono(frames - 1);
        const auto fraction = static_cast<float>(position_ - static_cast<double>(k));
        out.push_back((s1 - s0) * fraction + s0);
        position_ += step_;
    }
    // Rebased onto the next piece: from 0 with a step of 2.5, 4 frames are read at 0 and 2.5, and
    // the next piece starts at 1.
    position_ = std::max(0.0, position_ - end);
}

}  // namespace vantor::tonalis_engine
