// Opening an address with the system's handler: xdg-open, found on PATH, with the address as its
// one argument. No shell is involved, so nothing in the address is interpreted.

#include "shell_impl.hpp"

namespace vantor::web_shell {

Status Shell::open_external(std::string_view url) {
    // A leading "-" would be read as an option of xdg-open.
    if (url.empty() || url.front() == '-') return fail("Not an address: {}", url);
    const std::string address(url);
    std::array<gchar*, 3> argv{const_cast<gchar*>("xdg-open"), const_cast<gchar*>(address.c_str()), nullptr};
    GPid pid = 0;
    GError* error = nullptr;
    const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD |
                                                G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL);
    if (g_spawn_async(nullptr, argv.data(), nullptr, flags, nullptr, nullptr, &pid, &error) == FALSE) {
        std::string message = error != nullptr ? error->message : "unknown error";
        g_clear_error(&error);
        return fail("xdg-open could not be started: {}", message);
    }
    g_child_watch_add(
        pid,
        [](GPid child, gint status, gpointer) {
            if (!g_spawn_check_wait_status(status, nullptr)) kLog.warn("[open] xdg-open ended with status {}", status);
            g_spawn_close_pid(child);
        },
        nullptr);
    return ok();
}

}  // namespace vantor::web_shell
