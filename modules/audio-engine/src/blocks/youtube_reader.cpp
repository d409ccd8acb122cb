#include "vantor/audio-engine/blocks/youtube_reader.hpp"

#include <algorithm>
#include <limits>

namespace vantor::audio_engine {

void stretch_linear(const float* s, std::size_t source_len, float* d, std::size_t dest_len, std::size_t source_frames,
                    std::size_t dest_frames) noexcept {
    if (dest_frames == 0 || source_frames < 2 || 2 * source_frames > source_len || 2 * dest_frames > dest_len) return;
    const float span = static_cast<float>(source_frames - 1);
    const float step = dest_frames == 1 ? span : span / static_cast<float>(dest_frames - 1);
    for (std::size_t i = 0; i < dest_frames; ++i) {
        const float p = static_cast<float>(i) * step;
        const std::size_t j = std::min(static_cast<std::size_t>(p), source_frames - 2);
        const float t = p - static_cast<float>(j);
        for (std::size_t ch = 0; ch < 2; ++ch) {
            const float a = s[2 * j + ch], b = s[2 * j + 2 + ch];
            d[2 * i + ch] = a + (b - a) * t;
        }
    }
}

// The scratch holds one frame more than the largest block, so that a squeeze of any block reads
// exactly one frame more than it writes and a stretch exactly one fewer.
YoutubeReader::YoutubeReader(std::size_t max_block_samples)
    : scratch_(max_block_samples + 2, 0.0f), block_(max_block_samples, 0.0f) {}

void YoutubeReader::read(YtFeed& feed, AudioSessionStats& stats, dsp::StereoBlock bus) noexcept {
    const std::size_t n = std::min(bus.samples(), block_.size());
    std::fill_n(block_.data(), n, 0.0f);
    std::size_t got = 0;
    auto taken = feed.slot.try_with([&](YtRingSlot& slot) {
        if (slot.ring) got = read_ring(slot.ring, stats, n);
        return true;
    });
    if (!taken) stats.count(Counter::yt_ring_underrun);
    stats.count(Counter::yt_active_callbacks);
    if (got >= 2 && n > 0) {
        for (std::size_t i = 0; i < n; ++i) bus.data()[i] += block_[i];
    }
}

std::size_t YoutubeReader::read_ring(RingReader& ring, AudioSessionStats& stats, std::size_t n) noexcept {
    const std::size_t fill = ring.readable();
    if (!primed_) {
        if (fill < kPrimeSamples) return 0;
        primed_ = true;
        fill_estimate_ = kPrimedEstimate;
    }
    fill_estimate_ = 0.95f * fill_estimate_ + 0.05f * static_cast<float>(fill / 2);

    bool may_adjust = true;
    if (adjust_countdown_ > 0) may_adjust = --adjust_countdown_ == 0;

    float* block = block_.data();
    const std::size_t even = n & ~std::size_t{1};
    std::size_t r = 0;
    const bool stretch = may_adjust && n >= 4 && fill_estimate_ < kLowFrames;
    const bool squeeze = may_adjust && n >= 4 && fill_estimate_ > kHighFrames;
    if (stretch || squeeze) {
        adjust_countdown_ = kAdjustInterval;
        const std::size_t k = stretch ? even - 2 : even + 2;
        std::fill_n(scratch_.data(), k, 0.0f);
        r = ring.pop(scratch_.data(), k);
        if (r >= 4) {
            stretch_linear(scratch_.data(), scratch_.size(), block, n, r / 2, n / 2);
            r = n;
        } else {
            std::copy_n(scratch_.data(), r, block);
        }
    } else {
        r = ring.pop(block, n);
    }

    if (r >= 2) {
        hold_[0] = block[r - 2];
        hold_[1] = block[r - 1];
        starved_frames_ = 0;
        if (r < n) {
            for (std::size_t i = r; i < n; ++i) block[i] = hold_[(i - r) & 1];
            stats.count(Counter::yt_ring_underrun);
        }
        return r;
    }
    if (r < n) {
        const std::uint32_t add = static_cast<std::uint32_t>(std::min<std::size_t>(n / 2, kStarvedMax));
        starved_frames_ = kStarvedMax - starved_frames_ < add ? kStarvedMax : starved_frames_ + add;
        if (starved_frames_ >= kStarvedFrames) {
            std::fill_n(block, n, 0.0f);
            primed_ = false;
        }
        stats.count(Counter::yt_ring_underrun);
    }
    return r;
}

}  // namespace vantor::audio_engine
