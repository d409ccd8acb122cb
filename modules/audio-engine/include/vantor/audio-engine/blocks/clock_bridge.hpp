#pragma once
/// The reading side of a ring that is filled on another device's clock.
///
/// It waits until the ring holds `prime_frames` (playing silence), then reads block by block; a
/// reader that finds far more than that and a block when it starts drops the excess unheard. The
/// fill seen before each read is smoothed (250 ms) and, once settled, held near the level it had
/// then: when it drifts more than `band_frames` away, one stereo frame is dropped or repeated, at
/// most once every `min_gap_reads` reads. Equal clocks never drift out of the band, so nothing is
/// ever corrected; clocks 500 ppm apart are followed with room to spare. The delay through the
/// ring therefore stays near `prime_frames` whatever the clocks do. A reader whose smoothed fill
/// stands more than `catch_up_frames` above that level has lost time for good (its sound server
/// played silence for a late callback and carried on) and drops the backlog at once. A read that
/// finds too little plays what there is, then silence, and primes again.
///
/// Real-time safe; one reader thread.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "vantor/audio-engine/ring.hpp"
#include "vantor/base/dsp/stereo_block.hpp"

namespace vantor::audio_engine {

struct BridgePlan {
    std::size_t prime_frames = 512;
    std::size_t band_frames = 272;
    std::size_t catch_up_frames = 784;
    std::uint32_t min_gap_reads = 1;
    std::uint32_t sample_rate = 48000;  // of the reading side, Hz
    /// Short reads while first priming are not counted until this many frames were read.
    std::size_t grace_frames = 48000;

    /// The plan for a writer of `write_frames` and a reader of `read_frames` blocks. On one
    /// clock the two alternate, and equal blocks need no prime at all.
    static BridgePlan for_blocks(std::size_t write_frames, std::size_t read_frames, std::uint32_t sample_rate,
                                 bool same_clock) noexcept;
    /// Ring capacity in samples that leaves room for the prime and a stalled reader's backlog.
    [[nodiscard]] std::size_t ring_samples() const noexcept;
};

class ClockBridge {
public:
    struct Outcome {
        bool short_read = false;  // silence filled part of the block (counted)
        int correction = 0;       // +1 a frame dropped, -1 a frame repeated
    };

    explicit ClockBridge(const BridgePlan& plan = {}) noexcept : plan_(plan) {}

    Outcome read(RingReader& ring, dsp::StereoBlock block) noexcept;

    [[nodiscard]] bool priming() const noexcept { return priming_; }
    [[nodiscard]] double smoothed_fill() const noexcept { return smoothed_; }
    /// How long a sample stays in the ring, ms: its mean fill, halfway between before and after a
    /// read. nullopt until the first read after priming.
    [[nodiscard]] std::optional<double> mean_delay_ms() const noexcept;
    [[nodiscard]] const BridgePlan& plan() const noexcept { return plan_; }

private:
    BridgePlan plan_;
    bool priming_ = true;
    bool primed_once_ = false;
    std::size_t frames_read_ = 0;
    std::size_t last_block_ = 0;  // frames of the latest read
    double smoothed_ = -1;        // frames; negative until the first measurement
    double reference_ = 0;
    double settle_seconds_ = 0;
    bool settled_ = false;
    std::uint32_t gap_ = 0;
};

}  // namespace vantor::audio_engine
