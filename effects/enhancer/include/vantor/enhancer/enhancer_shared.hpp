#pragma once
/// The enhancer's shared record, every field one relaxed 32-bit value or one byte.

#include <array>
#include <cstdint>

#include "vantor/base/dsp/parameter.hpp"

namespace vantor::enhancer {

/// The enhancer's settings, by the names its commands and preset files use.
namespace parameters {
inline constexpr dsp::FloatParameter dry{"dry", 100, 0, 100, "%"};
inline constexpr dsp::FloatParameter wet{"wet", 50, 0, 100, "%"};
inline constexpr dsp::FloatParameter compression{"compression", 40, 0, 100, "%"};
inline constexpr dsp::FloatParameter output_gain_db{"output_gain_db", 0, -12, 12, "dB"};
inline constexpr std::array all{&dry, &wet, &compression, &output_gain_db};

inline constexpr dsp::Switch bypass{"bypass", false};
inline constexpr std::array switches{&bypass};

/// `EnhancerModel`; any index but 0 is kept as 1.
inline constexpr dsp::IndexChoice<2> model{"model", 0, {0, 1}, 1};
}  // namespace parameters

enum class EnhancerModel : std::uint32_t {
    atmosphere = 0,  ///< one high shelf over the whole voice
    presence = 1,    ///< tighter lows, lifted presence, air
};

/// A copy of every field: the reply of the enhancer's state command.
struct EnhancerState {
    bool bypass = parameters::bypass.initial;
    std::uint32_t model = parameters::model.initial;
    float dry = parameters::dry.initial, wet = parameters::wet.initial, compression = parameters::compression.initial,
          output_gain_db = parameters::output_gain_db.initial;
    float input_peak = 0, output_peak = 0, leveler_db = 0;

    friend bool operator==(const EnhancerState&, const EnhancerState&) = default;
};

struct EnhancerShared {
    dsp::SharedFlag bypass{parameters::bypass.initial};
    dsp::SharedIndex model{parameters::model.initial};
    dsp::SharedFloat dry{parameters::dry.initial};  ///< percent
    dsp::SharedFloat wet{parameters::wet.initial};  ///< percent
    dsp::SharedFloat compression{
        parameters::compression.initial};  ///< percent: depth of the leveller and drive of the saturation
    dsp::SharedFloat output_gain_db{parameters::output_gain_db.initial};
    dsp::SharedFloat input_peak{0};   ///< meter, linear
    dsp::SharedFloat output_peak{0};  ///< meter, linear
    dsp::SharedFloat leveler_db{0};   ///< meter: the leveller's gain at the last frame

    void set_model(std::uint32_t value) noexcept { model.store(parameters::model.clamp(value)); }
    void set_dry(float percent) noexcept { dsp::store_clamped(dry, percent, parameters::dry); }
    void set_wet(float percent) noexcept { dsp::store_clamped(wet, percent, parameters::wet); }
    void set_compression(float percent) noexcept { dsp::store_clamped(compression, percent, parameters::compression); }
    void set_output_gain_db(float db) noexcept { dsp::store_clamped(output_gain_db, db, parameters::output_gain_db); }

    [[nodiscard]] EnhancerState snapshot() const noexcept {
        return {bypass.load(),         model.load(),      dry.load(),         wet.load(),       compression.load(),
                output_gain_db.load(), input_peak.load(), output_peak.load(), leveler_db.load()};
    }
};

}  // namespace vantor::enhancer
