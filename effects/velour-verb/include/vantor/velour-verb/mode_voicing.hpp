#pragma once
/// What each of the 26 modes selects: a network algorithm and the voicing that configures it.

#include <array>
#include <cstdint>

namespace vantor::velour_verb {

enum class NetworkAlgorithm : std::uint32_t {
    plate = 0,  ///< figure-of-eight tank: modes 0–16 and 24
    hall = 1,   ///< eight-line feedback delay network: modes 17–23
    gated = 2,  ///< eight-line network behind a retriggered gate: mode 25
};

enum class Modulation : std::uint32_t { sine, random, lorenz };

/// Plate tank lengths in samples at 29761 Hz: left modulated allpass, left delay 1, left allpass,
/// left delay 2, then the same four of the right half.
using TankLengths = std::array<float, 8>;

struct ModeVoicing {
    TankLengths tank{};    ///< plate algorithm only
    float c1 = 0, c2 = 0;  ///< input allpass coefficients (stages 1–2 and 3–4) before `diffusion`
    float size_scale = 1;  ///< multiplies every length and tap
    float decay_diffusion_1 = 0, decay_diffusion_2 = 0;  ///< tank allpass coefficients (plate)
    float depth_scale = 1, rate_scale = 1, damping_scale = 1, diffusion_scale = 1;
    Modulation modulation = Modulation::sine;
};

/// The mode an out-of-range index stands for (ConcertHall).
[[nodiscard]] constexpr std::uint32_t effective_mode(std::uint32_t mode) noexcept {
    return mode < 26 ? mode : 0;
}

[[nodiscard]] NetworkAlgorithm algorithm_for(std::uint32_t mode) noexcept;

/// The voicing of a plate or hall mode (Nonlin has none and gets ConcertHall's, unused).
[[nodiscard]] const ModeVoicing& voicing_for(std::uint32_t mode) noexcept;

/// The tank lengths of the hall voicing, for which the plate tank's buffers are sized.
inline constexpr TankLengths kHallTank{672, 4453, 1800, 3720, 908, 4217, 2656, 3163};

}  // namespace vantor::velour_verb
