#pragma once
/// The JSON reader hands objects back with their members sorted by name; a store that is read
/// and written again must keep the order its file had, so that a save changes only what changed.

#include <string_view>

#include "vantor/base/json.hpp"

namespace vantor::web_shell {

/// Puts the members of every object in `value` into the order in which `text`, the document
/// that `value` was parsed from, writes them. A repeated name takes the place of its last use.
void restore_member_order(json::Value& value, std::string_view text);

}  // namespace vantor::web_shell
