#pragma once
/// The enhancer's shared record, every field one relaxed 32-bit value or one byte.

#include <cstdint>

#include "vantor/base/dsp/relaxed.hpp"

namespace vantor::enhancer {

enum class EnhancerModel : std::uint32_t {
    atmosphere = 0,  ///< one high shelf over the whole voice
    presence = 1,    ///< tighter lows, lifted presence, air
};

/// A copy of every field: the reply of the enhancer's state command.
struct EnhancerState {
    bool bypass = false;
    std::uint32_t model = 0;
    float dry = 100, wet = 50, compression = 40, output_gain_db = 0;
    float input_peak = 0, output_peak = 0, leveler_db = 0;

    friend bool operator==(const EnhancerState&, const EnhancerState&) = default;
};

struct EnhancerShared {
    dsp::SharedFlag bypass{false};
    dsp::SharedIndex model{0};
    dsp::SharedFloat dry{100};         ///< percent
    dsp::SharedFloat wet{50};          ///< percent
    dsp::SharedFloat compression{40};  ///< percent: depth of the leveller and drive of the saturation
    dsp::SharedFloat output_gain_db{0};
    dsp::SharedFloat input_peak{0};   ///< meter, linear
    dsp::SharedFloat output_peak{0};  ///< meter, linear
    dsp::SharedFloat leveler_db{0};   ///< meter: the leveller's gain at the last frame

    void set_model(std::uint32_t value) noexcept { model.store(value != 0 ? 1 : 0); }
    void set_dry(float percent) noexcept { dsp::store_clamped(dry, percent, 0, 100); }
    void set_wet(float percent) noexcept { dsp::store_clamped(wet, percent, 0, 100); }
    void set_compression(float percent) noexcept { dsp::store_clamped(compression, percent, 0, 100); }
    void set_output_gain_db(float db) noexcept { dsp::store_clamped(output_gain_db, db, -12, 12); }

    [[nodiscard]] EnhancerState snapshot() const noexcept {
        return {bypass.load(),         model.load(),      dry.load(),         wet.load(),       compression.load(),
                output_gain_db.load(), input_peak.load(), output_peak.load(), leveler_db.load()};
    }
};

}  // namespace vantor::enhancer
