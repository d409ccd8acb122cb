// The analysis capture of the bridge: mono at 22,050 Hz, filled by the connection while it runs.

#include <fmt/format.h>

#include "vantor/base/log.hpp"
#include "yt_shared.hpp"

namespace vantor::audio {
namespace {
// Shared by the log lines of all capture calls below.
constexpr log::Target kLog{"audio_engine::yt_bridge"};

// One mono sample is one frame, so 33,075 samples give 1.5 s.
float seconds_of(std::size_t samples) {
    return static_cast<float>(samples) / static_cast<float>(YtAudioBridge::kCaptureRate);
}
}  // namespace

// The buffer is emptied before the flag goes up, so a new capture doesn't begin with the samples
// of an earlier one.
void YtAudioBridge::capture_start() {
    (void)shared_->capture.with([](std::vector<float>& b) { b.clear(); });
    shared_->capturing.store(true);
    kLog.info("YT audio bridge: TONALIS capture started");
}

void YtAudioBridge::capture_cancel() {
    // The flag drops first; swapping with a temporary then releases the memory, which clear()
    // would keep reserved.
    shared_->capturing.store(false);
    (void)shared_->capture.with([](std::vector<float>& b) { std::vector<float>().swap(b); });
    kLog.info("YT audio bridge: TONALIS capture cancelled");
}

CaptureStatus YtAudioBridge::capture_status() const {
    CaptureStatus status{shared_->capturing.load(), 0};
    // Only tries the buffer, so polling doesn't hold up the writer; when it is busy, seconds stays
    // 0.
    auto seconds = shared_->capture.try_with([](std::vector<float>& b) { return seconds_of(b.size()); });
    if (seconds) status.seconds = *seconds;
    return status;
}

std::vector<float> YtAudioBridge::capture_finish() {
    shared_->capturing.store(false);
    // Moves the samples out without a copy and leaves an empty buffer; no result from the guard
    // becomes an empty recording.
    auto taken = shared_->capture.with([](std::vector<float>& b) { return std::exchange(b, {}); });
    std::vector<float> out = taken ? std::move(*taken) : std::vector<float>{};
    kLog.info("YT audio bridge: TONALIS capture finished ({:.1f}s)", seconds_of(out.size()));
    return out;
}

}  // namespace vantor::audio
