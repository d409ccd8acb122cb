#pragma once
/// The compressor's shared record: parameters written by commands, meters written by the audio
/// thread once per block, every field one relaxed 32-bit value or one byte.

#include <array>

#include "vantor/base/dsp/parameter.hpp"

namespace vantor::vcomp {

/// The compressor's settings, by the names its commands and preset files use.
namespace parameters {
inline constexpr dsp::FloatParameter threshold_db{"threshold_db", -20, -60, 0, "dB", 0.5f};
inline constexpr dsp::FloatParameter ratio{"ratio", 4, 1, 20, ":1", 0.1f};
inline constexpr dsp::FloatParameter attack_ms{"attack_ms", 5, 0.1f, 100, "ms", 0.1f};
inline constexpr dsp::FloatParameter release_ms{"release_ms", 100, 10, 2000, "ms", 1};
inline constexpr dsp::FloatParameter output_gain_db{"output_gain_db", 0, 0, 50, "dB", 0.5f};
inline constexpr std::array all{&threshold_db, &ratio, &attack_ms, &release_ms, &output_gain_db};

inline constexpr dsp::Switch bypass{"bypass", false};
/// Off: the release follows the amount of reduction.
inline constexpr dsp::Switch release_manual{"release_manual", false};
inline constexpr dsp::Switch char_punchy{"char_punchy", false};
/// Even-harmonic colouring while compressing.
inline constexpr dsp::Switch char_warm{"char_warm", false};
inline constexpr std::array switches{&bypass, &release_manual, &char_punchy, &char_warm};
}  // namespace parameters

/// A copy of every field at one moment: the reply of the compressor's state command.
struct VCompState {
    float threshold_db = parameters::threshold_db.initial, ratio = parameters::ratio.initial,
          attack_ms = parameters::attack_ms.initial, release_ms = parameters::release_ms.initial,
          output_gain_db = parameters::output_gain_db.initial;
    bool bypass = parameters::bypass.initial, release_manual = parameters::release_manual.initial,
         char_punchy = parameters::char_punchy.initial, char_warm = parameters::char_warm.initial;
    float input_peak = 0, gr_db = 0, output_peak = 0;
    bool limiter_active = false;

    friend bool operator==(const VCompState&, const VCompState&) = default;
};

struct VCompShared {
    dsp::SharedFloat threshold_db{parameters::threshold_db.initial};  ///< dB, the centre of the 12 dB knee
    dsp::SharedFloat ratio{parameters::ratio.initial};
    dsp::SharedFloat attack_ms{parameters::attack_ms.initial};
    dsp::SharedFloat release_ms{parameters::release_ms.initial};
    dsp::SharedFloat output_gain_db{parameters::output_gain_db.initial};  ///< make-up in dB, before the limiter

    dsp::SharedFloat input_peak{0};   ///< meter: largest |input| of the last block, linear
    dsp::SharedFloat gr_db{0};        ///< meter: mean gain reduction of the last block, positive dB
    dsp::SharedFloat output_peak{0};  ///< meter: largest |output| of the last block, linear

    dsp::SharedFlag bypass{parameters::bypass.initial};
    dsp::SharedFlag release_manual{parameters::release_manual.initial};
    dsp::SharedFlag char_punchy{parameters::char_punchy.initial};
    dsp::SharedFlag char_warm{parameters::char_warm.initial};
    dsp::SharedFlag limiter_active{false};  ///< meter: the limiter acted in the last block

    void set_threshold_db(float db) noexcept { dsp::store_clamped(threshold_db, db, parameters::threshold_db); }
    void set_ratio(float r) noexcept { dsp::store_clamped(ratio, r, parameters::ratio); }
    void set_attack_ms(float ms) noexcept { dsp::store_clamped(attack_ms, ms, parameters::attack_ms); }
    void set_release_ms(float ms) noexcept { dsp::store_clamped(release_ms, ms, parameters::release_ms); }
    void set_output_gain_db(float db) noexcept { dsp::store_clamped(output_gain_db, db, parameters::output_gain_db); }

    [[nodiscard]] VCompState snapshot() const noexcept;
};

}  // namespace vantor::vcomp
