#include "vantor/velour-verb/velour_verb_shared.hpp"

#include <algorithm>
#include <array>

namespace vantor::velour_verb {

namespace {
constexpr std::array<std::string_view, kModeCount> kModeNames{
    "ConcertHall",  "BrightHall",     "LargeHall",      "DirtyHall", "SmoothHall", "Plate",       "DirtyPlate",
    "SmoothPlate",  "LargePlate",     "Room",           "DirtyRoom", "SmoothRoom", "LargeRoom",   "Chamber",
    "DirtyChamber", "SmoothChamber",  "LargeChamber",   "Cathedral", "Palace",     "RandomSpace", "SmoothRandom",
    "ChaoticHall",  "ChaoticChamber", "ChaoticNeutral", "Sanctuary", "Nonlin"};
}  // namespace

std::string_view velour_verb_mode_name(std::uint32_t mode) noexcept {
    return kModeNames[mode < kModeCount ? mode : 0];
}

std::uint32_t parse_velour_verb_mode(std::string_view name) noexcept {
    const auto found = std::find(kModeNames.begin(), kModeNames.end(), name);
    return found == kModeNames.end() ? 0 : static_cast<std::uint32_t>(found - kModeNames.begin());
}

std::uint32_t parse_velour_verb_color(std::string_view name) noexcept {
    if (name == "80s" || name == "1980s" || name == "Eighties") return 1;
    if (name == "70s" || name == "1970s" || name == "Seventies") return 2;
    return 0;
}

std::string_view velour_verb_color_name(std::uint32_t color) noexcept {
    return color == 1 ? "Eighties" : color == 2 ? "Seventies" : "Now";
}

VelourVerbState VelourVerbShared::snapshot() const {
    return {.mode = std::string(velour_verb_mode_name(mode.load())),
            .color = std::string(velour_verb_color_name(color.load())),
            .pre_delay_ms = pre_delay_ms.load(),
            .size = size.load(),
            .decay = decay.load(),
            .bass_freq = bass_freq.load(),
            .bass_mult = bass_mult.load(),
            .high_freq = high_freq.load(),
            .high_mult = high_mult.load(),
            .mod_depth = mod_depth.load(),
            .mod_rate = mod_rate.load(),
            .diffusion = diffusion.load(),
            .attack = attack.load(),
            .mix = mix.load(),
            .bypass = bypass.load(),
            .input_peak = input_peak.load(),
            .output_peak = output_peak.load()};
}

}  // namespace vantor::velour_verb
