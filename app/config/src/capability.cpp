#include "vantor/app-config/app_context.hpp"

namespace vantor::app_config {

// The windows are exact labels. "yt-player" and "yt-login" show outside pages, which never get
// the bridge, so in practice the grants are used from "main". Every operation the page calls is
// listed; all others, though the shell may know them, are refused.
web_shell::Capability make_capability() {
    return web_shell::Capability{
        .windows = {"main", "yt-login", "yt-player"},
        .operations =
            {
                "app.version",
                "app.settings",
                "event.listen",
                "event.unlisten",
                "window.destroy",
                "window.close",
                "window.list",
                "window.title",
                "window.outer_position",
                "window.outer_size",
                "window.scale_factor",
                "window.current_monitor",
                "window.start_dragging",
                "window.toggle_maximize",
                "webview.create",
                "dialog.open",
                "dialog.save",
                "http.fetch",
                "http.cancel",
                "store.load",
                "store.get",
                "store.set",
                "store.save",
                "updater.check",
                "updater.download_and_install",
                "process.restart",
            },
    };
}

}  // namespace vantor::app_config
