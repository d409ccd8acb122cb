#pragma once
/// The gate's settings: their names, starting values, ranges, units and steps.

#include <array>

#include "vantor/base/dsp/parameter.hpp"

namespace vantor::quincegate {

/// By the names the gate's commands and preset files use.
namespace parameters {
inline constexpr dsp::FloatParameter master_threshold_db{"master_threshold_db", 0, -40, 20, "dB", 0.1f};
inline constexpr dsp::FloatParameter reduction_db{"reduction_db", 18, 0, 60, "dB", 0.5f};
inline constexpr dsp::FloatParameter attack_ms{"attack_ms", 5, 0.5f, 50, "ms", 0.5f};
inline constexpr dsp::FloatParameter release_ms{"release_ms", 80, 10, 500, "ms", 5};
inline constexpr dsp::FloatParameter sensitivity{"sensitivity", 50, 0, 100, ""};
inline constexpr std::array all{&master_threshold_db, &reduction_db, &attack_ms, &release_ms, &sensitivity};

inline constexpr dsp::Switch bypass{"bypass", false};
inline constexpr std::array switches{&bypass};

/// Kept by index. Manual gates against the learned profile, adaptive against a tracked noise floor.
inline constexpr dsp::NamedChoice<2> noise_mode{"noise_mode", "adaptive", {"manual", "adaptive"}, "manual"};
/// Music lengthens the gate's times by half.
inline constexpr dsp::NamedChoice<2> optimize_mode{"optimize_mode", "dialogue", {"dialogue", "music"}, "dialogue"};
}  // namespace parameters

}  // namespace vantor::quincegate
