// The main loop is GLib's default context: the window shell's GTK loop runs it on the main
// thread, so editor callbacks land there with the page's events.

#include "vantor/plugin-window/main_loop.hpp"

#include <glib-unix.h>
#include <glib.h>

namespace vantor::plugin_window {
namespace {

using Callback = std::function<void()>;

gboolean call_repeatedly(gpointer data) {
    (*static_cast<Callback*>(data))();
    return G_SOURCE_CONTINUE;
}

gboolean call_on_fd(gint, GIOCondition, gpointer data) {
    (*static_cast<Callback*>(data))();
    return G_SOURCE_CONTINUE;
}

gboolean call_once(gpointer data) {
    (*static_cast<Callback*>(data))();
    return G_SOURCE_REMOVE;
}

void free_callback(gpointer data) {
    delete static_cast<Callback*>(data);
}

}  // namespace

WatchId watch_readable(int fd, std::function<void()> on_ready) {
    auto condition = static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR);
    return g_unix_fd_add_full(G_PRIORITY_DEFAULT, fd, condition, call_on_fd, new Callback(std::move(on_ready)),
                              free_callback);
}

WatchId repeat_every(std::chrono::milliseconds period, std::function<void()> tick) {
    auto interval = static_cast<guint>(std::max<std::chrono::milliseconds::rep>(1, period.count()));
    return g_timeout_add_full(G_PRIORITY_DEFAULT, interval, call_repeatedly, new Callback(std::move(tick)),
                              free_callback);
}

void cancel(WatchId id) noexcept {
    if (id == 0) return;
    // Looked up first: removing an id that is gone would only warn, but warnings may be fatal.
    if (GSource* source = g_main_context_find_source_by_id(nullptr, id)) g_source_destroy(source);
}

void run_after(std::chrono::milliseconds delay, std::function<void()> task) {
    auto interval = static_cast<guint>(std::max<std::chrono::milliseconds::rep>(0, delay.count()));
    g_timeout_add_full(G_PRIORITY_DEFAULT, interval, call_once, new Callback(std::move(task)), free_callback);
}

void run_on_main(std::function<void()> task) {
    if (g_main_context_is_owner(g_main_context_default())) {
        task();
        return;
    }
    g_idle_add_full(G_PRIORITY_DEFAULT, call_once, new Callback(std::move(task)), free_callback);
}

bool iterate(bool may_block) {
    return g_main_context_iteration(nullptr, may_block) != FALSE;
}

}  // namespace vantor::plugin_window
