// What the page and the program read of a window, and scripts run in its page.

#include "shell_impl.hpp"

namespace vantor::web_shell {
namespace {

// Carries the C++ callback through WebKit's single data pointer; `evaluate` allocates it and
// `on_evaluated` frees it.
struct Evaluation {
    std::function<void(Result<std::string>)> done;
};

void on_evaluated(GObject* view, GAsyncResult* result, gpointer data) {
    // Taking ownership first frees the callback on both the failure and the success path.
    std::unique_ptr<Evaluation> evaluation(static_cast<Evaluation*>(data));
    GError* error = nullptr;
    JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
    if (value == nullptr) {
        // The message is formatted before the error that holds it is cleared.
        evaluation->done(fail("Script failed: {}", error != nullptr ? error->message : "unknown error"));
        g_clear_error(&error);
        return;
    }
    // Undefined has no JSON form, so a script without a value answers "null", as does a value that
    // cannot be written as JSON. A string result keeps its JSON quotes.
    gchar* text = jsc_value_is_undefined(value) ? nullptr : jsc_value_to_json(value, 0);
    evaluation->done(std::string(text != nullptr ? text : "null"));
    g_free(text);
    g_object_unref(value);
}

}  // namespace

Result<WindowGeometry> Shell::window_geometry(std::string_view label) const {
    impl_->require_main_thread("window_geometry");
    WindowEntry* entry = impl_->find(label);
    if (entry == nullptr) return fail("No window labelled {}", label);
    // GTK measures in logical pixels, and every size and position below is multiplied by this
    // factor: 800 × 600 at scale 2 gives 1600 × 1200.
    const int scale = gtk_widget_get_scale_factor(GTK_WIDGET(entry->window));
    WindowGeometry geometry;
    geometry.scale_factor = scale;
    int width = 0, height = 0;
    gtk_window_get_size(entry->window, &width, &height);
    geometry.inner_size = {width * scale, height * scale};
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(entry->window));
    // The GdkWindow exists only once the widget is realized. Before that there is no frame to
    // measure, so the outer size equals the inner one and the position keeps its default.
    if (gdk != nullptr) {
        GdkRectangle frame{};
        // The frame extents include the title bar and borders that the window manager adds, which
        // `gtk_window_get_size` leaves out.
        gdk_window_get_frame_extents(gdk, &frame);
        geometry.outer_position = {frame.x * scale, frame.y * scale};
        geometry.outer_size = {frame.width * scale, frame.height * scale};
    } else {
        geometry.outer_size = geometry.inner_size;
    }
    return geometry;
}

Result<Monitor> Shell::window_monitor(std::string_view label) const {
    impl_->require_main_thread("window_monitor");
    WindowEntry* entry = impl_->find(label);
    if (entry == nullptr) return fail("No window labelled {}", label);
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(entry->window));
    GdkDisplay* display = gdk_display_get_default();
    // A window that is not realized yet falls back to the primary monitor. X11 may name no primary
    // monitor, so that result is checked as well.
    GdkMonitor* monitor = gdk != nullptr ? gdk_display_get_monitor_at_window(display, gdk) : nullptr;
    if (monitor == nullptr) monitor = gdk_display_get_primary_monitor(display);
    if (monitor == nullptr) return fail("Window {} is on no monitor", label);
    GdkRectangle area{};
    gdk_monitor_get_geometry(monitor, &area);
    const int scale = gdk_monitor_get_scale_factor(monitor);
    const char* model = gdk_monitor_get_model(monitor);
    // The model may be null, and the name is then empty.
    return Monitor{model != nullptr ? model : "",
                   {area.x * scale, area.y * scale},
                   {area.width * scale, area.height * scale},
                   static_cast<double>(scale)};
}

// `done` may run before this returns: an unknown label is reported at once, while a script's
// result comes later from the main loop. Callers must not rely on either order.
void Shell::evaluate(std::string_view label, std::string script, std::function<void(Result<std::string>)> done) {
    impl_->require_main_thread("evaluate");
    WindowEntry* entry = impl_->find(label);
    if (entry == nullptr) {
        done(fail("No window labelled {}", label));
        return;
    }
    // The length is passed explicitly, so WebKit does not look for a terminating null. The
    // Evaluation belongs to `on_evaluated` from here on.
    webkit_web_view_evaluate_javascript(entry->view, script.c_str(), static_cast<gssize>(script.size()), nullptr,
                                        nullptr, nullptr, on_evaluated, new Evaluation{std::move(done)});
}

}  // namespace vantor::web_shell
