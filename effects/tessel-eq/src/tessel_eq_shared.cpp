/*
 * Holds the settings and meters that the controls and the audio processing exchange, and converts
 * them to and from plain values. Bands are read and written field by field, so a reader may meet a
 * mix of old and new settings while a band is being applied. Presets pass through the same setters
 * as single changes, which keep values within their limits.
 */
#include "vantor/tessel-eq/tessel_eq_shared.hpp"

#include <algorithm>

namespace vantor::tessel_eq {

namespace {

struct BandDefault {
    float freq;
    FilterType type;
    float q;
};
// The position in this table is the band's index, and the built-in presets use the same order of
// types.
constexpr std::array<BandDefault, kBandCount> kBandDefaults{{{80, FilterType::lowshelf, 0.71f},
                                                             {250, FilterType::peak, 1},
                                                             {1000, FilterType::peak, 1},
                                                             {3000, FilterType::peak, 1},
                                                             {8000, FilterType::peak, 1},
                                                             {12000, FilterType::highshelf, 0.71f}}};

constexpr auto& kTypes = parameters::filter_type;

}  // namespace

FilterType filter_type_from_index(std::uint32_t index) noexcept {
    // The stored number may be out of range, so it is checked before the cast; an unknown index
    // such as 9 becomes a peak.
    return index < kTypes.values.size() ? static_cast<FilterType>(index) : FilterType::peak;
}

std::string_view filter_type_name(FilterType type) noexcept {
    // Enum values serve as positions in kTypes, here and in parse_filter_type, so both must keep
    // the same order.
    return kTypes.at(static_cast<std::uint32_t>(type));
}

std::optional<FilterType> parse_filter_type(std::string_view name) noexcept {
    const auto found = kTypes.position(name);
    if (!found) return std::nullopt;
    return static_cast<FilterType>(*found);
}

BandState TesselEqBandParams::load() const noexcept {
    return {freq.load(), gain_db.load(), q.load(), filter_type_from_index(filter_type.load()), enabled.load()};
}

void TesselEqBandParams::apply(const BandState& band) noexcept {
    set_freq(band.freq);
    set_gain_db(band.gain_db);
    set_q(band.q);
    set_filter_type(band.filter_type);
    set_enabled(band.enabled);
}

TesselEqShared::TesselEqShared() noexcept {
    for (std::size_t i = 0; i < kBandCount; ++i) {
        // With 0 dB on every shelf and peak, the designs of all bands are left out until a setting
        // changes.
        bands[i].apply({kBandDefaults[i].freq, 0.0f, kBandDefaults[i].q, kBandDefaults[i].type, true});
    }
}

TesselEqState TesselEqShared::snapshot() const {
    TesselEqState state;
    for (const auto& band : bands) state.bands.push_back(band.load());
    state.bypass = bypass.load();
    state.output_gain_db = output_gain_db.load();
    state.auto_gain = auto_gain.load();
    state.auto_gain_db = auto_gain_db.load();
    state.input_peak = input_peak.load();
    state.output_peak = output_peak.load();
    return state;
}

// Bypass and the meters are left out, so applying a preset does not switch the effect on or off.
PresetData TesselEqShared::to_preset_data() const {
    PresetData data{.bands = {}, .output_gain_db = output_gain_db.load(), .auto_gain = auto_gain.load()};
    for (const auto& band : bands) data.bands.push_back(band.load());
    return data;
}

void TesselEqShared::apply_preset_data(const PresetData& data) noexcept {
    // A shorter list leaves the remaining bands as they were, and entries beyond kBandCount are
    // ignored.
    const std::size_t count = std::min(data.bands.size(), kBandCount);
    for (std::size_t i = 0; i < count; ++i) bands[i].apply(data.bands[i]);
    set_output_gain_db(data.output_gain_db);
    auto_gain.store(data.auto_gain);
}

}  // namespace vantor::tessel_eq
