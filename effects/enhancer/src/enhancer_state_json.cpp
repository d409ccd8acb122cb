/*
 * Turns an EnhancerState value into a JSON object, controls first and then meters, each under a
 * key spelled like its field, so renaming a key changes what readers must look up.
 */
#include "vantor/enhancer/enhancer_shared.hpp"

namespace vantor::enhancer {

json::Value to_json(const EnhancerState& s) {
    return json::object({{"bypass", s.bypass},
                         {"model", s.model},
                         {"dry", s.dry},
                         {"wet", s.wet},
                         {"compression", s.compression},
                         {"output_gain_db", s.output_gain_db},
                         {"input_peak", s.input_peak},
                         {"output_peak", s.output_peak},
                         {"leveler_db", s.leveler_db}});
}

}  // namespace vantor::enhancer
