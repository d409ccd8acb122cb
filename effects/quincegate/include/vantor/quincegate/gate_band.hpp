#pragma once
/// One of the gate's 16 bands: a band-pass detector with an envelope, the adaptive noise tracker,
/// and the peaking filter that makes the band's cut. All f32; real-time safe.

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "vantor/base/dsp/biquad.hpp"

namespace vantor::quincegate {

/// Detector: band-pass with 0 dB peak gain and Q 2 at `centre_hz`.
[[nodiscard]] dsp::BiquadCoefficients<float> detector_design(float centre_hz, float sample_rate) noexcept;
/// Cut: peaking filter of Q 1.5 and gain `gain_db` (≤ 0); the identity within 0.01 dB of 0.
[[nodiscard]] dsp::BiquadCoefficients<float> cut_design(float centre_hz, float gain_db, float sample_rate) noexcept;

struct GateBand {
    float centre_hz = 0;
    dsp::BiquadCoefficients<float> detector, cut;
    dsp::Tdf2State<float> detector_state, cut_left, cut_right;
    float envelope = 0;         ///< linear amplitude of the band
    float gain_db = 0;          ///< smoothed band gain, −60..0 dB
    float applied_gain_db = 0;  ///< the gain `cut` was designed for
    float power_avg = 0;        ///< smoothed band power, for the noise tracker
    float power_min = FLT_MAX;  ///< tracked minimum of power_avg
    std::uint32_t min_age = 0;  ///< blocks since power_min was set
    float noise_power = 1e-6f;  ///< tracked noise power, about −60 dB at first

    /// Follows the band's level: instant attack, one-pole release with coefficient `release`.
    void detect(float mono, float release) noexcept {
        const float e = std::fabs(detector_state.process(detector, mono));
        envelope = envelope < e ? e : (1.0f - release) * e + release * envelope;
    }

    /// One block's step of the noise-floor tracker; returns the floor in dB.
    float track_noise() noexcept;

    /// Moves the gain towards `target_db` over `frames` frames as if smoothed per frame, and
    /// redesigns the cut filter when the gain moved by more than 0.01 dB.
    void move_gain(float target_db, float attack, float release, std::size_t frames, float sample_rate) noexcept;

    void clear() noexcept;
};

}  // namespace vantor::quincegate
