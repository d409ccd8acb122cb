/*
 * Copies the compressor's shared fields, settings and meters alike, into one plain VCompState
 * value.
 */
#include "vantor/vcomp/vcomp_shared.hpp"

namespace vantor::vcomp {

VCompState VCompShared::snapshot() const noexcept {
    // Each field is loaded separately, so a concurrent write can leave old and new values side by
    // side in one copy.
    return {.threshold_db = threshold_db.load(),
            .ratio = ratio.load(),
            .attack_ms = attack_ms.load(),
            .release_ms = release_ms.load(),
            .output_gain_db = output_gain_db.load(),
            .bypass = bypass.load(),
            .release_manual = release_manual.load(),
            .char_punchy = char_punchy.load(),
            .char_warm = char_warm.load(),
            .input_peak = input_peak.load(),
            .gr_db = gr_db.load(),
            .output_peak = output_peak.load(),
            .limiter_active = limiter_active.load()};
}

}  // namespace vantor::vcomp
