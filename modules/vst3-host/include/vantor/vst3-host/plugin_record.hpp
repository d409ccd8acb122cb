#pragma once
/// The JSON form of a discovered plug-in, as the page's plug-in lists read it.

#include "vantor/base/json.hpp"
#include "vantor/vst3-host/scanner.hpp"

namespace vantor::vst3_host {

/// One object with "name", "path", "vendor", "category", "sub_categories", "format" ("Vst3" or
/// "Vst2") and "has_dll", in that order.
[[nodiscard]] json::Value to_json(const VstPluginInfo& plugin);
[[nodiscard]] json::Value to_json(const std::vector<VstPluginInfo>& plugins);

}  // namespace vantor::vst3_host
