#pragma once
/// What the commands may ask of the program around them: events to the page and the system's
/// handler for addresses. The window shell provides it; vantor-drive and tests provide their own.

#include <functional>
#include <string_view>

#include "vantor/base/json.hpp"
#include "vantor/base/result.hpp"

namespace vantor::app {

class AppHandle {
public:
    virtual ~AppHandle() = default;

    /// Sends an event to every window; a failure to deliver is dropped. Any thread.
    virtual void emit(std::string_view event, const json::Value& payload) = 0;

    /// Opens an http(s) address, or a local file (the sign-ins' consent page), with the
    /// desktop's handler. Waits a moment for the handler's verdict: one that says it could not
    /// open the address is a failure; one still busy then has started the browser.
    virtual Status open_url(std::string_view url) = 0;

    /// Runs `task` on the main thread after the events queued there. False when this front has
    /// no main loop (vantor-drive, tests): the caller then runs the task itself. Any thread.
    virtual bool post_to_main(std::function<void()> task) {
        (void)task;
        return false;
    }

    /// Whether the main loop still runs, so that a task posted there will run. Any thread.
    [[nodiscard]] virtual bool has_main_loop() const { return false; }

    /// Runs `script` in the page of the window `label`, its value unused. Fails with
    /// "{label} window not found" when there is no such window (always, without windows).
    /// Main thread.
    virtual Status run_in_window(std::string_view label, std::string script);

    /// The address of the page that the window `label` shows or is loading. Fails like
    /// `run_in_window` when there is no such window. Main thread.
    [[nodiscard]] virtual Result<std::string> window_address(std::string_view label) const;
};

/// Opens addresses through the desktop's handler and emits nowhere: the base of real handles.
class DesktopHandle : public AppHandle {
public:
    void emit(std::string_view, const json::Value&) override {}
    Status open_url(std::string_view url) override;
};

}  // namespace vantor::app
