#pragma once
/// A slot as the page sees it: {"index", "format", "name", "bypassed", "has_editor", the five
/// "is_…" flags of the built-in kinds a panel opens for, "path" when the slot has one}. The kind
/// is read from the path ("builtin:tessel_eq"); the reverb has no flag of its own.

#include <cstddef>
#include <vector>

#include "vantor/base/json.hpp"
#include "vantor/vst3-host/effect_chain.hpp"

namespace vantor::vst3_host {

[[nodiscard]] json::Value describe_slot(const ChainSlotInfo& info, std::size_t index);
/// Every slot of the list, in order.
[[nodiscard]] json::Value describe_slots(const std::vector<ChainSlotInfo>& infos);

}  // namespace vantor::vst3_host
