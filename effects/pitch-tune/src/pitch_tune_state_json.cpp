/*
 * Writes a state snapshot as one flat JSON object, placing the settings beside the current
 * readings of detected pitch, target note and voicing, each under the same name as its field.
 */
#include "vantor/pitch-tune/pitch_tune_shared.hpp"

namespace vantor::pitch_tune {

json::Value to_json(const PitchTuneState& s) {
    return json::object({{"bypass", s.bypass},
                         {"key", s.key},
                         {"scale", s.scale},
                         {"scale_mask", s.scale_mask},
                         {"retune_ms", s.retune_ms},
                         {"humanize", s.humanize},
                         {"mix", s.mix},
                         {"engine", s.engine},
                         {"detected_hz", s.detected_hz},
                         {"target_midi", s.target_midi},
                         {"voiced", s.voiced}});
}

}  // namespace vantor::pitch_tune
