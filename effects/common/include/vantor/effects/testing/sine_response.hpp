#pragma once
/// For tests that measure sound: the gain of a processor for a steady sine.

#include <cmath>
#include <cstdint>
#include <vector>

#include "vantor/effects/processor.hpp"

namespace vantor::effects::testing {

/// Output power over input power, in dB, of a sine of `amplitude` on both channels, taken over
/// the last third of `seconds` (the first two thirds let filters and gains settle), in blocks of
/// `frames`.
inline double sine_response_db(Processor& processor, std::uint32_t rate, double hz, float amplitude, double seconds,
                               std::size_t frames = 256) {
    std::vector<float> block(2 * frames), input;
    double in_power = 0, out_power = 0;
    const auto total = static_cast<long>(seconds * rate);
    for (long n = 0; n < total;) {
        for (std::size_t i = 0; i < frames; ++i, ++n) {
            block[2 * i] = block[2 * i + 1] =
                amplitude * static_cast<float>(std::sin(2 * M_PI * hz * double(n) / double(rate)));
        }
        input = block;
        processor.process({block.data(), frames});
        if (3 * n < 2 * total) continue;
        for (std::size_t i = 0; i < block.size(); ++i) {
            in_power += double(input[i]) * input[i];
            out_power += double(block[i]) * block[i];
        }
    }
    return 10 * std::log10(out_power / in_power);
}

}  // namespace vantor::effects::testing
