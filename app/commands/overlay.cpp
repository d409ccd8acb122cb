// The overlay commands: start, stop and status of the overlay server, the page address, the
// template, the preferred port and the theme. The core keeps these for the run only; the page's
// settings store sends them again after every start.

#include "commands/handlers.hpp"
#include "vantor/setlist-overlay-server/templates.hpp"

namespace vantor::commands {
namespace {

// The lambda returns by value, so the name is copied under the mutex and stays usable after it is
// released. The fallback applies when `with` yields no value; a stored name is returned as it is.
std::string current_template(app::AppOverlayState& overlay) {
    return overlay.selected_template.with([](std::string& name) { return name; }).value_or("simple-white-a");
}

json::Value optional_text(const std::optional<std::string>& text) {
    return text ? json::Value(*text) : json::Value(nullptr);
}

// The name is read once and used for both `template` and `url`, so a concurrent
// `overlay_set_template` cannot make the two disagree within one answer. `port` and `url` are null
// when there is none.
json::Value status(app::AppOverlayState& overlay) {
    const std::string name = current_template(overlay);
    const auto port = overlay.server->port();
    return json::object({
        {"running", overlay.server->is_running()},
        {"port", port ? json::Value(unsigned{*port}) : json::Value(nullptr)},
        {"template", name},
        {"url", optional_text(setlist_overlay_server::build_overlay_url(*overlay.server, name))},
    });
}

// The cast keeps the low 16 bits, so the value must already lie within 0 to 65535; 65536 would
// become 0. An absent argument stays distinct from port 0.
std::optional<std::uint16_t> port_argument(const Arguments& args, std::string_view key) {
    const auto port = args.optional_unsigned_integer(key);
    if (!port) return std::nullopt;
    return static_cast<std::uint16_t>(*port);
}

Result<json::Value> overlay_server_start(Context& context, const Arguments& args) {
    auto& overlay = context.states.overlay();
    auto asked = port_argument(args, "preferredPort");
    // The port asked for comes from the argument, else from the stored preference, else it is left
    // empty and `launch` gets no wish.
    if (!asked) asked = overlay.preferred_port.with([](auto& port) { return port; }).value_or(std::nullopt);
    // `launch` answers the port it bound, and that port is stored as the new preference. After a
    // start on 5000 and a stop, a start without `preferredPort` asks for 5000 again. A failed
    // launch returns before the preference is changed.
    const auto bound = overlay.server->launch(asked);
    // The page translates this failure by its text up to the colon (frontend/src/shared/i18n/backendError.ts).
    if (!bound) return fail("オーバーレイサーバー起動失敗: {}", bound.error().message);
    (void)overlay.preferred_port.with([&](auto& port) { port = *bound; });
    // Under the set-list lock, so that no change of the list can come between.
    (void)context.states.setlist().with([&](app::AppSetlistState& setlists) {
        // Without a list there is nothing to publish, and the start still succeeds.
        // `publish_active_setlist` takes none of the overlay's mutexes, so calling it under the
        // set-list lock adds no lock order to respect.
        if (setlists.list) publish_active_setlist(*setlists.list, overlay);
    });
    return status(overlay);
}

Result<json::Value> overlay_server_stop(Context& context, const Arguments&) {
    // Only the server is stopped; the stored port and template stay for the next start.
    context.states.overlay().server->shutdown();
    return nullptr;
}

Result<json::Value> overlay_server_status(Context& context, const Arguments&) {
    return status(context.states.overlay());
}

Result<json::Value> overlay_get_url(Context& context, const Arguments& args) {
    auto& overlay = context.states.overlay();
    // A template given here only shapes this address and leaves the selected one unchanged.
    const std::string name = args.optional_text("template").value_or(current_template(overlay));
    return optional_text(setlist_overlay_server::build_overlay_url(*overlay.server, name));
}

Result<json::Value> overlay_list_templates(Context&, const Arguments&) {
    json::Array names;
    for (auto& name : setlist_overlay_server::template_names()) names.emplace_back(std::move(name));
    return names;
}

Result<json::Value> overlay_get_template(Context& context, const Arguments&) {
    return current_template(context.states.overlay());
}

Result<json::Value> overlay_set_template(Context& context, const Arguments& args) {
    const std::string& name = args.text("template");
    // The name is checked before it is stored, so a refused one leaves the previous choice in
    // force.
    if (!setlist_overlay_server::is_template(name)) return fail("不明なテンプレート: {}", name);
    (void)context.states.overlay().selected_template.with([&](std::string& stored) { stored = name; });
    return nullptr;
}

Result<json::Value> overlay_get_theme(Context& context, const Arguments&) {
    return setlist_overlay_server::to_json(context.states.overlay().server->theme());
}

Result<json::Value> overlay_set_theme(Context& context, const Arguments& args) {
    auto theme = setlist_overlay_server::read_theme(*args.json("theme"));
    // A theme that cannot be read is answered as an invalid argument, and the server keeps its
    // current theme.
    if (!theme) return tl::unexpected(args.invalid("theme", theme.error().message));
    context.states.overlay().server->set_theme(*theme);
    return nullptr;
}

Result<json::Value> overlay_set_preferred_port(Context& context, const Arguments& args) {
    // Leaving out `port` clears the preference. The new value is read by the next
    // `overlay_server_start`; a running server is not rebound here.
    const auto port = port_argument(args, "port");
    (void)context.states.overlay().preferred_port.with([&](auto& stored) { stored = port; });
    return nullptr;
}

}  // namespace

void bind_overlay_commands(HandlerTable& table) {
    table.bind("overlay_server_start", overlay_server_start);
    table.bind("overlay_server_stop", overlay_server_stop);
    table.bind("overlay_server_status", overlay_server_status);
    table.bind("overlay_get_url", overlay_get_url);
    table.bind("overlay_list_templates", overlay_list_templates);
    table.bind("overlay_get_template", overlay_get_template);
    table.bind("overlay_set_template", overlay_set_template);
    table.bind("overlay_get_theme", overlay_get_theme);
    table.bind("overlay_set_theme", overlay_set_theme);
    table.bind("overlay_set_preferred_port", overlay_set_preferred_port);
}

}  // namespace vantor::commands
