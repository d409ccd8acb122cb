#pragma once
/// The YouTube audio as the output block reads it. The bridge writes interleaved stereo at the
/// pipeline rate into the YT ring in bursts, on the player's clock; the reader drains it on the
/// master clock. It waits for a cushion of 48,000 samples, keeps a smoothed fill estimate and,
/// when the estimate leaves 14,400..36,000 frames, reads one frame fewer or more than the block
/// needs and stretches that run over the block. The cushion costs 0.5 s at 48 kHz; the band holds
/// the delay between 0.3 s and 0.75 s.
///
/// Audio thread only; never waits (the slot is only tried) and never allocates: the scratch is
/// sized at construction for the largest block plus one frame.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "vantor/audio-engine/ring.hpp"
#include "vantor/audio-engine/shared/session_stats.hpp"
#include "vantor/base/guarded.hpp"

namespace vantor::audio_engine {

/// The consumer end of the YT ring; empty while the bridge has none installed.
struct YtRingSlot {
    RingReader ring;
};

/// What the bridge shares with every output stream for the whole run.
struct YtFeed {
    std::atomic<bool> running{false};
    Guarded<YtRingSlot> slot;
};
using SharedYtFeed = std::shared_ptr<YtFeed>;

/// Samples of the YT ring: 4 s of stereo at 48 kHz.
inline constexpr std::size_t kYtRingSamples = 384'000;

/// Linear interpolation of the first `source_frames` stereo frames of `source` onto
/// `dest_frames` frames: the first and last frames land on the source's first and last.
/// Requires source_frames ≥ 2, 2 × source_frames ≤ source_len and 2 × dest_frames ≤ dest_len.
void stretch_linear(const float* source, std::size_t source_len, float* dest, std::size_t dest_len,
                    std::size_t source_frames, std::size_t dest_frames) noexcept;

class YoutubeReader {
public:
    static constexpr std::size_t kPrimeSamples = 48'000;
    static constexpr float kPrimedEstimate = 24'000;  // frames
    static constexpr float kLowFrames = 14'400.001f, kHighFrames = 36'000;
    static constexpr std::uint32_t kAdjustInterval = 8;  // blocks between two adjustments
    static constexpr std::uint32_t kStarvedFrames = 14'400;

    /// `max_block_samples`: the largest `n` that `read` will be given.
    explicit YoutubeReader(std::size_t max_block_samples);

    /// Reads one block and adds it to `bus` when at least one frame came.
    /// Counts yt_active_callbacks every call and yt_ring_underrun for a busy slot, a short read
    /// or a starved block.
    void read(YtFeed& feed, AudioSessionStats& stats, dsp::StereoBlock bus) noexcept;

    [[nodiscard]] bool primed() const noexcept { return primed_; }
    [[nodiscard]] float fill_estimate() const noexcept { return fill_estimate_; }

private:
    /// Samples of the YouTube block that carry audio (n after a stretch or squeeze).
    std::size_t read_ring(RingReader& ring, AudioSessionStats& stats, std::size_t n) noexcept;
    static constexpr std::uint32_t kStarvedMax = std::numeric_limits<std::uint32_t>::max();

    bool primed_ = false;
    float fill_estimate_ = 0;
    std::uint32_t adjust_countdown_ = 0;
    float hold_[2] = {0, 0};
    std::uint32_t starved_frames_ = 0;
    std::vector<float> scratch_, block_;
};

}  // namespace vantor::audio_engine
