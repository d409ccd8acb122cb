#pragma once
/// A circular buffer of samples with a power-of-two capacity, so that every position wraps with a
/// mask and no read or write can leave the buffer (a delay longer than the buffer wraps).
/// `allocate` is the only call that allocates; the others are real-time safe.

#include <cstddef>
#include <vector>

namespace vantor::dsp {

/// The smallest power of two not below `n`, at least 4.
[[nodiscard]] std::size_t power_of_two_at_least(std::size_t n) noexcept;

/// The smallest power of two greater than `n`, at least 4.
[[nodiscard]] inline std::size_t power_of_two_above(std::size_t n) noexcept {
    return power_of_two_at_least(n + 1);
}

class DelayLine {
public:
    /// Zero-filled cells; `capacity` is raised to a power of two (at least 4).
    void allocate(std::size_t capacity);

    /// Zeroes every cell; the write position stays.
    void clear() noexcept;

    [[nodiscard]] std::size_t capacity() const noexcept { return cells_.size(); }

    void write(float x) noexcept {
        cells_[write_pos_] = x;
        write_pos_ = (write_pos_ + 1) & mask_;
    }

    /// The value `k` samples behind the newest one written (back(0) is the newest).
    [[nodiscard]] float back(std::size_t k) const noexcept { return cells_[(write_pos_ - 1 - k) & mask_]; }

    /// Linear interpolation between back(⌊d⌋) and back(⌊d⌋ + 1); `d` ≥ 0.
    [[nodiscard]] float back_fractional(float d) const noexcept {
        const auto whole = static_cast<std::size_t>(d);
        const float a = back(whole);
        return a + (back(whole + 1) - a) * (d - static_cast<float>(whole));
    }

private:
    std::vector<float> cells_ = std::vector<float>(4, 0.0f);
    std::size_t write_pos_ = 0, mask_ = 3;
};

/// A Schroeder allpass on a delay line: t = back(d), v = u + c·t, output t − c·v.
/// Unit gain at every frequency for |c| < 1; adds `d` samples of dispersion.
class AllpassStage {
public:
    /// Room for delays up to `max_delay` samples (the buffer keeps 4 cells spare).
    void allocate(std::size_t max_delay) { line_.allocate(power_of_two_at_least(max_delay + 4)); }
    void clear() noexcept { line_.clear(); }

    void set(std::size_t delay, float coefficient) noexcept {
        delay_ = delay;
        coefficient_ = coefficient;
    }
    void set_coefficient(float coefficient) noexcept { coefficient_ = coefficient; }
    [[nodiscard]] std::size_t capacity() const noexcept { return line_.capacity(); }

    float process(float u) noexcept {
        const float t = line_.back(delay_);
        const float v = u + coefficient_ * t;
        line_.write(v);
        return t - coefficient_ * v;
    }

private:
    DelayLine line_;
    std::size_t delay_ = 0;
    float coefficient_ = 0;
};

}  // namespace vantor::dsp
