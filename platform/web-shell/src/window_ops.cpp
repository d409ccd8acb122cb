// The page's window operations. Each acts on the window named by "label", the calling window
// when it is absent. Positions and sizes go to the page in physical pixels.

#include <array>
#include <cmath>

#include "ops.hpp"

namespace vantor::web_shell {
namespace {

// A label of the wrong type is an error, not a fallback to the caller. The result is a copy, so it
// stays valid even if the operation removes the caller's entry.
Result<std::string> target(const WindowEntry& caller, const OpArgs& args) {
    auto label = args.optional_string("label");
    if (!label) return tl::unexpected(label.error());
    return label->value_or(caller.label);
}

/// Runs `body` on the target window's label, or rejects.
template <class Body>
void on_target(const WindowEntry& caller, const OpArgs& args, const Reply& reply, Body body) {
    auto label = target(caller, args);
    if (!label) return reply.reject(label.error().message);
    // `body` runs before this returns, so the operations can capture their parameters by
    // reference. Its value or error becomes the answer.
    settle(reply, body(*label));
}

json::Value size_of(Size size) {
    return json::object({{"width", size.width}, {"height", size.height}});
}

void destroy(Shell::Impl& impl, WindowEntry& caller, const OpArgs& args, const Reply& reply) {
    // The reply goes first: destroying "main" ends the page that waits for it.
    auto label = target(caller, args);
    if (!label) return reply.reject(label.error().message);
    // The existence check has to happen here: once the reply is resolved, a failure of
    // `destroy_window` can no longer reach the page and is discarded.
    if (!impl.owner->has_window(*label)) return reply.reject("No window labelled " + *label);
    reply.resolve(nullptr);
    // On the main thread the task may run inside this call and remove the caller's own entry, so
    // nothing after it may use `caller`. The lambda holds its own copy of the label.
    impl.owner->post([shell = impl.owner, label = *label] { (void)shell->destroy_window(label); });
}

// Unlike `destroy`, this goes through `close_window` and answers after it returns, so a failure
// there still rejects the call. Success answers null.
void close(Shell::Impl& impl, WindowEntry& caller, const OpArgs& args, const Reply& reply) {
    on_target(caller, args, reply, [&](const std::string& label) -> Result<json::Value> {
        if (auto closed = impl.owner->close_window(label); !closed) return tl::unexpected(closed.error());
        return json::Value();
    });
}

// Takes no label and answers with an array of the labels of the shell's windows.
void list(Shell::Impl& impl, WindowEntry&, const OpArgs&, const Reply& reply) {
    json::Array labels;
    for (auto& label : impl.owner->window_labels()) labels.emplace_back(std::move(label));
    reply.resolve(std::move(labels));
}

void title(Shell::Impl& impl, WindowEntry& caller, const OpArgs& args, const Reply& reply) {
    on_target(caller, args, reply, [&](const std::string& label) -> Result<json::Value> {
        // `map` converts only a successful result; an error passes through unchanged and becomes
        // the rejection. The geometry operations below rely on the same behaviour.
        return impl.owner->window_title(label).map([](std::string t) { return json::Value(std::move(t)); });
    });
}

// The position is that of the window's frame, already scaled to physical pixels by
// `window_geometry`.
void outer_position(Shell::Impl& impl, WindowEntry& caller, const OpArgs& args, const Reply& reply) {
    on_target(caller, args, reply, [&](const std::string& label) {
        return impl.owner->window_geometry(label).map([](const WindowGeometry& g) {
            return json::object({{"x", g.outer_position.x}, {"y", g.outer_position.y}});
        });
    });
}

void outer_size(Shell::Impl& impl, WindowEntry& caller, const OpArgs& args, const Reply& reply) {
    on_target(caller, args, reply, [&](const std::string& label) {
        return impl.owner->window_geometry(label).map([](const WindowGeometry& g) { return size_of(g.outer_size); });
    });
}

void scale_factor(Shell::Impl& impl, WindowEntry& caller, const OpArgs& args, const Reply& reply) {
    on_target(caller, args, reply, [&](const std::string& label) {
        return impl.owner->window_geometry(label).map(
            [](const WindowGeometry& g) { return json::Value(g.scale_factor); });
    });
}

// Position and size are physical pixels, and "scaleFactor" lets the page convert them back: a
// width of 3840 at scale 2 is 1920 logical pixels.
void current_monitor(Shell::Impl& impl, WindowEntry& caller, const OpArgs& args, const Reply& reply) {
    on_target(caller, args, reply, [&](const std::string& label) -> Result<json::Value> {
        auto monitor = impl.owner->window_monitor(label);
        // Each failure of the lookup ends here, an unknown label included, so the page sees null
        // and not a rejection.
        if (!monitor) return json::Value();  // the page then assumes a 1920 × 1080 screen
        return json::object({{"name", monitor->name},
                             {"position", json::object({{"x", monitor->position.x}, {"y", monitor->position.y}})},
                             {"size", size_of(monitor->size)},
                             {"scaleFactor", monitor->scale_factor}});
    });
}

// Moves the calling window and ignores any "label". The call arrives without the mouse event
// behind it, so the pointer's present position on the screen is queried, and the drag is started
// for button 1, the primary one.
void start_dragging(Shell::Impl&, WindowEntry& caller, const OpArgs&, const Reply& reply) {
    GdkDisplay* display = gdk_display_get_default();
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
    int x = 0, y = 0;
    gdk_device_get_position(pointer, nullptr, &x, &y);
    gtk_window_begin_move_drag(caller.window, 1, x, y, GDK_CURRENT_TIME);
    // The answer means that the drag was handed to the window manager, not that it has ended.
    reply.resolve(nullptr);
}

// Acts on the calling window too. GTK passes the request to the window manager, so the reply can
// arrive before the window has changed its size.
void toggle_maximize(Shell::Impl&, WindowEntry& caller, const OpArgs&, const Reply& reply) {
    if (gtk_window_is_maximized(caller.window)) {
        gtk_window_unmaximize(caller.window);
    } else {
        gtk_window_maximize(caller.window);
    }
    reply.resolve(nullptr);
}

// A new operation needs an entry here to appear in `window_ops`. `webview.create` is listed with
// them although its handler is defined elsewhere.
constexpr std::array kOps{
    OpEntry{"window.destroy", destroy},
    OpEntry{"window.close", close},
    OpEntry{"window.list", list},
    OpEntry{"window.title", title},
    OpEntry{"window.outer_position", outer_position},
    OpEntry{"window.outer_size", outer_size},
    OpEntry{"window.scale_factor", scale_factor},
    OpEntry{"window.current_monitor", current_monitor},
    OpEntry{"window.start_dragging", start_dragging},
    OpEntry{"window.toggle_maximize", toggle_maximize},
    OpEntry{"webview.create", create_webview},
};

}  // namespace

std::span<const OpEntry> window_ops() {
    // The array has static storage, so the span stays valid for the whole run.
    return kOps;
}

}  // namespace vantor::web_shell
