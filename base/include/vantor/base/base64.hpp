#pragma once
/// Standard Base64, as the web page and the service write it.

#include <string>
#include <string_view>

#include "vantor/base/result.hpp"

namespace vantor::text {

/// Standard Base64 with padding.
[[nodiscard]] std::string base64(std::string_view bytes);

/// The forgiving decoding of the web platform: whitespace ignored, padding optional, one
/// character over a whole group refused. Fails with "not Base64: ...".
[[nodiscard]] Result<std::string> unbase64(std::string_view text);

}  // namespace vantor::text
