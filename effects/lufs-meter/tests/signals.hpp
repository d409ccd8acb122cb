#pragma once
// Synthetic test programmes: stereo sines given by level and length.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace vantor::lufs_meter::test {

struct Segment {
    double dbfs;  // peak level of the sine
    double seconds;
};

/// The same sine on both channels, segment after segment, with a continuous phase.
inline std::vector<float> stereo_sine(std::uint32_t rate, double hz, const std::vector<Segment>& segments) {
    std::vector<float> out;
    double phase = 0, step = 2 * std::numbers::pi * hz / rate;
    for (const Segment& s : segments) {
        double amplitude = std::pow(10.0, s.dbfs / 20.0);
        auto frames = static_cast<std::size_t>(std::llround(s.seconds * rate));
        for (std::size_t i = 0; i < frames; ++i, phase += step) {
            float x = static_cast<float>(amplitude * std::sin(phase));
            out.push_back(x);
            out.push_back(x);
        }
    }
    return out;
}

}  // namespace vantor::lufs_meter::test
