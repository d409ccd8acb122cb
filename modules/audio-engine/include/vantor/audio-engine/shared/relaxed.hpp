#pragma once
/// Parameters shared with the audio threads: the engine's records use the same relaxed field as the
/// effects' (`dsp::Relaxed`), for volumes and flags as for 64-bit counters and loudness readings.

#include "vantor/base/dsp/relaxed.hpp"

namespace vantor::audio_engine {

using dsp::clamp_setting;
using dsp::Relaxed;

}  // namespace vantor::audio_engine
