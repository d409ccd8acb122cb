#pragma once
/// The equaliser's settings: their names, starting values, ranges, units and steps.

#include <array>

#include "vantor/base/dsp/parameter.hpp"

namespace vantor::tessel_eq {

/// By the names the equaliser's commands and preset files use.
namespace parameters {
inline constexpr dsp::FloatParameter output_gain_db{"output_gain_db", 0, -12, 12, "dB", 0.1f};
inline constexpr std::array all{&output_gain_db};

inline constexpr dsp::Switch bypass{"bypass", false};
/// Holds the output near the input's level by a gain of its own.
inline constexpr dsp::Switch auto_gain{"auto_gain", false};
inline constexpr std::array switches{&bypass, &auto_gain};

/// One band's; each band starts at its own frequency, type and Q (`TesselEqShared`).
inline constexpr dsp::FloatParameter freq{"freq", 1000, 20, 20000, "Hz", 1};
inline constexpr dsp::FloatParameter gain_db{"gain_db", 0, -18, 18, "dB", 0.1f};
inline constexpr dsp::FloatParameter q{"q", 1, 0.1f, 18, "", 0.01f};
inline constexpr std::array band{&freq, &gain_db, &q};
/// A band's filter, kept as `FilterType`; a command also takes "lowShelf", "highPass24" and the like.
inline constexpr dsp::NamedChoice<7> filter_type{
    "filter_type", "peak", {"peak", "lowshelf", "highshelf", "highpass", "lowpass", "highpass24", "lowpass24"}, "peak"};
}  // namespace parameters

}  // namespace vantor::tessel_eq
