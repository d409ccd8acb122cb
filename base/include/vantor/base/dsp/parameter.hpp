#pragma once
/// A setting's declaration: its name (the field that state replies and stored files give it, where
/// they carry it), the value it starts at, the range the core keeps it within, its unit and the
/// step a control moves it by. The setters clamp with it and the page's controls are written from
/// it, so that both sides hold one range.

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "vantor/base/dsp/relaxed.hpp"

namespace vantor::dsp {

template <class T>
struct Parameter {
    static_assert(std::is_arithmetic_v<T>);

    std::string_view id;
    T initial, min, max;
    /// "dB", "ms", "s", "Hz", "%", ":1", "×", "st" (semitones), or "" for a plain number or share.
    std::string_view unit;
    /// What a control snaps to; 0 for any value.
    T step = 0;

    /// The value within the range; a float NaN becomes `min`, as `clamp_setting` has it.
    [[nodiscard]] constexpr T clamp(T value) const noexcept {
        if constexpr (std::is_floating_point_v<T>) {
            return clamp_setting(value, min, max);
        } else {
            return value < min ? min : value > max ? max : value;
        }
    }
};

using FloatParameter = Parameter<float>;
using IndexParameter = Parameter<std::uint32_t>;

/// The clamping setter of one field, within its declared range.
template <class T>
void store_clamped(Relaxed<T>& field, T value, const Parameter<T>& declared) noexcept {
    field.store(declared.clamp(value));
}

}  // namespace vantor::dsp
