#pragma once
/// The brick-wall limiter at the end of the master path.
///
/// `threshold` is the drive: the block is first raised by 1 / threshold (0 dB at threshold 1, up to
/// +24 dB at 0.063), then held at or below `ceiling` by a gain that looks 1.5 ms ahead, so it is
/// already down when a peak arrives, and recovers with a 100 ms time constant. At threshold 1 a
/// signal below the ceiling comes out unchanged, only delayed.
///
/// Delay: `look_ahead_frames()` (72 frames at 48 kHz). Real-time safe: fixed storage, no allocation;
/// a change of rate re-derives the times and starts from silence.

#include <array>
#include <cstddef>
#include <cstdint>

#include "vantor/base/dsp/stereo_block.hpp"

namespace vantor::audio_engine {

class MasterLimiter {
public:
    static constexpr float kLookAheadMs = 1.5f;
    static constexpr float kReleaseMs = 100.0f;
    static constexpr std::uint32_t kLowestRate = 8000;

    MasterLimiter() noexcept { configure(48000); }

    /// Limits the block in place. Returns the block's gain reduction in dB: 20·log10 of the
    /// smallest gain applied, the gain floored at 1e-6, so 0 or below.
    float process(dsp::StereoBlock block, float ceiling, float threshold, std::uint32_t sample_rate) noexcept;

    [[nodiscard]] std::size_t look_ahead_frames() const noexcept { return look_ahead_; }

private:
    // Enough look-ahead for 1.5 ms at 384 kHz.
    static constexpr std::size_t kMaxLookAhead = 640;

    void configure(std::uint32_t sample_rate) noexcept;
    float gain_for(float required) noexcept;

    std::uint32_t rate_ = 0;
    std::size_t look_ahead_ = 1;
    float release_coefficient_ = 0;

    std::array<float, 2 * kMaxLookAhead> delay_{};  // interleaved frames awaiting their gain
    std::size_t delay_at_ = 0;

    // Minimum of the required gain over the newest look_ahead_ + 1 frames, as a monotonic queue.
    std::array<float, kMaxLookAhead + 1> min_value_{};
    std::array<std::uint64_t, kMaxLookAhead + 1> min_frame_{};
    std::size_t min_front_ = 0, min_size_ = 0;
    std::uint64_t frame_ = 0;

    float released_ = 1;  // the minimum after the release smoothing (falls at once, rises slowly)

    // Moving average of the released gain over look_ahead_ frames: the attack ramp.
    std::array<float, kMaxLookAhead> box_{};
    std::size_t box_at_ = 0;
    double box_sum_ = 0;
};

}  // namespace vantor::audio_engine
