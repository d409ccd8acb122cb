/*
 * Turns the plug-in host's descriptions of plug-ins and chain slots into JSON with snake_case
 * fields. Each list function walks its vector in order and hands every element to a helper that
 * builds one object, so empty input gives an empty array.
 */
#include "commands/plugin_records.hpp"

#include <string_view>

namespace vantor::commands::records {
namespace {

using vst3_host::ChainSlotInfo;
using vst3_host::VstPluginInfo;

json::Value plugin(const VstPluginInfo& plugin) {
    // The format has two spellings: anything other than `Vst3` is written as "Vst2", so a further
    // format would need its own case.
    return json::object({{"name", plugin.name},
                         {"path", plugin.path},
                         {"vendor", plugin.vendor},
                         {"category", plugin.category},
                         {"sub_categories", plugin.sub_categories},
                         {"format", plugin.format == vst3_host::PluginFormat::Vst3 ? "Vst3" : "Vst2"},
                         {"has_dll", plugin.has_dll}});
}

json::Value chain_slot(const ChainSlotInfo& info, std::size_t index) {
    // Built-in effects are recognised by exact path: "builtin:vcomp" sets `is_vcomp` alone. A slot
    // without a path answers false for every effect.
    const auto is = [&](std::string_view id) { return info.path && *info.path == "builtin:" + std::string(id); };
    json::Object slot{
        {"index", index},
        {"format", info.format},
        {"name", info.name},
        {"bypassed", info.bypassed},
        {"has_editor", info.has_editor},
        {"is_vcomp", is("vcomp")},
        {"is_tessel_eq", is("tessel_eq")},
        {"is_quince_gate", is("quince_gate")},
        {"is_pitch_tune", is("pitch_tune")},
        {"is_enhancer", is("enhancer")},
    };
    // `path` and `held` are left out when they do not apply, so a reader must treat a missing
    // `held` as false.
    if (info.path) slot.emplace_back("path", *info.path);
    if (info.held) slot.emplace_back("held", true);
    return json::Value(std::move(slot));
}

}  // namespace

json::Value plugins(const std::vector<VstPluginInfo>& plugins) {
    json::Array list;
    list.reserve(plugins.size());
    for (const auto& found : plugins) list.push_back(plugin(found));
    return json::Value(std::move(list));
}

json::Value chain_slots(const std::vector<ChainSlotInfo>& infos) {
    json::Array list;
    // The index is the slot's position in `infos`, counted from 0.
    for (std::size_t i = 0; i < infos.size(); ++i) list.push_back(chain_slot(infos[i], i));
    return json::Value(std::move(list));
}

}  // namespace vantor::commands::records
