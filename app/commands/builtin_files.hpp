#pragma once
/// The file commands of the effects that keep files (the equaliser and the gate): the current-
/// state file and the named presets, written once over the effect's `Files` description. The
/// list, the delete and the look-up of a load take no lock: the preset file serialises its own
/// read, change and write.

#include <string>

#include "commands/builtin.hpp"
#include "vantor/app/data_folder.hpp"
#include "vantor/base/text.hpp"

namespace vantor::commands::builtin {

/// Writes the effect's current settings to its state file; `Files::absent_for_state` without it.
template <class Files>
Status save_state(const AudioPipeline& p) {
    auto shared = p.builtins().get<typename Files::Kind>();
    if (!shared) return fail_text(std::string(Files::absent_for_state));
    return Files::save_state(app::app_data_dir(), shared->to_preset_data());
}

template <class Files>
Result<json::Value> save_state_command(Context& context, const Arguments&) {
    return on_pipeline(context, [](AudioPipeline& p) -> Result<json::Value> {
        if (auto saved = save_state<Files>(p); !saved) return tl::unexpected(saved.error());
        return json::Value();
    });
}

template <class Files>
Result<json::Value> list_presets(Context&, const Arguments&) {
    json::Array list;
    for (const auto& preset : Files::list(app::app_data_dir())) list.push_back(to_json(preset));
    return json::Value(std::move(list));
}

/// Applies the preset, saves the state (a failure is of no concern to the load) and answers with
/// the preset's data as its file holds it; the panel reads the effect's state, within its limits,
/// afterwards.
template <class Files>
Result<json::Value> load_preset(Context& context, const Arguments& args) {
    const auto& name = args.text("name");
    auto preset = Files::find(app::app_data_dir(), name);
    if (!preset) return fail_text(Files::not_found(name));
    return on_pipeline(context, [&](AudioPipeline& p) -> Result<json::Value> {
        if (auto shared = p.builtins().get<typename Files::Kind>()) {
            shared->apply_preset_data(preset->data);
            (void)save_state<Files>(p);
        }
        return to_json(preset->data);
    });
}

/// Stores the current settings under the name exactly as given; a blank name is refused.
template <class Files>
Result<json::Value> save_preset(Context& context, const Arguments& args) {
    const auto& name = args.text("name");
    if (text::is_blank(name)) return fail_text("Preset name cannot be empty");
    return on_pipeline(context, [&](AudioPipeline& p) -> Result<json::Value> {
        auto shared = p.builtins().get<typename Files::Kind>();
        if (!shared) return fail_text(std::string(Files::absent_for_preset));
        if (auto saved = Files::save_preset(app::app_data_dir(), {name, shared->to_preset_data()}); !saved) {
            return tl::unexpected(saved.error());
        }
        return json::Value();
    });
}

/// True when presets of that name were removed (built-in presets never are).
template <class Files>
Result<json::Value> delete_preset(Context&, const Arguments& args) {
    auto removed = Files::delete_preset(app::app_data_dir(), args.text("name"));
    if (!removed) return tl::unexpected(removed.error());
    return json::Value(*removed);
}

/// Binds the five file commands "{prefix}_save_state", "{prefix}_list_presets", …
template <class Files>
void bind_files(HandlerTable& table, std::string_view prefix) {
    const auto name = [&](std::string_view command) { return std::string(prefix) + std::string(command); };
    table.bind(name("_save_state"), save_state_command<Files>);
    table.bind(name("_list_presets"), list_presets<Files>);
    table.bind(name("_load_preset"), load_preset<Files>);
    table.bind(name("_save_preset"), save_preset<Files>);
    table.bind(name("_delete_preset"), delete_preset<Files>);
}

}  // namespace vantor::commands::builtin
