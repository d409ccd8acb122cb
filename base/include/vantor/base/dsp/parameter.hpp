#pragma once
/// A setting's declaration: its name (the field that state replies and stored files give it, where
/// they carry it), the value it starts at, the range the core keeps it within, its unit and the
/// step a control moves it by. The setters clamp with it and the page's controls are written from
/// it, so that both sides hold one range. On/off settings and settings that take one of a few
/// values are declared beside them, as `Switch` and `Choice`.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

#include "vantor/base/dsp/relaxed.hpp"
#include "vantor/base/result.hpp"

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

/// An on/off setting: its name and the value it starts at.
struct Switch {
    std::string_view id;
    bool initial;
};

/// A setting that holds one of a few values, either numbers or names; a named one is kept as its
/// position among `values`. A command refuses any other value; a record given one (a stored file
/// may hold it) keeps `fallback` instead, as a ranged setting keeps its nearest end.
template <class T, std::size_t N>
struct Choice {
    static_assert(std::is_same_v<T, std::uint32_t> || std::is_same_v<T, std::string_view>);

    std::string_view id;
    T initial;
    std::array<T, N> values;
    T fallback;

    [[nodiscard]] constexpr bool allows(T value) const noexcept {
        return std::find(values.begin(), values.end(), value) != values.end();
    }
    [[nodiscard]] constexpr T clamp(T value) const noexcept { return allows(value) ? value : fallback; }
    /// Where `value` stands among the values; nullopt for any other.
    [[nodiscard]] constexpr std::optional<std::uint32_t> position(T value) const noexcept {
        const auto found = std::find(values.begin(), values.end(), value);
        if (found == values.end()) return std::nullopt;
        return static_cast<std::uint32_t>(found - values.begin());
    }
    /// The value at `index`; `fallback` past the end.
    [[nodiscard]] constexpr T at(std::uint32_t index) const noexcept { return index < N ? values[index] : fallback; }
    /// A command's answer to `value`: nothing when it is one of the values, else a message that
    /// names the value and what it may be.
    template <class Given>
    [[nodiscard]] Status check(const Given& value) const {
        if constexpr (std::is_same_v<T, std::string_view>) {
            if (allows(value)) return ok();
            return fail("\"{}\" is not one of \"{}\"", value, fmt::join(values, "\", \""));
        } else {
            if (value <= std::numeric_limits<T>::max() && allows(static_cast<T>(value))) return ok();
            return fail("{} is not one of {}", value, fmt::join(values, ", "));
        }
    }
};

template <std::size_t N>
using NamedChoice = Choice<std::string_view, N>;
template <std::size_t N>
using IndexChoice = Choice<std::uint32_t, N>;

/// The clamping setter of one field, within its declared range.
template <class T>
void store_clamped(Relaxed<T>& field, T value, const Parameter<T>& declared) noexcept {
    field.store(declared.clamp(value));
}

}  // namespace vantor::dsp
