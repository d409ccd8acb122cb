#pragma once
/// One of the gate's 16 bands: the adaptive noise tracker and the peaking filter that makes the
/// band's cut. All f32; real-time safe. The detectors are a bank of their own (detector_bank.hpp).

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "vantor/base/dsp/biquad.hpp"

namespace vantor::quincegate {

/// Cut: peaking filter of Q 1.5 and gain `gain_db` (≤ 0); the identity within 0.01 dB of 0.
[[nodiscard]] dsp::BiquadCoefficients<float> cut_design(float centre_hz, float gain_db, float sample_rate) noexcept;

struct GateBand {
    float centre_hz = 0;
    dsp::BiquadCoefficients<float> cut;  ///< run by the gate's cut cascade
    float gain_db = 0;                   ///< smoothed band gain, −60..0 dB
    float applied_gain_db = 0;           ///< the gain `cut` was designed for
    float power_avg = 0;                 ///< smoothed band power, for the noise tracker
    float power_min = FLT_MAX;           ///< tracked minimum of power_avg
    std::uint32_t min_age = 0;           ///< blocks since power_min was set
    float noise_power = 1e-6f;           ///< tracked noise power, about −60 dB at first
    bool settled = false;                ///< the first minimum window has passed: the floor rises slowly

    /// One block's step of the noise-floor tracker for the band's `envelope`; returns the floor in
    /// dB. Once settled, the floor rises by at most the power ratio `max_rise` per block.
    float track_noise(float envelope, float max_rise) noexcept;

    /// Moves the gain towards `target_db` over `frames` frames as if smoothed per frame, and
    /// redesigns the cut filter when the gain moved by more than 0.01 dB.
    void move_gain(float target_db, float attack, float release, std::size_t frames, float sample_rate) noexcept;
};

}  // namespace vantor::quincegate
