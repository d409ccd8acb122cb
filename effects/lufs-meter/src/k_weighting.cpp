#include "vantor/lufs-meter/k_weighting.hpp"

namespace vantor::loudness {

KWeightingCoefficients k_weighting_for(std::uint32_t sample_rate) noexcept {
    if (sample_rate == 44100) {
        return {{1.53090959966702, -2.65116903158964, 1.16907559241943, -1.66375011998052, 0.71266539855429},
                {1.0, -2.0, 1.0, -1.98916967284694, 0.98919924737299},
                true};
    }
    return {{1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585},
            {1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621},
            sample_rate == 48000};
}

}  // namespace vantor::loudness
