#pragma once
/// The Unicode rules that need the character database: white space, code points, lower case,
/// normalisation.

#include <cstddef>
#include <string>
#include <string_view>

namespace vantor::unicode {

/// Empty, or only characters with the White_Space property (U+3000 and U+00A0 included).
[[nodiscard]] bool is_blank(std::string_view utf8);
/// `utf8` without White_Space characters at either end.
[[nodiscard]] std::string_view trim(std::string_view utf8);
/// Code points in valid UTF-8 text.
[[nodiscard]] std::size_t code_points(std::string_view utf8) noexcept;
/// The default full lower-case mapping of the whole text (final sigma in context).
[[nodiscard]] std::string to_lower(std::string_view utf8);
/// The canonical composition (NFC) of valid UTF-8 text, so that "café" typed with a combining
/// accent and with a precomposed one are the same text. Text that is not valid UTF-8 comes back
/// as it was.
[[nodiscard]] std::string to_nfc(std::string_view utf8);

}  // namespace vantor::unicode
