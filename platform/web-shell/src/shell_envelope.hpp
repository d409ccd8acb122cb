#pragma once
/// The text that answers one call of the page's bridge: {"ok": value} or {"err": "message"}.
/// The bridge script unpacks it into the promise's value or rejection.

#include <string>
#include <string_view>

#include "vantor/base/json.hpp"

namespace vantor::web_shell {

[[nodiscard]] std::string ok_envelope(const json::Value& value);
[[nodiscard]] std::string error_envelope(std::string_view message);

}  // namespace vantor::web_shell
