#pragma once
/// Which note the correction aims at.

#include <cstdint>

namespace vantor::pitch_tune {

/// The allowed note nearest to `pitch_midi` (a fractional MIDI note): the candidate closest to
/// the unrounded pitch wins, and of two equally close the upper one. A mask of 0 allows every
/// note. So 60.6 in C major gives 60 (C), not 62, and exactly 61 gives 62.
[[nodiscard]] int nearest_allowed_note(float pitch_midi, std::uint32_t mask) noexcept;

/// Keeps a held vibrato: follows the centre of the sung pitch and says whether it swings like a
/// vibrato (half-cycles of 60..140 ms, mean deviation above 0.08 semitones).
class VibratoTracker {
public:
    /// `pitch_midi` is this analysis's pitch; `dt` the seconds since the previous one.
    void update(float pitch_midi, float dt) noexcept;
    void clear() noexcept { *this = {}; }
    /// Forgets that a vibrato was found but keeps following (the other detector variant).
    void clear_flag() noexcept { active_ = false; }

    [[nodiscard]] bool active() const noexcept { return active_; }
    [[nodiscard]] float centre() const noexcept { return centre_; }

private:
    float centre_ = 0, mean_deviation_ = 0, time_ = 0;
    int last_sign_ = 0;
    std::uint32_t half_cycles_ = 0;
    bool active_ = false;
};

}  // namespace vantor::pitch_tune
