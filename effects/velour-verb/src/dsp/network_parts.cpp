/*
 * Sizes, clears and tunes the four stages of the input diffuser; allocate leaves the coefficients
 * at 0, so set_coefficients has to follow it.
 */
#include "vantor/velour-verb/dsp/network_parts.hpp"

namespace vantor::velour_verb {

void InputDiffuser::allocate(float scale) {
    constexpr std::array<float, 4> kBases{142, 107, 379, 277};
    for (std::size_t i = 0; i < 4; ++i) {
        // The fraction is cut off: scale 0.8 gives 113, 85, 303 and 221 frames.
        const auto length = static_cast<std::size_t>(kBases[i] * scale);
        stages_[i].allocate(length);
        stages_[i].set(length, 0.0f);
    }
}

void InputDiffuser::clear() noexcept {
    for (auto& stage : stages_) stage.clear();
}

void InputDiffuser::set_coefficients(float first, float second) noexcept {
    stages_[0].set_coefficient(first);
    stages_[1].set_coefficient(first);
    stages_[2].set_coefficient(second);
    stages_[3].set_coefficient(second);
}

}  // namespace vantor::velour_verb
