#pragma once
/// Transposes the karaoke bus by up to two octaves, by one of two methods chosen in
/// `PitchParams`: the two-tap delay line (low delay, some phasing) or WSOLA (the default; clean,
/// about 2600 frames late). Lives with the output stream; `process` runs on the audio thread once
/// per block, never allocates or waits. Construct it off the audio thread (it allocates its queues).

#include <cstddef>
#include <memory>

#include "vantor/oke-pitch/pitch_params.hpp"
#include "vantor/oke-pitch/two_tap_shifter.hpp"
#include "vantor/oke-pitch/wsola.hpp"

namespace vantor::oke_pitch {

class PitchShifter {
public:
    explicit PitchShifter(std::shared_ptr<const PitchParams> params);

    /// Shifts `samples` interleaved stereo samples in place; an odd last sample is left as it is.
    /// A shift under 0.001 semitones passes the block bit for bit.
    void process(float* block, std::size_t samples) noexcept;

    [[nodiscard]] const Wsola& wsola() const noexcept { return wsola_; }

private:
    void reset(PitchMethod method) noexcept;

    std::shared_ptr<const PitchParams> params_;
    TwoTapShifter left_, right_;
    Wsola wsola_;
    PitchMethod last_method_;
    bool wsola_active_ = false;
};

}  // namespace vantor::oke_pitch
