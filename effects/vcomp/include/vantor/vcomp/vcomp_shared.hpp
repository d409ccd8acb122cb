#pragma once
/// The compressor's shared record: parameters written by commands, meters written by the audio
/// thread once per block, every field one relaxed 32-bit value or one byte.

#include "vantor/base/dsp/relaxed.hpp"

namespace vantor::vcomp {

/// A copy of every field at one moment: the reply of the compressor's state command.
struct VCompState {
    float threshold_db = -20, ratio = 4, attack_ms = 5, release_ms = 100, output_gain_db = 0;
    bool bypass = false, release_manual = false, char_punchy = false, char_warm = false;
    float input_peak = 0, gr_db = 0, output_peak = 0;
    bool limiter_active = false;

    friend bool operator==(const VCompState&, const VCompState&) = default;
};

struct VCompShared {
    dsp::SharedFloat threshold_db{-20};  ///< dB, the centre of the 12 dB knee
    dsp::SharedFloat ratio{4};
    dsp::SharedFloat attack_ms{5};
    dsp::SharedFloat release_ms{100};
    dsp::SharedFloat output_gain_db{0};  ///< make-up in dB, before the limiter

    dsp::SharedFloat input_peak{0};   ///< meter: largest |input| of the last block, linear
    dsp::SharedFloat gr_db{0};        ///< meter: mean gain reduction of the last block, positive dB
    dsp::SharedFloat output_peak{0};  ///< meter: largest |output| of the last block, linear

    dsp::SharedFlag bypass{false};
    dsp::SharedFlag release_manual{false};  ///< false: release follows the amount of reduction
    dsp::SharedFlag char_punchy{false};
    dsp::SharedFlag char_warm{false};       ///< even-harmonic colouring while compressing
    dsp::SharedFlag limiter_active{false};  ///< meter: the limiter acted in the last block

    void set_threshold_db(float db) noexcept { dsp::store_clamped(threshold_db, db, -60, 0); }
    void set_ratio(float r) noexcept { dsp::store_clamped(ratio, r, 1, 20); }
    void set_attack_ms(float ms) noexcept { dsp::store_clamped(attack_ms, ms, 0.1f, 100); }
    void set_release_ms(float ms) noexcept { dsp::store_clamped(release_ms, ms, 10, 2000); }
    void set_output_gain_db(float db) noexcept { dsp::store_clamped(output_gain_db, db, 0, 50); }

    [[nodiscard]] VCompState snapshot() const noexcept;
};

}  // namespace vantor::vcomp
