// The remote-ensemble commands that need no bridge loaded: finding bridge plug-ins among the
// scanned ones, and starting the remote-ensemble program.

#include <algorithm>
#include <cctype>

#include "commands/handlers.hpp"
#include "vantor/process/spawn.hpp"
#include "vantor/vst3-host/plugin_record.hpp"

namespace vantor::commands {
namespace {

/// The program's executable names on PATH, newest first.
constexpr std::string_view kProgramNames[] = {"syncroom2", "syncroom"};

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return text;
}

bool names_a_bridge(const plugins::VstPluginInfo& plugin) {
    for (const std::string& text : {lower(plugin.name), lower(plugin.path)}) {
        if (text.find("syncroom") != std::string::npos || text.find("bridge") != std::string::npos) return true;
    }
    return false;
}

Result<json::Value> find_bridges(Context&, const Arguments&) {
    auto bridges = plugins::scan_plugins();
    std::erase_if(bridges, [](const plugins::VstPluginInfo& plugin) { return !names_a_bridge(plugin); });
    return plugins::to_json(bridges);
}

Result<json::Value> launch_program(Context&, const Arguments&) {
    for (std::string_view name : kProgramNames) {
        auto program = process::find_on_path(name);
        if (!program) continue;
        if (auto started = process::spawn_detached(*program, {}); !started) {
            return fail("SYNCROOM の起動に失敗しました: {}", started.error().message);
        }
        return json::Value(nullptr);
    }
    return fail_text("SYNCROOM 2 が見つかりませんでした");
}

}  // namespace

void bind_collabo_commands(HandlerTable& table) {
    table.bind("collabo_find_bridges", find_bridges);
    table.bind("collabo_launch_syncroom", launch_program);
}

}  // namespace vantor::commands
