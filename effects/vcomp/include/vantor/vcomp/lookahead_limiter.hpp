#pragma once
/// A peak limiter that sees `lookahead` frames ahead: the signal is delayed by that many frames
/// while a sliding maximum over the newest lookahead + 1 frames steers the gain, so the gain is
/// already down when a peak leaves the delay. Holds its state inline; real-time safe.

#include <array>
#include <cstddef>
#include <cstdint>

namespace vantor::vcomp {

class LookaheadLimiter {
public:
    static constexpr std::size_t kMaxLookahead = 383;
    /// The output ceiling, linear.
    static constexpr float kCeiling = 0.99f;

    /// Look-ahead of 1.5 ms at `sample_rate`, 1..383 frames.
    void configure(float sample_rate) noexcept;
    void clear() noexcept;

    [[nodiscard]] std::size_t lookahead() const noexcept { return lookahead_; }
    [[nodiscard]] float gain() const noexcept { return gain_; }

    /// Takes one made-up frame, returns the frame `lookahead` frames older, limited.
    void process(float& left, float& right) noexcept;

private:
    struct Entry {
        std::uint64_t frame;
        float peak;
    };
    // Room for the look-ahead's frames and more, rounded up to a power of two so that wrapping an
    // index round the ring is a mask, not a division.
    static constexpr std::size_t kWindowCells = 512;
    static_assert(kWindowCells >= kMaxLookahead + 3 && (kWindowCells & (kWindowCells - 1)) == 0);

    [[nodiscard]] float window_peak(float p) noexcept;

    std::array<float, kMaxLookahead + 1> delay_left_{}, delay_right_{};
    std::array<Entry, kWindowCells> window_{};
    std::size_t delay_pos_ = 0, lookahead_ = 1, window_head_ = 0, window_len_ = 0;
    std::uint64_t sample_count_ = 0;
    float gain_ = 1, attack_coef_ = 0, release_coef_ = 0;
};

}  // namespace vantor::vcomp
