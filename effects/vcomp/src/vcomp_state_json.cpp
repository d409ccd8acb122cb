/*
 * Turns a VCompState into a flat JSON object, with settings and meters at the same level.
 */
#include "vantor/vcomp/vcomp_shared.hpp"

namespace vantor::vcomp {

json::Value to_json(const VCompState& s) {
    // The keys are string literals, so renaming a member leaves the JSON unchanged, while a new
    // member stays out of it until it is listed here.
    return json::object({{"threshold_db", s.threshold_db},
                         {"ratio", s.ratio},
                         {"attack_ms", s.attack_ms},
                         {"release_ms", s.release_ms},
                         {"output_gain_db", s.output_gain_db},
                         {"bypass", s.bypass},
                         {"release_manual", s.release_manual},
                         {"char_punchy", s.char_punchy},
                         {"char_warm", s.char_warm},
                         {"input_peak", s.input_peak},
                         {"gr_db", s.gr_db},
                         {"output_peak", s.output_peak},
                         {"limiter_active", s.limiter_active}});
}

}  // namespace vantor::vcomp
