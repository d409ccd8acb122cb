#pragma once
/// The equaliser's settings as plain values: what a preset, the state file and the state reply
/// carry. Command-side types; the audio thread never sees them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vantor/effects/named_preset.hpp"
#include "vantor/tessel-eq/parameters.hpp"

namespace vantor::tessel_eq {

inline constexpr std::size_t kBandCount = 6;

enum class FilterType : std::uint32_t {
    peak = 0,
    lowshelf = 1,
    highshelf = 2,
    highpass = 3,    ///< 12 dB/octave
    lowpass = 4,     ///< 12 dB/octave
    highpass24 = 5,  ///< 24 dB/octave Butterworth, two sections
    lowpass24 = 6,
};

/// A stored index outside 0..6 counts as peak.
[[nodiscard]] FilterType filter_type_from_index(std::uint32_t index) noexcept;
/// "peak", "lowshelf", … "lowpass24".
[[nodiscard]] std::string_view filter_type_name(FilterType type) noexcept;
[[nodiscard]] std::optional<FilterType> parse_filter_type(std::string_view name) noexcept;

struct BandState {
    float freq = parameters::freq.initial;  ///< Hz
    float gain_db = parameters::gain_db.initial;
    float q = parameters::q.initial;
    FilterType filter_type = FilterType::peak;
    bool enabled = true;

    friend bool operator==(const BandState&, const BandState&) = default;
};

/// The settings a preset or the state file holds (never the bypass).
struct PresetData {
    std::vector<BandState> bands;
    float output_gain_db = parameters::output_gain_db.initial;
    bool auto_gain = parameters::auto_gain.initial;

    friend bool operator==(const PresetData&, const PresetData&) = default;
};

using TesselEqPreset = effects::NamedPreset<PresetData>;

/// The reply of the equaliser's state command.
struct TesselEqState {
    std::vector<BandState> bands;
    bool bypass = parameters::bypass.initial;
    float output_gain_db = parameters::output_gain_db.initial;
    bool auto_gain = parameters::auto_gain.initial;
    float auto_gain_db = 0, input_peak = 0, output_peak = 0;
};

}  // namespace vantor::tessel_eq
