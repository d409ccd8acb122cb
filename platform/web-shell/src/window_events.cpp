/*
 * Translates GTK and WebKit signals of a window into shell actions and page events. A close
 * request goes to `request_close`, which either asks the page in "main" or destroys the window.
 * Destruction, whatever its cause, ends in `on_window_gone`, which removes the entry and quits
 * when "main" is gone. The handlers carry the window's label and not its entry, since the entry
 * can disappear before the signal's data does.
 */
#include "window_events.hpp"

namespace vantor::web_shell {
namespace {

/// What a signal of one window needs; freed with the window's signal handlers.
struct WindowSignal {
    Shell::Impl* impl;
    std::string label;
};

void free_signal(gpointer data, GClosure*) {
    delete static_cast<WindowSignal*>(data);
}

// G_CALLBACK casts the function's type away, so the compiler cannot check it: the callback's
// parameters must match the signal's. Each connection owns its WindowSignal, which GLib releases
// through `free_signal`.
template <class Callback>
void connect(gpointer instance, const char* signal, Callback callback, Shell::Impl& impl, const std::string& label) {
    g_signal_connect_data(instance, signal, G_CALLBACK(callback), new WindowSignal{&impl, label}, free_signal,
                          GConnectFlags{});
}

gboolean on_delete(GtkWidget*, GdkEvent*, gpointer data) {
    auto& signal = *static_cast<WindowSignal*>(data);
    if (WindowEntry* entry = signal.impl->find(signal.label)) request_close(*signal.impl, *entry);
    // TRUE stops GTK's default handling, which would destroy the window before the page could
    // answer.
    return TRUE;
}

void on_destroy(GtkWidget*, gpointer data) {
    auto& signal = *static_cast<WindowSignal*>(data);
    signal.impl->on_window_gone(signal.label);
}

gboolean on_configure(GtkWidget* widget, GdkEventConfigure* event, gpointer data) {
    auto& signal = *static_cast<WindowSignal*>(data);
    auto* last = static_cast<Size*>(g_object_get_data(G_OBJECT(widget), "vantor-size"));
    const Size size{event->width, event->height};
    // The signal also fires when a window only moves. The last size is kept on the widget and
    // freed with it, so only a changed size, or the first one, goes further.
    if (last != nullptr && *last == size) return FALSE;
    if (last == nullptr) {
        last = new Size;
        g_object_set_data_full(G_OBJECT(widget), "vantor-size", last, [](gpointer p) { delete static_cast<Size*>(p); });
    }
    *last = size;
    const std::string event_name = resized_event(signal.label);
    if (signal.impl->page_listens(event_name)) {
        // The event's size is in logical pixels: 800 × 600 at scale 2 reaches the page as 1600 ×
        // 1200.
        const int scale = gtk_widget_get_scale_factor(widget);
        signal.impl->dispatch_event(event_name,
                                    json::object({{"width", size.width * scale}, {"height", size.height * scale}}));
    }
    return FALSE;
}

/// A new document in "main" brings its own listeners.
void on_load_changed(WebKitWebView*, WebKitLoadEvent load_event, gpointer data) {
    auto& signal = *static_cast<WindowSignal*>(data);
    if (load_event == WEBKIT_LOAD_STARTED) signal.impl->page_events.clear();
}

void on_crashed(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer data) {
    auto& signal = *static_cast<WindowSignal*>(data);
    kLog.error("[webview] the page of window {} ended ({})", signal.label,
               reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "out of memory" : "crashed");
    if (signal.label == kMainLabel) {
        // The dead page's listeners go before the reload; otherwise a close request could wait on
        // handlers that no longer exist. Windows other than "main" are only logged.
        signal.impl->page_events.clear();
        webkit_web_view_reload(view);
    }
}

}  // namespace

std::string close_requested_event(std::string_view label) {
    return "window:" + std::string(label) + ":close-requested";
}

std::string resized_event(std::string_view label) {
    return "window:" + std::string(label) + ":resized";
}

void connect_window_events(Shell::Impl& impl, WindowEntry& entry) {
    connect(entry.window, "delete-event", on_delete, impl, entry.label);
    connect(entry.window, "destroy", on_destroy, impl, entry.label);
    connect(entry.window, "configure-event", on_configure, impl, entry.label);
    // `page_events` belongs to the page in "main", so loads in windows without the bridge must not
    // clear it.
    if (entry.bridge) connect(entry.view, "load-changed", on_load_changed, impl, entry.label);
    connect(entry.view, "web-process-terminated", on_crashed, impl, entry.label);
}

void request_close(Shell::Impl& impl, WindowEntry& entry) {
    const std::string event = close_requested_event(entry.label);
    const WindowEntry* main = impl.main_window();
    // The page is asked only if it registered for this window's event and "main" still shows a
    // page of the program. The window then stays open until something destroys it.
    if (impl.page_listens(event) && main != nullptr && is_own_page(webkit_web_view_get_uri(main->view))) {
        impl.dispatch_event(event, json::object({{"label", entry.label}}));
        return;
    }
    // This runs `on_destroy`, which erases the entry, so `entry` must not be used afterwards.
    gtk_widget_destroy(GTK_WIDGET(entry.window));
}

void Shell::Impl::on_window_gone(const std::string& label) {
    windows.erase(label);
    // `label` is read after the erase, so it must not refer to the erased entry's own string;
    // `on_destroy` passes the signal's copy. Passing `exit_code` back keeps a code that was set
    // earlier.
    if (label == kMainLabel) quit(exit_code);
}

}  // namespace vantor::web_shell
