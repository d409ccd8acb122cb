#pragma once
/// Collects what an audio callback hears into a buffer sized beforehand, without allocating.

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace vantor::audio_device::testing {

class Capture {
public:
    explicit Capture(std::size_t frames) : samples_(frames * 2) {}

    void add(const float* interleaved, std::size_t frames) noexcept {
        const std::size_t at = filled_.load(std::memory_order_relaxed);
        const std::size_t n = std::min(frames * 2, samples_.size() - at);
        for (std::size_t i = 0; i < n; ++i) samples_[at + i] = interleaved[i];
        filled_.store(at + n, std::memory_order_release);
        callbacks_.fetch_add(1, std::memory_order_relaxed);
    }

    [[nodiscard]] std::vector<float> samples() const {
        return {samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(filled_.load())};
    }
    [[nodiscard]] std::size_t frames() const noexcept { return filled_.load() / 2; }
    [[nodiscard]] std::size_t callbacks() const noexcept { return callbacks_.load(); }

private:
    std::vector<float> samples_;
    std::atomic<std::size_t> filled_{0};
    std::atomic<std::size_t> callbacks_{0};
};

/// A stereo sine that keeps its phase from one callback to the next.
class Tone {
public:
    Tone(double frequency, double amplitude, double rate)
        : step_(2 * std::numbers::pi * frequency / rate), amplitude_(amplitude) {}

    void render(float* interleaved, std::size_t frames) noexcept {
        for (std::size_t i = 0; i < frames; ++i) {
            const auto x = static_cast<float>(amplitude_ * std::sin(phase_));
            interleaved[2 * i] = interleaved[2 * i + 1] = x;
            phase_ = std::fmod(phase_ + step_, 2 * std::numbers::pi);
        }
        callbacks_.fetch_add(1, std::memory_order_relaxed);
    }
    [[nodiscard]] std::size_t callbacks() const noexcept { return callbacks_.load(); }

private:
    double step_, amplitude_, phase_ = 0;
    std::atomic<std::size_t> callbacks_{0};
};

/// The loudest RMS over windows of `window` frames of one channel: the level of a tone that
/// starts and stops somewhere inside the capture.
inline double loudest_rms(const std::vector<float>& stereo, int channel, std::size_t window = 4800) {
    double best = 0;
    for (std::size_t start = 0; (start + window) * 2 <= stereo.size(); start += window / 2) {
        double sum = 0;
        for (std::size_t i = 0; i < window; ++i) {
            const double x = stereo[(start + i) * 2 + static_cast<std::size_t>(channel)];
            sum += x * x;
        }
        best = std::max(best, std::sqrt(sum / static_cast<double>(window)));
    }
    return best;
}

/// RMS of a sine of amplitude 0.5: the level every tone test plays, and how far off it may be (±1 dB).
inline constexpr double kToneLevel = 0.5 / std::numbers::sqrt2;
inline constexpr double kToneTolerance = kToneLevel * 0.11;

/// Whether both channels carry the tone at its level: what a test waits for while a capture fills.
inline bool carries_tone_level(const std::vector<float>& stereo) {
    return std::abs(loudest_rms(stereo, 0) - kToneLevel) <= kToneTolerance &&
           std::abs(loudest_rms(stereo, 1) - kToneLevel) <= kToneTolerance;
}

/// Both channels carry the tone at its level.
inline void expect_tone_level(const std::vector<float>& stereo) {
    EXPECT_NEAR(loudest_rms(stereo, 0), kToneLevel, kToneTolerance);
    EXPECT_NEAR(loudest_rms(stereo, 1), kToneLevel, kToneTolerance);
}

}  // namespace vantor::audio_device::testing
