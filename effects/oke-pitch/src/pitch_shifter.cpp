/*
 * Sends each stereo block, in place, through the two-tap or the WSOLA shifter, clearing both when
 * the method changes; under 0.001 semitones either way the samples stay as they are.
 */
#include "vantor/oke-pitch/pitch_shifter.hpp"

#include <cmath>

namespace vantor::oke_pitch {
namespace {
constexpr float kOffBelowSemitones = 0.001f;
}

void PitchShifter::reset(PitchMethod method) noexcept {
    left_.reset();
    right_.reset();
    wsola_.clear();
    wsola_active_ = false;
    last_method_ = method;
}

void PitchShifter::process(dsp::StereoBlock block, PitchSetting setting) noexcept {
    const PitchMethod method = setting.method;
    const float semitones = setting.semitones;
    if (method != last_method_) reset(method);
    const bool on = std::fabs(semitones) >= kOffBelowSemitones;
    const float ratio = std::exp2(semitones / 12.0f);

    if (method == PitchMethod::two_tap) {
        for (std::size_t f = 0; f < block.frames(); ++f) {
            float& l = block.left(f);
            float& r = block.right(f);
            if (on) {
                TwoTapShifter::process_frame(left_, right_, l, r, ratio);
            } else {
                // The ring is fed and the taps re-placed even while off, so switching on starts
                // from recent input.
                left_.pass(l);
                right_.pass(r);
            }
        }
        return;
    }
    if (!on) {
        // Cleared once on switching off, so a later shift cannot play samples queued before the
        // pause.
        if (wsola_active_) {
            wsola_.clear();
            wsola_active_ = false;
        }
        return;
    }
    wsola_active_ = true;
    wsola_.process(block, ratio);
}

}  // namespace vantor::oke_pitch
