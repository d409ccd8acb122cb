#pragma once
/// The gate's 16 band detectors, laid out lane by lane so that one frame of all bands runs as a
/// few vector operations: band-pass (0 dB peak, Q 2) ─► |y| ─► envelope with instant attack and
/// a one-pole release. All f32; real-time safe; adds no delay.

#include <algorithm>
#include <array>
#include <cmath>

#include "vantor/quincegate/quincegate_shared.hpp"

namespace vantor::quincegate {

class DetectorBank {
public:
    using Lanes = std::array<float, kBandCount>;

    /// Designs the band-passes at the band centres; all zero when the rate is not positive.
    void design(float sample_rate) noexcept;
    void clear() noexcept;

    /// One frame of the mono signal through every band; `release` is the envelope's coefficient.
    void process(float mono, float release) noexcept {
        for (std::size_t k = 0; k < kBandCount; ++k) {
            // b1 of a band-pass is 0, so it drops out of the transposed direct form II.
            const float y = b0_[k] * mono + z1_[k];
            z1_[k] = -a1_[k] * y + z2_[k];
            z2_[k] = b2_[k] * mono - a2_[k] * y;
            const float e = std::fabs(y);
            // Instant attack: a falling envelope never drops below the new level, and a rising
            // one jumps to it, so the larger of the two is the attack-or-release choice.
            envelope_[k] = std::max(e, (1.0f - release) * e + release * envelope_[k]);
        }
    }

    /// Linear amplitude of each band.
    [[nodiscard]] const Lanes& envelopes() const noexcept { return envelope_; }

private:
    Lanes b0_{}, b2_{}, a1_{}, a2_{};
    Lanes z1_{}, z2_{}, envelope_{};
};

}  // namespace vantor::quincegate
