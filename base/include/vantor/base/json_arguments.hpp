#pragma once
/// The value types of command arguments, converted from their parsed JSON values with the
/// reader's rules and messages ("invalid type: floating point `2.0`, expected u32"); the
/// dispatcher adds the key and the command. Arguments are parsed in the byte form, so a text
/// that is not valid UTF-8 is refused before it reaches them.

#include "vantor/base/json_read.hpp"

namespace vantor::json {

[[nodiscard]] inline Result<std::string> to_text(const Value& v) {
    return to<std::string>(v);
}
[[nodiscard]] inline Result<bool> to_bool(const Value& v) {
    return to<bool>(v);
}
/// Any number; an integer 1 reads as 1.0f. Finite values beyond the float range are refused.
[[nodiscard]] inline Result<float> to_f32(const Value& v) {
    return to<float>(v);
}
[[nodiscard]] inline Result<double> to_f64(const Value& v) {
    return to<double>(v);
}
[[nodiscard]] inline Result<std::uint16_t> to_u16(const Value& v) {
    return to<std::uint16_t>(v);
}
[[nodiscard]] inline Result<std::uint32_t> to_u32(const Value& v) {
    return to<std::uint32_t>(v);
}
[[nodiscard]] inline Result<std::int32_t> to_i32(const Value& v) {
    return to<std::int32_t>(v);
}
[[nodiscard]] inline Result<std::int8_t> to_i8(const Value& v) {
    return to<std::int8_t>(v);
}
/// A position in a list: an integer literal from 0 to 2^64 - 1 (2.0 and -1 are refused).
static_assert(std::is_same_v<std::size_t, std::uint64_t>, "positions are read as u64");
[[nodiscard]] inline Result<std::size_t> to_index(const Value& v) {
    return to<std::uint64_t>(v);
}
/// An array of T: `to_list<float>(v)`.
template <class T>
[[nodiscard]] Result<std::vector<T>> to_list(const Value& v) {
    return to<std::vector<T>>(v);
}
/// A key that is missing (`value` is nullptr) or null is absent; any other value must be a T.
template <class T>
[[nodiscard]] Result<std::optional<T>> to_optional(const Value* value) {
    if (value == nullptr) return std::optional<T>{};
    return to<std::optional<T>>(*value);
}

}  // namespace vantor::json
