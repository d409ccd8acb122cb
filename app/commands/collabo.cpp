// The remote-ensemble commands: finding bridge plug-ins among the scanned ones, loading one into
// the pipeline, its gains, mutes and sends, and starting the remote-ensemble program.

#include "commands/audio_records.hpp"
#include "commands/pipeline.hpp"
#include "commands/plugin_records.hpp"
#include "vantor/base/text.hpp"
#include "vantor/process/spawn.hpp"

// The page shows the failures below in the user's language by matching their Japanese text, whole
// or up to its colon (frontend/src/shared/i18n/backendError.ts): a change of wording needs the same change there.

namespace vantor::commands {
namespace {

using audio_engine::AudioPipeline;

/// The program's executable names on PATH, newest first.
constexpr std::string_view kProgramNames[] = {"syncroom2", "syncroom"};

// The path counts as well as the name, so a plug-in with an unrelated name still matches when its
// folder or file name contains either word. The test is deliberately broad: a plug-in named "audio
// bridge" is accepted whatever its maker.
bool names_a_bridge(const vst3_host::VstPluginInfo& plugin) {
    for (std::string_view text : {std::string_view(plugin.name), std::string_view(plugin.path)}) {
        if (text::contains_ascii_lowered(text, "syncroom") || text::contains_ascii_lowered(text, "bridge")) {
            return true;
        }
    }
    return false;
}

// Works on the scan result alone and never touches the pipeline. Erasing keeps the remaining
// plug-ins in scan order.
Result<json::Value> find_bridges(Context&, const Arguments&) {
    auto bridges = vst3_host::scan_plugins();
    std::erase_if(bridges, [](const vst3_host::VstPluginInfo& plugin) { return !names_a_bridge(plugin); });
    return records::plugins(bridges);
}

// The first name found on PATH decides the outcome. With only "syncroom" installed, the first pass
// continues and the second starts it. If "syncroom2" is found but does not start, its failure is
// returned at once and "syncroom" is not tried.
Result<json::Value> launch_program(Context&, const Arguments&) {
    for (std::string_view name : kProgramNames) {
        auto program = process::find_on_path(name);
        if (!program) continue;
        if (auto started = process::spawn_detached(*program, {}); !started) {
            return fail("SYNCROOM の起動に失敗しました: {}", started.error().message);
        }
        return json::Value(nullptr);
    }
    // Reached only when neither name was found, since a program that was found returns from inside
    // the loop.
    return fail_text("SYNCROOM 2 が見つかりませんでした");
}

// Answers with the state that the load returned, so the page needs no separate `get_state` call
// after a successful load.
Result<json::Value> load_bridge(Context& context, const Arguments& args) {
    return on_pipeline(context, [&](AudioPipeline& p) -> Result<json::Value> {
        auto state = p.load_collabo_bridge(args.text("path"));
        if (!state) return tl::unexpected(state.error());
        return records::collabo_state(*state);
    });
}

Result<json::Value> unload(Context& context, const Arguments&) {
    return on_pipeline(context, [](AudioPipeline& p) -> Result<json::Value> {
        p.unload_collabo_bridge();
        return json::Value();
    });
}

Result<json::Value> get_state(Context& context, const Arguments&) {
    return on_pipeline(
        context, [](AudioPipeline& p) -> Result<json::Value> { return records::collabo_state(p.collabo_state()); });
}

Result<json::Value> set_enabled(Context& context, const Arguments& args) {
    return on_pipeline(context, [&](AudioPipeline& p) -> Result<json::Value> {
        p.set_collabo_enabled(args.boolean("on"));
        return json::Value();
    });
}

// Absent `gain` and `mute` are passed on as empty optionals instead of defaults, so `set_member`
// can tell "not given" from a gain of 0 or a mute of false. `idx` is not checked against a member
// count here.
Result<json::Value> set_member(Context& context, const Arguments& args) {
    return on_pipeline(context, [&](AudioPipeline& p) -> Result<json::Value> {
        p.collabo().set_member(args.unsigned_integer("idx"), args.optional_f32("gain"), args.optional_boolean("mute"));
        return json::Value();
    });
}

// As with a member, each level is optional and an absent one stays distinguishable from 0.
Result<json::Value> set_send(Context& context, const Arguments& args) {
    return on_pipeline(context, [&](AudioPipeline& p) -> Result<json::Value> {
        p.collabo().set_send(args.optional_f32("vocal"), args.optional_f32("oke"));
        return json::Value();
    });
}

}  // namespace

// The names on the left are the interface to the page; the handlers can be renamed freely, the
// strings cannot without changing their callers.
void bind_collabo_commands(HandlerTable& table) {
    table.bind("collabo_find_bridges", find_bridges);
    table.bind("collabo_load_bridge", load_bridge);
    table.bind("collabo_unload", unload);
    table.bind("collabo_get_state", get_state);
    table.bind("collabo_set_enabled", set_enabled);
    table.bind("collabo_set_member", set_member);
    table.bind("collabo_set_send", set_send);
    table.bind("collabo_launch_syncroom", launch_program);
}

}  // namespace vantor::commands
