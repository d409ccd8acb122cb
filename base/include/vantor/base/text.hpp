#pragma once
/// Small text helpers that know nothing of the locale.

#include <string_view>

namespace vantor::text {

/// True when `bytes` is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
[[nodiscard]] bool is_valid_utf8(std::string_view bytes) noexcept;

/// True when well-formed UTF-8 `bytes` hold nothing but Unicode white space (the ideographic
/// space U+3000 included), or nothing at all.
[[nodiscard]] bool is_blank(std::string_view bytes) noexcept;

}  // namespace vantor::text
