#pragma once
/// Small text helpers that know nothing of the locale.

#include <string_view>

namespace vantor::text {

/// True when `bytes` is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
[[nodiscard]] bool is_valid_utf8(std::string_view bytes) noexcept;

/// True when well-formed UTF-8 `bytes` hold nothing but Unicode white space (the ideographic
/// space U+3000 included), or nothing at all.
[[nodiscard]] bool is_blank(std::string_view bytes) noexcept;

/// True when `text` contains `lower_needle` with ASCII letters of `text` taken in lower case.
/// Other bytes compare as they are, so a needle outside ASCII must be written as it appears.
[[nodiscard]] bool contains_ascii_lowered(std::string_view text, std::string_view lower_needle) noexcept;

}  // namespace vantor::text
