#pragma once
/// The gate's settings and learned profile as plain values: what a preset and the state file
/// carry. Command-side types; the audio thread never sees them.

#include <array>
#include <string>
#include <vector>

#include "vantor/effects/named_preset.hpp"
#include "vantor/quincegate/parameters.hpp"

namespace vantor::quincegate {

/// Values stand as read; limits apply when the data is applied to the gate.
struct PresetData {
    float master_threshold_db = parameters::master_threshold_db.initial,
          reduction_db = parameters::reduction_db.initial, attack_ms = parameters::attack_ms.initial,
          release_ms = parameters::release_ms.initial, sensitivity = parameters::sensitivity.initial;
    /// Any text reads: one outside the choices applies as the choice's fallback.
    std::string noise_mode{parameters::noise_mode.initial}, optimize_mode{parameters::optimize_mode.initial};
    std::vector<float> profile_db;  ///< 16 values when written by the gate
    bool has_profile = false;

    friend bool operator==(const PresetData&, const PresetData&) = default;
};

using QuinceGatePreset = effects::NamedPreset<PresetData>;

/// A copy of the whole record: the reply of the gate's state command.
struct QuinceGateState {
    bool bypass = parameters::bypass.initial;
    float master_threshold_db = parameters::master_threshold_db.initial,
          reduction_db = parameters::reduction_db.initial, attack_ms = parameters::attack_ms.initial,
          release_ms = parameters::release_ms.initial, sensitivity = parameters::sensitivity.initial;
    std::string noise_mode{parameters::noise_mode.initial}, optimize_mode{parameters::optimize_mode.initial};
    bool learn_active = false;
    float learn_progress = 0;
    bool has_profile = false;
    std::array<float, 16> band_centers{}, profile_db{}, live_noise_db{}, band_gr_db{};
    float input_peak = 0, output_peak = 0, avg_gr_db = 0;
};

}  // namespace vantor::quincegate
