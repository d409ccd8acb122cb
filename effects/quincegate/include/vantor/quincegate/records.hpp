#pragma once
/// The gate's settings and learned profile as plain values: what a preset and the state file
/// carry. Command-side types; the audio thread never sees them.

#include <string>
#include <vector>

#include "vantor/effects/named_preset.hpp"

namespace vantor::quincegate {

/// Values stand as read; limits apply when the data is applied to the gate.
struct PresetData {
    float master_threshold_db = 0, reduction_db = 18, attack_ms = 5, release_ms = 80, sensitivity = 50;
    std::string noise_mode = "adaptive";     ///< "adaptive" or "manual"; any text reads
    std::string optimize_mode = "dialogue";  ///< "music" or "dialogue"; any text reads
    std::vector<float> profile_db;           ///< 16 values when written by the gate
    bool has_profile = false;

    friend bool operator==(const PresetData&, const PresetData&) = default;
};

using QuinceGatePreset = effects::NamedPreset<PresetData>;

}  // namespace vantor::quincegate
