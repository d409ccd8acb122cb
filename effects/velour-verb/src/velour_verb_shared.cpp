/*
 * Translates between the names and numbers of modes and colours, and copies the shared settings
 * into a plain state record. The audio side works with the numbers; the record carries names.
 */
#include "vantor/velour-verb/velour_verb_shared.hpp"

namespace vantor::velour_verb {

namespace {
constexpr auto& kMode = parameters::mode;
constexpr auto& kColor = parameters::color;
}  // namespace

std::string_view velour_verb_mode_name(std::uint32_t mode) noexcept {
    return kMode.at(mode);
}

std::uint32_t parse_velour_verb_mode(std::string_view name) noexcept {
    return kMode.position(kMode.clamp(name)).value_or(0);
}

// The aliases return the positions HallNetwork tests for, 1 for the finer rounding and 2 for the
// coarser. An unknown name gives an empty result, so a caller can tell it from a real colour.
std::optional<std::uint32_t> find_velour_verb_color(std::string_view name) noexcept {
    if (name == "80s" || name == "1980s") return 1;
    if (name == "70s" || name == "1970s") return 2;
    return kColor.position(name);
}

std::uint32_t parse_velour_verb_color(std::string_view name) noexcept {
    // The fallback is looked up even when the name is known, and without a check, so it must be
    // one of kColor's own names.
    return find_velour_verb_color(name).value_or(*kColor.position(kColor.fallback));
}

std::string_view velour_verb_color_name(std::uint32_t color) noexcept {
    return kColor.at(color);
}

// Each field is loaded by itself, so a snapshot taken during a change can mix old and new values.
// Building the strings may allocate, which keeps this off the audio thread.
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
