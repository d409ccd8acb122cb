#pragma once
/// Frame counts from floating-point products: negative or NaN gives 0, too large the largest.

#include <cmath>
#include <cstdint>

#include "vantor/bgm-player/bgm_shared.hpp"

namespace vantor::bgm_player {

[[nodiscard]] inline std::uint64_t saturating_frames(double frames) noexcept {
    if (!(frames > 0)) return 0;
    if (frames >= 18446744073709549568.0) return kNoFrame;
    return static_cast<std::uint64_t>(frames);
}

/// `frames` at rate `from` expressed at rate `to`.
[[nodiscard]] inline std::uint64_t convert_frames(std::uint64_t frames, std::uint32_t from, std::uint32_t to) noexcept {
    if (from == to || from == 0) return frames;
    return saturating_frames(static_cast<double>(frames) * static_cast<double>(to) / static_cast<double>(from));
}

}  // namespace vantor::bgm_player
