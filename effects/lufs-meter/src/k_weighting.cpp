#include "vantor/lufs-meter/k_weighting.hpp"

#include <cmath>
#include <numbers>

namespace vantor::lufs_meter {
namespace {

// The analogue prototype of the two stages: a shelf of +4 dB centred near 1.68 kHz, and a
// second-order high pass at 38 Hz. The bilinear transform maps them onto each rate.
constexpr double kShelfHz = 1681.974450955533, kShelfGainDb = 3.999843853973347, kShelfQ = 0.7071752369554196;
constexpr double kShelfBandExponent = 0.4996667741545416;
constexpr double kHighPassHz = 38.13547087602444, kHighPassQ = 0.5003270373238773;

Biquad shelf_for(double rate) noexcept {
    const double k = std::tan(std::numbers::pi * kShelfHz / rate);
    const double vh = std::pow(10.0, kShelfGainDb / 20.0);
    const double vb = std::pow(vh, kShelfBandExponent);
    const double a0 = 1.0 + k / kShelfQ + k * k;
    return {(vh + vb * k / kShelfQ + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / kShelfQ + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / kShelfQ + k * k) / a0};
}

Biquad high_pass_for(double rate) noexcept {
    const double k = std::tan(std::numbers::pi * kHighPassHz / rate);
    const double a0 = 1.0 + k / kHighPassQ + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / kHighPassQ + k * k) / a0};
}

}  // namespace

KWeightingCoefficients k_weighting_for(std::uint32_t sample_rate) noexcept {
    // The two common rates keep their published sets, digit for digit.
    if (sample_rate == 44100) {
        return {{1.53090959966702, -2.65116903158964, 1.16907559241943, -1.66375011998052, 0.71266539855429},
                {1.0, -2.0, 1.0, -1.98916967284694, 0.98919924737299}};
    }
    if (sample_rate == 48000 || sample_rate == 0) {
        return {{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585},
                {1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621}};
    }
    const double rate = sample_rate;
    return {shelf_for(rate), high_pass_for(rate)};
}

}  // namespace vantor::lufs_meter
