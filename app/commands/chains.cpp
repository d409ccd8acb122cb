// The chains as lists: slot descriptions and labels, moves, and the insert chain's bypass.

#include "commands/builtin.hpp"
#include "commands/plugin_records.hpp"

namespace vantor::commands {
namespace {

using audio_engine::AudioPipeline;
using Chain = const audio_engine::SharedChain& (AudioPipeline::*)() const noexcept;

/// The readings below go on through a poisoned lock: they only copy out.
template <Chain chain, class Read>
json::Value read_chain(Context& context, Read read) {
    // Two locks are nested here, the audio state's outside and the chain's inside. `move` and
    // `set_bypass` go in the same order, which must hold everywhere to avoid a deadlock. The
    // reading returns JSON by value, so nothing refers into the chain once the locks are released.
    return context.states.audio().with_even_if_poisoned(
        [&](AudioPipeline& p) { return (p.*chain)()->with_even_if_poisoned(read); });
}

/// `logged`: the insert chain's listing also logs each slot. (A flag rather than comparing `chain`,
/// which the sanitised builds do not take as a constant expression.)
template <Chain chain, bool logged = false>
Result<json::Value> info(Context& context, const Arguments&) {
    return read_chain<chain>(context, [](vst3_host::EffectChain& c) {
        auto infos = c.slot_infos();
        // Decided at compile time: the send chains' instantiations contain no logging at all. The
        // loop runs inside the reading, so both locks are still held while it logs.
        if constexpr (logged) {
            constexpr log::Target kLog = log::kCommands;
            for (const auto& slot : infos) {
                kLog.info("[ChainInfo] {} [{}] has_editor={} is_vcomp={} bypassed={}", slot.name, slot.format,
                          slot.has_editor, slot.path == "builtin:vcomp", slot.bypassed);
            }
        }
        return records::chain_slots(infos);
    });
}

// Answers labels alone, in the order the chain gives them; an empty chain gives an empty array.
template <Chain chain>
Result<json::Value> status(Context& context, const Arguments&) {
    return read_chain<chain>(context, [](vst3_host::EffectChain& c) {
        json::Array labels;
        for (auto& label : c.slot_labels()) labels.emplace_back(std::move(label));
        return json::Value(std::move(labels));
    });
}

// Uses `with` rather than the poison-tolerant access of the readings, because it changes the
// chain. The indexes are passed on unchecked, and an error in `moved` becomes the command's
// failure.
template <Chain chain>
Result<json::Value> move(Context& context, const Arguments& args) {
    return on_pipeline(context, [&](AudioPipeline& p) -> Result<json::Value> {
        auto moved = (p.*chain)()->with([&](vst3_host::EffectChain& c) {
            return c.move(args.unsigned_integer("fromIndex"), args.unsigned_integer("toIndex"));
        });
        if (!moved) return tl::unexpected(moved.error());
        return json::Value();
    });
}

Result<json::Value> get_bypass(Context& context, const Arguments&) {
    return read_chain<&AudioPipeline::insert_chain>(
        context, [](vst3_host::EffectChain& c) { return json::Value(c.is_bypassed()); });
}

Result<json::Value> set_bypass(Context& context, const Arguments& args) {
    return on_pipeline(context, [&](AudioPipeline& p) -> Result<json::Value> {
        // The callback returns nothing, so an error in `set` can only come from getting access to
        // the chain, not from the bypass itself.
        auto set = p.insert_chain()->with([&](vst3_host::EffectChain& c) { c.set_bypass(args.boolean("bypass")); });
        if (!set) return tl::unexpected(set.error());
        return json::Value();
    });
}

}  // namespace

// Each binding instantiates a template for one chain, so a change to `info`, `status` or `move`
// affects all three chains. A command name with plain "send" means the first send chain:
// "move_send_plugin" moves within `send1_chain`, "move_send2_plugin" within `send2_chain`.
void bind_chain_commands(HandlerTable& table) {
    table.bind("get_effect_chain_info", info<&AudioPipeline::insert_chain, true>);
    table.bind("get_send_chain_info", info<&AudioPipeline::send1_chain>);
    table.bind("get_send2_chain_info", info<&AudioPipeline::send2_chain>);
    table.bind("get_effect_chain_status", status<&AudioPipeline::insert_chain>);
    table.bind("get_send_chain_status", status<&AudioPipeline::send1_chain>);
    table.bind("get_send2_chain_status", status<&AudioPipeline::send2_chain>);
    table.bind("move_insert_plugin", move<&AudioPipeline::insert_chain>);
    table.bind("move_send_plugin", move<&AudioPipeline::send1_chain>);
    table.bind("move_send2_plugin", move<&AudioPipeline::send2_chain>);
    table.bind("get_effect_bypass", get_bypass);
    table.bind("set_effect_bypass", set_bypass);
}

}  // namespace vantor::commands
