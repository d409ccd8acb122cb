#pragma once
/// The plug-in host's records as the commands answer them (JSON, snake_case fields).
///
///   VstPluginInfo  {name, path, vendor, category, sub_categories, format ("Vst3" or "Vst2"),
///                   has_dll}, in that order
///   ChainSlot      {index, format, name, bypassed, has_editor, the five "is_…" flags of the
///                   built-in kinds a panel opens for, path when the slot has one}. The kind is
///                   read from the path ("builtin:tessel_eq"); the reverb has no flag of its own.

#include <vector>

#include "vantor/base/json.hpp"
#include "vantor/vst3-host/effect_chain.hpp"
#include "vantor/vst3-host/scanner.hpp"

namespace vantor::commands::records {

[[nodiscard]] json::Value plugins(const std::vector<vst3_host::VstPluginInfo>& plugins);
/// Every slot of the list, in order.
[[nodiscard]] json::Value chain_slots(const std::vector<vst3_host::ChainSlotInfo>& infos);

}  // namespace vantor::commands::records
