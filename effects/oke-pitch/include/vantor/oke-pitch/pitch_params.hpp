#pragma once
/// The karaoke bus's transposition, written by commands and read by the output block once per
/// block, both without a lock.

#include <cstdint>

#include "vantor/base/dsp/relaxed.hpp"

namespace vantor::oke_pitch {

enum class PitchMethod : std::uint32_t { two_tap = 0, wsola = 1 };

struct PitchParams {
    dsp::SharedFloat semitones{0.0f};  ///< −24 … 24
    dsp::SharedIndex method{static_cast<std::uint32_t>(PitchMethod::wsola)};

    void set_semitones(float value) noexcept { dsp::store_clamped(semitones, value, -24.0f, 24.0f); }
    /// 0 selects two_tap, any other value wsola.
    void set_method(std::uint32_t value) noexcept { method.store(value == 0 ? 0u : 1u); }
    [[nodiscard]] PitchMethod current_method() const noexcept {
        return method.load() == 0 ? PitchMethod::two_tap : PitchMethod::wsola;
    }
};

}  // namespace vantor::oke_pitch
