/*
 * Turns chain slot records into JSON objects, each with its position in the list and a flag for
 * each built-in effect known here.
 */
#include "vantor/vst3-host/slot_description.hpp"

#include <string_view>

namespace vantor::vst3_host {

json::Value describe_slot(const ChainSlotInfo& info, std::size_t index) {
    // The whole path must match: builtin:vcomp sets is_vcomp alone, and a slot without a path gets
    // false for each flag.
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
    // Without a path the key is absent rather than null.
    if (info.path) slot.emplace_back("path", *info.path);
    return json::Value(std::move(slot));
}

json::Value describe_slots(const std::vector<ChainSlotInfo>& infos) {
    json::Array list;
    for (std::size_t i = 0; i < infos.size(); ++i) list.push_back(describe_slot(infos[i], i));
    return json::Value(std::move(list));
}

}  // namespace vantor::vst3_host
