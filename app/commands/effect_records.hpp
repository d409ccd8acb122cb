#pragma once
/// The built-in effects' and loudness tools' states as their commands answer them (JSON,
/// snake_case keys in the order of each state's fields). The effects know only their structs; the
/// rows of these records are in `record_table.hpp`. A preset answers as its file holds it, so its
/// text form stays with the effect's files.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "vantor/base/json.hpp"
#include "vantor/enhancer/enhancer_shared.hpp"
#include "vantor/oke-normalizer/oke_normalizer.hpp"
#include "vantor/pitch-tune/pitch_tune_shared.hpp"
#include "vantor/quincegate/records.hpp"
#include "vantor/tessel-eq/records.hpp"
#include "vantor/vcomp/vcomp_shared.hpp"
#include "vantor/velour-verb/velour_verb_shared.hpp"
#include "vantor/vocal-leveler/vocal_leveler.hpp"

namespace vantor::commands::records {

[[nodiscard]] json::Value effect_state(const vcomp::VCompState& state);
/// The bands as the state file stores them.
[[nodiscard]] json::Value effect_state(const tessel_eq::TesselEqState& state);
/// The modes as their texts, the four band lists as arrays of 16 numbers.
[[nodiscard]] json::Value effect_state(const quincegate::QuinceGateState& state);
[[nodiscard]] json::Value effect_state(const velour_verb::VelourVerbState& state);
[[nodiscard]] json::Value effect_state(const pitch_tune::PitchTuneState& state);
[[nodiscard]] json::Value effect_state(const enhancer::EnhancerState& state);
[[nodiscard]] json::Value effect_state(const oke_normalizer::OkeNormalizerState& state);
[[nodiscard]] json::Value effect_state(const vocal_leveler::VocalLevelerState& state);

/// A declared value as the states write it: a name as text, a number or a switch as itself.
template <class T>
[[nodiscard]] json::Value declared_value(T value) {
    if constexpr (std::is_same_v<T, std::string_view>) {
        return json::Value(std::string(value));
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return json::Value(static_cast<std::uint64_t>(value));
    } else {
        return json::Value(value);
    }
}

}  // namespace vantor::commands::records
