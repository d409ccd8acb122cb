/*
 * Collects captured samples behind a lock while an atomic flag tells whether a capture is running.
 * start empties the buffer and raises the flag, append adds samples up to a fixed cap, and finish
 * and cancel both lower the flag and empty the buffer, finish handing the samples to its caller.
 */
#include "vantor/tonalis-engine/capture/buffer.hpp"

#include <algorithm>
#include <utility>

#include "vantor/base/log.hpp"
#include "vantor/tonalis-engine/analysis.hpp"

namespace vantor::tonalis_engine {
namespace {

constexpr log::Target kLog{"tonalis_engine::capture"};

// Takes the samples to be at kAnalysisRate already; nothing here resamples.
float seconds_of(std::size_t samples) {
    return static_cast<float>(samples) / static_cast<float>(kAnalysisRate);
}

}  // namespace

// A poisoned samples lock leaves the samples as they are: start and cancel still set the flag,
// status answers 0 and finish an empty capture.

void CaptureBuffer::start() {
    (void)samples_.with([](std::vector<float>& samples) { samples.clear(); });
    // Raised after the clear, so that the first samples appended after an idle spell are not wiped
    // with the old ones.
    capturing_.store(true, std::memory_order_relaxed);
    kLog.info("YT audio bridge: TONALIS capture started");
}

// Swapping with a temporary vector releases the storage, which clear alone would keep.
void CaptureBuffer::cancel() {
    capturing_.store(false, std::memory_order_relaxed);
    (void)samples_.with([](std::vector<float>& samples) { std::vector<float>().swap(samples); });
    kLog.info("YT audio bridge: TONALIS capture cancelled");
}

CaptureStatus CaptureBuffer::status() {
    // No answer from try_with reads as 0 seconds; the flag is reported either way.
    auto length = samples_.try_with([](std::vector<float>& samples) { return samples.size(); });
    return {capturing(), length ? seconds_of(*length) : 0.0f};
}

std::vector<float> CaptureBuffer::finish() {
    capturing_.store(false, std::memory_order_relaxed);
    auto taken = samples_.with([](std::vector<float>& samples) { return std::exchange(samples, {}); });
    std::vector<float> samples = taken ? std::move(*taken) : std::vector<float>{};
    kLog.info("YT audio bridge: TONALIS capture finished ({:.1f}s)", seconds_of(samples.size()));
    return samples;
}

void CaptureBuffer::append(std::span<const float> samples) {
    if (!capturing() || samples.empty()) return;
    (void)samples_.with([&](std::vector<float>& buffer) {
        // The min keeps the unsigned subtraction from wrapping. With room for 10 more, a piece of
        // 25 has its first 10 kept and the rest dropped.
        const std::size_t room = kMaxCaptureSamples - std::min(buffer.size(), kMaxCaptureSamples);
        const auto kept = samples.first(std::min(room, samples.size()));
        buffer.insert(buffer.end(), kept.begin(), kept.end());
    });
}

}  // namespace vantor::tonalis_engine
