// Plug-in commands: scan, and adding, removing and bypassing plug-ins in the three chains.
// The probe runs before the audio state is locked, so meters keep flowing while a plug-in is
// vetted; loading and set-up then run under the audio state's lock and the chain's.

#include "commands/handlers.hpp"
#include "vantor/audio-engine/pipeline/audio_pipeline.hpp"
#include "vantor/process/environment.hpp"
#include "vantor/vst3-host/add_policy.hpp"

namespace vantor::commands {
namespace {

using audio::AudioPipeline;
using plugins::ChainTarget;

const audio::SharedChain& chain_of(const AudioPipeline& p, ChainTarget target) {
    switch (target) {
        case ChainTarget::Send1:
            return p.send1_chain();
        case ChainTarget::Send2:
            return p.send2_chain();
        case ChainTarget::Insert:
            break;
    }
    return p.insert_chain();
}

json::Value plugin_record(const plugins::VstPluginInfo& plugin) {
    return json::object({{"name", plugin.name},
                         {"path", plugin.path},
                         {"vendor", plugin.vendor},
                         {"category", plugin.category},
                         {"sub_categories", plugin.sub_categories},
                         {"format", plugin.format == plugins::PluginFormat::Vst3 ? "Vst3" : "Vst2"},
                         {"has_dll", plugin.has_dll}});
}

Result<json::Value> scan(Context&, const Arguments&) {
    json::Array list;
    for (const auto& plugin : plugins::scan_plugins()) list.push_back(plugin_record(plugin));
    return json::Value(std::move(list));
}

template <ChainTarget target>
Result<json::Value> add(Context& context, const Arguments& args) {
    auto format = plugins::parse_plugin_format(args.optional_text("format"));
    if (!format) return tl::unexpected(format.error());
    plugins::PluginRequest request{args.text("path"), *format, args.optional_boolean("fromRestore").value_or(false),
                                   target};
    std::error_code error;
    if (auto absolute = std::filesystem::absolute(request.path, error); !error) request.path = absolute;
    auto executable = process::executable_path();
    if (!executable) return fail_text("Plugin probe: the program's own path is unknown");
    if (auto vetted = plugins::vet_plugin(*executable, request); !vetted) return tl::unexpected(vetted.error());
    return context.states.audio().with([&](AudioPipeline& p) -> Result<json::Value> {
        return chain_of(p, target)->with([&](plugins::EffectChain& chain) -> Result<json::Value> {
            // A send holds one plug-in: the new one replaces what is there.
            while (target != ChainTarget::Insert && !chain.empty()) {
                if (auto removed = chain.remove(0); !removed) break;
            }
            auto processor = plugins::load_plugin(request, chain.sample_rate(), chain.max_block_frames());
            if (!processor) return tl::unexpected(processor.error());
            auto index = chain.add(std::move(*processor), request.path.string());
            if (!index) return tl::unexpected(index.error());
            return json::Value(*index);
        });
    });
}

template <ChainTarget target>
Result<json::Value> remove(Context& context, const Arguments& args) {
    return context.states.audio().with([&](AudioPipeline& p) -> Result<json::Value> {
        return chain_of(p, target)->with([&](plugins::EffectChain& chain) -> Result<json::Value> {
            if (auto removed = chain.remove(args.unsigned_integer("index")); !removed) {
                return tl::unexpected(removed.error());
            }
            return json::Value(nullptr);
        });
    });
}

template <ChainTarget target>
Result<json::Value> bypass(Context& context, const Arguments& args) {
    return context.states.audio().with([&](AudioPipeline& p) -> Result<json::Value> {
        return chain_of(p, target)->with([&](plugins::EffectChain& chain) -> Result<json::Value> {
            auto set = chain.set_slot_bypass(args.unsigned_integer("index"), args.boolean("bypass"));
            if (!set) return tl::unexpected(set.error());
            return json::Value(nullptr);
        });
    });
}

}  // namespace

void bind_plugin_commands(HandlerTable& table) {
    table.bind("scan_vst3_plugins", scan);
    table.bind("add_vst3_plugin", add<ChainTarget::Insert>);
    table.bind("add_send_plugin", add<ChainTarget::Send1>);
    table.bind("add_send2_plugin", add<ChainTarget::Send2>);
    table.bind("remove_vst3_plugin", remove<ChainTarget::Insert>);
    table.bind("remove_send_plugin", remove<ChainTarget::Send1>);
    table.bind("remove_send2_plugin", remove<ChainTarget::Send2>);
    table.bind("set_plugin_bypass", bypass<ChainTarget::Insert>);
    table.bind("set_send_plugin_bypass", bypass<ChainTarget::Send1>);
}

}  // namespace vantor::commands
