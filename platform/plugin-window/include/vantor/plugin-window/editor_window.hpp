#pragma once
/// A top-level X11 window into which a plug-in embeds its editor: the plug-in receives the
/// window's id and creates its own child window inside it. Every call is made on the main
/// thread, and the callbacks come there too.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "vantor/base/result.hpp"

namespace vantor::plugin_window {

struct ClientSize {
    int width = 0, height = 0;
    bool operator==(const ClientSize&) const = default;
};

class EditorWindow {
public:
    struct Options {
        std::string title;  ///< UTF-8
        ClientSize size;    ///< the client area, at least 1 × 1
        bool resizable = false;
        ClientSize minimum{};  ///< the least the user may make it, when resizable
    };

    /// A hidden window on the display `DISPLAY` names. Fails with "cannot open the X display {}"
    /// when there is none.
    [[nodiscard]] static Result<std::unique_ptr<EditorWindow>> create(const Options& options);

    /// Destroys the window. Its X window is unmapped at once and destroyed a little later, so that
    /// the plug-in's own requests on its child, still on their way, do not meet a missing window.
    ~EditorWindow();
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    /// The X window id, what a plug-in is handed as its parent.
    [[nodiscard]] std::uint64_t native_handle() const noexcept;
    void show();
    /// Sets the client area; a window the user may not resize keeps that size as its only one.
    void resize(ClientSize size);
    [[nodiscard]] ClientSize size() const noexcept { return size_; }

    /// Called when the user asks to close the window (its close button). The window stays until
    /// it is destroyed; the callback may destroy it.
    void on_close_request(std::function<void()> callback) { on_close_ = std::move(callback); }
    /// Called when the window's client area changed size, by the user or the window manager.
    void on_resized(std::function<void(ClientSize)> callback) { on_resized_ = std::move(callback); }

    /// The windows that exist now: for tests and leak checks.
    [[nodiscard]] static std::size_t open_count() noexcept;

    struct Native;  ///< what the X11 side keeps of the window

private:
    EditorWindow() = default;
    friend struct Native;

    std::unique_ptr<Native> native_;
    ClientSize size_;
    bool resizable_ = false;
    ClientSize minimum_;
    std::function<void()> on_close_;
    std::function<void(ClientSize)> on_resized_;
};

}  // namespace vantor::plugin_window
