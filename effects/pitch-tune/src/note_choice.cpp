/*
 * Picks the note a pitch is pulled to and detects a regular swing around a slowly moving centre.
 * The note search keeps nothing between calls. The tracker carries its state from one update to
 * the next and starts over when the pitch jumps more than 0.8 semitones.
 */
#include "vantor/pitch-tune/note_choice.hpp"

#include <cmath>

namespace vantor::pitch_tune {

int nearest_allowed_note(float pitch_midi, std::uint32_t mask) noexcept {
    const int rounded = static_cast<int>(std::round(pitch_midi));
    if ((mask & 0xFFF) == 0) return rounded;
    // Every pitch class has a candidate within six semitones of the rounded note.
    int best = rounded;
    float best_distance = INFINITY;
    for (int offset = -6; offset <= 6; ++offset) {
        const int note = rounded + offset;
        // The second modulo keeps the bit index within 0 to 11 for negative notes: note -1 tests
        // bit 11.
        if ((mask >> (((note % 12) + 12) % 12) & 1u) == 0) continue;
        const float distance = std::fabs(static_cast<float>(note) - pitch_midi);
        if (distance <= best_distance) {  // ascending order: a tie goes to the upper note
            best = note;
            best_distance = distance;
        }
    }
    return best;
}

void VibratoTracker::update(float p, float dt) noexcept {
    constexpr float kCaptureSemitones = 0.8f;
    if (centre_ <= 0 || std::fabs(p - centre_) > kCaptureSemitones) {
        *this = {};
        centre_ = p;
        return;
    }
    centre_ += (1 - std::exp(-dt / 0.12f)) * (p - centre_);
    mean_deviation_ += (std::fabs(p - centre_) - mean_deviation_) * (1 - std::exp(-dt / 0.2f));
    time_ += dt;
    const int sign = p - centre_ >= 0 ? 1 : -1;
    // Crossings 0.06 to 0.14 s apart count, a swing of roughly 3.6 to 8.3 Hz; a mistimed one
    // restarts the count.
    if (sign != last_sign_ && last_sign_ != 0) {
        half_cycles_ =
            time_ >= 0.06f && time_ <= 0.14f ? (half_cycles_ == UINT32_MAX ? half_cycles_ : half_cycles_ + 1) : 0;
        time_ = 0;
    } else if (time_ > 0.14f) {
        half_cycles_ = 0;
    }
    last_sign_ = sign;
    // Separate on and off levels stop the flag flickering while the deviation lies between 0.04
    // and 0.08.
    if (active_ && (mean_deviation_ < 0.04f || half_cycles_ == 0))
        active_ = false;
    else if (!active_ && mean_deviation_ > 0.08f && half_cycles_ > 2)
        active_ = true;
}

}  // namespace vantor::pitch_tune
