#pragma once
/// Transposes the karaoke bus by up to two octaves, by one of two methods: the two-tap delay line (low delay, some
/// phasing) or WSOLA (the default; clean, about 2900 frames late). Lives with the output stream; `process` runs on the
/// audio thread once per block, never allocates or waits. Construct it off the audio thread (it allocates its queues).

#include <cstddef>
#include <cstdint>

#include "vantor/oke-pitch/two_tap_shifter.hpp"
#include "vantor/oke-pitch/wsola.hpp"

namespace vantor::oke_pitch {

enum class PitchMethod : std::uint32_t { two_tap = 0, wsola = 1 };

/// What the block is shifted by, read once per block from the engine's shared parameters.
struct PitchSetting {
    float semitones = 0;  ///< −24 … 24
    PitchMethod method = PitchMethod::wsola;
};

class PitchShifter {
public:
    explicit PitchShifter(PitchMethod method = PitchMethod::wsola) : last_method_(method) {}

    /// Shifts the block in place. A shift under 0.001 semitones passes the block bit for bit. A
    /// change of method clears the state of both methods.
    void process(dsp::StereoBlock block, PitchSetting setting) noexcept;
    /// Clears the rings and queues of both methods; the bus is silent again until WSOLA refills.
    void reset() noexcept { reset(last_method_); }

    [[nodiscard]] const Wsola& wsola() const noexcept { return wsola_; }

private:
    void reset(PitchMethod method) noexcept;

    TwoTapShifter left_, right_;
    Wsola wsola_;
    PitchMethod last_method_;
    bool wsola_active_ = false;
};

}  // namespace vantor::oke_pitch
