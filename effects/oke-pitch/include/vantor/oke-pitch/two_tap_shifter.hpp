#pragma once
/// A delay-line pitch shifter: two taps 1024 samples apart glide through a 2048-sample ring at
/// `ratio` samples per input sample and are crossfaded with sine-squared weights, so each tap is
/// silent where it passes the write index. Delay varies between 0 and 2048 samples; no
/// allocation; one channel.

#include <array>
#include <cstddef>

namespace vantor::oke_pitch {

class TwoTapShifter {
public:
    static constexpr std::size_t kRing = 2048;
    static constexpr float kSpacing = 1024.0f;

    /// One frame of both channels, each through its own ring. The two channels' taps move in step
    /// (they start, pass and reset together and glide at the same ratio), so their weights are
    /// worked out once.
    static void process_frame(TwoTapShifter& left, TwoTapShifter& right, float& l, float& r, float ratio) noexcept;

    /// Keeps the ring current while the shift is off and parks the taps so that switching on
    /// starts from the sample 1024 behind at full weight, with no silence.
    void pass(float x) noexcept;

    void reset() noexcept;

private:
    std::array<float, kRing> ring_{};
    std::size_t write_ = 0;
    float tap_a_ = 0.0f, tap_b_ = kSpacing;
};

}  // namespace vantor::oke_pitch
