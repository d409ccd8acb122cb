/*
 * Turns plug-in descriptions into JSON values, the list form calling the single form for each
 * entry in order, so an empty list gives an empty array.
 */
#include "vantor/vst3-host/plugin_record.hpp"

namespace vantor::vst3_host {

// The format is written as a word, with "Vst2" for whatever is not Vst3.
json::Value to_json(const VstPluginInfo& plugin) {
    return json::object({{"name", plugin.name},
                         {"path", plugin.path},
                         {"vendor", plugin.vendor},
                         {"category", plugin.category},
                         {"sub_categories", plugin.sub_categories},
                         {"format", plugin.format == PluginFormat::Vst3 ? "Vst3" : "Vst2"},
                         {"has_dll", plugin.has_dll}});
}

json::Value to_json(const std::vector<VstPluginInfo>& plugins) {
    json::Array list;
    list.reserve(plugins.size());
    for (const auto& plugin : plugins) list.push_back(to_json(plugin));
    return json::Value(std::move(list));
}

}  // namespace vantor::vst3_host
