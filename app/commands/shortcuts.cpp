// The key-binding store behind the settings dialog's shortcuts tab.

#include "commands/handlers.hpp"
#include "vantor/app/shortcut_store.hpp"

namespace vantor::commands {
namespace {

Result<json::Value> get_shortcut_bindings(Context&, const Arguments&) {
    // No failure is reported from here: whatever `load_shortcut_bindings` returns is converted and
    // sent as a success.
    return app::to_json(app::load_shortcut_bindings());
}

Result<json::Value> save_shortcut_bindings(Context&, const Arguments& args) {
    // The bindings are parsed as a whole before anything is written, so one refused set leaves the
    // stored bindings unchanged. Errors from parsing name the argument; errors from writing pass
    // through.
    auto bindings = app::bindings_from_json(*args.json("bindings"));
    if (!bindings) return tl::unexpected(args.invalid("bindings", bindings.error().message));
    if (auto written = app::write_shortcut_bindings(*bindings); !written) return tl::unexpected(written.error());
    return nullptr;
}

}  // namespace

void bind_shortcut_commands(HandlerTable& table) {
    table.bind("get_shortcut_bindings", get_shortcut_bindings);
    table.bind("save_shortcut_bindings", save_shortcut_bindings);
}

}  // namespace vantor::commands
