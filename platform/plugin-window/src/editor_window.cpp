// Editor windows on one Xlib connection of their own, opened with the first window and closed
// after the last; its events are read on the main loop.

#include "vantor/plugin-window/editor_window.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <map>

#include "vantor/plugin-window/main_loop.hpp"

namespace vantor::plugin_window {
namespace {

/// How long an unmapped window waits before it is destroyed: longer than a plug-in takes to
/// send the removal of its own child, which travels on the plug-in's connection.
constexpr std::chrono::milliseconds kDestroyDelay{500};

/// An X server whose last client leaves resets itself, and drops a connection made meanwhile
/// before answering it; ours may be that last client, let go just before the next editor opens.
/// The reset has begun once it drops one, so a second try waits for it and is answered.
constexpr int kOpenTries = 3;

struct Connection {
    Display* display = nullptr;
    WatchId watch = 0;
    Atom protocols = 0, delete_window = 0, net_wm_name = 0, utf8 = 0;
    int users = 0;
    std::map<Window, EditorWindow*> windows;
};

Connection* connection = nullptr;  // main thread only
std::size_t live_windows = 0;

void release_connection() {
    if (connection == nullptr || --connection->users > 0) return;
    cancel(connection->watch);
    XCloseDisplay(connection->display);
    delete std::exchange(connection, nullptr);
}

void set_size_hints(Display* display, Window window, ClientSize size, bool resizable, ClientSize minimum) {
    XSizeHints hints{};
    hints.flags = PMinSize;
    hints.min_width = resizable ? std::max(1, minimum.width) : size.width;
    hints.min_height = resizable ? std::max(1, minimum.height) : size.height;
    if (!resizable) {
        hints.flags |= PMaxSize;
        hints.max_width = size.width;
        hints.max_height = size.height;
    }
    XSetWMNormalHints(display, window, &hints);
}

}  // namespace

struct EditorWindow::Native {
    Window window = 0;

    static Result<Connection*> acquire() {
        if (connection == nullptr) {
            Display* display = nullptr;
            for (int tries = 0; display == nullptr && tries < kOpenTries; ++tries) display = XOpenDisplay(nullptr);
            if (display == nullptr) {
                const char* name = std::getenv("DISPLAY");
                return fail("cannot open the X display {}", name != nullptr ? name : "(DISPLAY is not set)");
            }
            connection = new Connection();
            connection->display = display;
            connection->protocols = XInternAtom(display, "WM_PROTOCOLS", False);
            connection->delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
            connection->net_wm_name = XInternAtom(display, "_NET_WM_NAME", False);
            connection->utf8 = XInternAtom(display, "UTF8_STRING", False);
            connection->watch = watch_readable(ConnectionNumber(display), pump);
        }
        ++connection->users;
        return connection;
    }

    /// Handles every queued event. A callback may destroy its window: nothing of the window is
    /// touched after it returns, and the connection outlives it by the destroy delay.
    static void pump() {
        if (connection == nullptr) return;
        Display* display = connection->display;
        while (connection != nullptr && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            auto at = connection->windows.find(event.xany.window);
            if (at == connection->windows.end()) continue;
            EditorWindow& window = *at->second;
            if (event.type == ClientMessage && event.xclient.message_type == connection->protocols &&
                static_cast<Atom>(event.xclient.data.l[0]) == connection->delete_window) {
                if (auto callback = window.on_close_) callback();
            } else if (event.type == ConfigureNotify) {
                ClientSize now{event.xconfigure.width, event.xconfigure.height};
                if (now == window.size_) continue;
                window.size_ = now;
                if (auto callback = window.on_resized_) callback(now);
            }
        }
    }
};

Result<std::unique_ptr<EditorWindow>> EditorWindow::create(const Options& options) {
    auto opened = Native::acquire();
    if (!opened) return tl::unexpected(opened.error());
    Connection& c = **opened;
    ClientSize size{std::max(1, options.size.width), std::max(1, options.size.height)};
    int screen = DefaultScreen(c.display);
    Window window = XCreateSimpleWindow(c.display, RootWindow(c.display, screen), 0, 0,
                                        static_cast<unsigned>(size.width), static_cast<unsigned>(size.height), 0,
                                        BlackPixel(c.display, screen), BlackPixel(c.display, screen));
    XSelectInput(c.display, window, StructureNotifyMask);
    XSetWMProtocols(c.display, window, &c.delete_window, 1);
    const auto* title = reinterpret_cast<const unsigned char*>(options.title.data());
    const int length = static_cast<int>(options.title.size());
    XChangeProperty(c.display, window, c.net_wm_name, c.utf8, 8, PropModeReplace, title, length);
    XChangeProperty(c.display, window, XA_WM_NAME, c.utf8, 8, PropModeReplace, title, length);
    XClassHint hint{const_cast<char*>("vantor-editor"), const_cast<char*>("Vantor")};
    XSetClassHint(c.display, window, &hint);
    set_size_hints(c.display, window, size, options.resizable, options.minimum);
    XFlush(c.display);

    std::unique_ptr<EditorWindow> created(new EditorWindow());
    created->native_ = std::make_unique<Native>(Native{window});
    created->size_ = size;
    created->resizable_ = options.resizable;
    created->minimum_ = options.minimum;
    c.windows[window] = created.get();
    ++live_windows;
    return created;
}

EditorWindow::~EditorWindow() {
    --live_windows;
    if (connection == nullptr || !native_) return;
    Window window = native_->window;
    connection->windows.erase(window);
    XUnmapWindow(connection->display, window);
    XFlush(connection->display);
    run_after(kDestroyDelay, [window] {
        if (connection == nullptr) return;
        XDestroyWindow(connection->display, window);
        XFlush(connection->display);
        release_connection();
    });
}

std::uint64_t EditorWindow::native_handle() const noexcept {
    return native_->window;
}

void EditorWindow::show() {
    XMapRaised(connection->display, native_->window);
    XFlush(connection->display);
}

void EditorWindow::resize(ClientSize size) {
    size.width = std::max(1, size.width);
    size.height = std::max(1, size.height);
    set_size_hints(connection->display, native_->window, size, resizable_, minimum_);
    XResizeWindow(connection->display, native_->window, static_cast<unsigned>(size.width),
                  static_cast<unsigned>(size.height));
    XFlush(connection->display);
    size_ = size;
}

std::size_t EditorWindow::open_count() noexcept {
    return live_windows;
}

}  // namespace vantor::plugin_window
