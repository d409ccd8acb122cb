#include "vantor/audio-engine/blocks/clock_bridge.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vantor::audio_engine {
namespace {
constexpr double kSmoothingSeconds = 0.25;
constexpr double kSettleSeconds = 0.5;
constexpr double kMostPpm = 1000;  // corrections can follow at least this drift
}  // namespace

BridgePlan BridgePlan::for_blocks(std::size_t write_frames, std::size_t read_frames, std::uint32_t sample_rate,
                                  bool same_clock) noexcept {
    BridgePlan plan;
    std::size_t larger = std::max(write_frames, read_frames), smaller = std::min(write_frames, read_frames);
    // After smoothing, equal clocks leave far less ripple than a quarter block. Across clocks the
    // prime keeps a full block of each side plus the band above an empty ring. On one clock the
    // writer's block is always there when the reader comes, so only a larger writer's block needs
    // covering: the singer hears no delay of ours in the headphones.
    plan.band_frames = larger / 4 + 16;
    plan.prime_frames = same_clock ? larger - smaller : write_frames + read_frames + plan.band_frames + 16;
    // Above the ripple of a late read and the double one after it, so only a lasting backlog counts.
    plan.catch_up_frames = write_frames + read_frames + plan.band_frames;
    plan.sample_rate = sample_rate;
    double reads_per_second =
        static_cast<double>(sample_rate) / static_cast<double>(std::max<std::size_t>(read_frames, 1));
    double corrections_needed = kMostPpm * 1e-6 * sample_rate;
    plan.min_gap_reads = static_cast<std::uint32_t>(std::max(1.0, std::floor(reads_per_second / corrections_needed)));
    plan.grace_frames = sample_rate;
    return plan;
}

std::size_t BridgePlan::ring_samples() const noexcept {
    return 2 * (4 * prime_frames + 2 * band_frames + 4096);
}

ClockBridge::Outcome ClockBridge::read(RingReader& ring, dsp::StereoBlock block) noexcept {
    Outcome outcome;
    float* const out = block.data();
    const std::size_t frames = block.frames(), samples = block.samples();
    std::size_t fill = ring.readable() / 2;
    frames_read_ += frames;
    last_block_ = frames;

    if (priming_) {
        if (fill < plan_.prime_frames) {
            std::memset(out, 0, samples * sizeof(float));
            outcome.short_read = primed_once_ || frames_read_ > plan_.grace_frames;
            return outcome;
        }
        // A reader that came late (a device slow to open) finds more than the prime and a block:
        // it starts from there, or the ring would keep that delay and overflow at every ripple.
        const std::size_t start_fill = plan_.prime_frames + frames;
        if (fill > start_fill + plan_.band_frames) {
            ring.skip(2 * (fill - start_fill));
            fill = start_fill;
        }
        priming_ = false;
        primed_once_ = true;
        settled_ = false;
        settle_seconds_ = 0;
        smoothed_ = static_cast<double>(fill);
    }

    double seconds = static_cast<double>(frames) / static_cast<double>(std::max<std::uint32_t>(plan_.sample_rate, 1));
    double alpha = std::min(1.0, seconds / kSmoothingSeconds);
    smoothed_ += alpha * (static_cast<double>(fill) - smoothed_);
    if (!settled_) {
        settle_seconds_ += seconds;
        if (settle_seconds_ >= kSettleSeconds) {
            settled_ = true;
            reference_ = smoothed_;
        }
    }

    if (settled_ && smoothed_ > reference_ + static_cast<double>(plan_.catch_up_frames) && fill > frames) {
        const auto backlog = std::min(static_cast<std::size_t>(smoothed_ - reference_), fill - frames);
        ring.skip(2 * backlog);
        fill -= backlog;
        smoothed_ -= static_cast<double>(backlog);
    }

    std::size_t start = 0;
    if (settled_ && gap_ > 0) {
        --gap_;
    } else if (settled_ && frames >= 2) {
        double band = static_cast<double>(plan_.band_frames);
        if (smoothed_ > reference_ + band && fill > frames + 1) {
            ring.skip(2);
            smoothed_ -= 1;
            outcome.correction = 1;
        } else if (smoothed_ < reference_ - band) {
            start = 2;
            smoothed_ += 1;
            outcome.correction = -1;
        }
        if (outcome.correction != 0) gap_ = plan_.min_gap_reads;
    }

    std::size_t got = ring.pop(out + start, samples - start);
    if (start == 2 && got >= 2) {
        out[0] = out[2];
        out[1] = out[3];
    }
    if (start + got < samples || (start == 2 && got < 2)) {
        std::memset(out + start + got, 0, (samples - start - got) * sizeof(float));
        if (start == 2 && got < 2) out[0] = out[1] = 0;
        outcome.short_read = true;
        priming_ = true;
    }
    return outcome;
}

std::optional<double> ClockBridge::mean_delay_ms() const noexcept {
    if (smoothed_ < 0 || plan_.sample_rate == 0) return std::nullopt;
    const double mean_fill = std::max(0.0, smoothed_ - static_cast<double>(last_block_) / 2);
    return 1000.0 * mean_fill / plan_.sample_rate;
}

}  // namespace vantor::audio_engine
