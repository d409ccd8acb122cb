#pragma once
/// The K-weighting of loudness measurement: a high shelf (+4 dB above about 1.5 kHz, the head's
/// effect) then a high pass near 38 Hz, as two biquads in 64-bit floats. 44100 Hz and 48000 Hz use
/// their published sets; every other rate gets a set designed for it from the same prototype.

#include <array>
#include <cstdint>

namespace vantor::lufs_meter {

struct Biquad {
    double b0, b1, b2, a1, a2;
};

struct KWeightingCoefficients {
    Biquad shelf, high_pass;
};

[[nodiscard]] KWeightingCoefficients k_weighting_for(std::uint32_t sample_rate) noexcept;

/// One channel's filter state (direct form I: the last two inputs and outputs of each section).
class KWeighting {
public:
    explicit KWeighting(const KWeightingCoefficients& c = k_weighting_for(48000)) noexcept : c_(c) {}

    double process(double x) noexcept {
        double y = section(c_.shelf, shelf_, x);
        return section(c_.high_pass, high_pass_, y);
    }

private:
    struct State {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    };

    static double section(const Biquad& q, State& s, double x) noexcept {
        double y = q.b0 * x + q.b1 * s.x1 + q.b2 * s.x2 - q.a1 * s.y1 - q.a2 * s.y2;
        s.x2 = s.x1;
        s.x1 = x;
        s.y2 = s.y1;
        s.y1 = y;
        return y;
    }

    KWeightingCoefficients c_;
    State shelf_, high_pass_;
};

}  // namespace vantor::lufs_meter
