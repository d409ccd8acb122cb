#pragma once
/// Joins the window shell and the core: the page's calls go to the dispatcher, and the core's
/// events go to the page through the shell.

#include <atomic>

#include "vantor/app/app_handle.hpp"
#include "vantor/app/dispatcher.hpp"
#include "vantor/web-shell/shell.hpp"

namespace vantor::app {

/// Events reach the page once the shell exists; before that they are dropped, as the page that
/// would receive them is not loaded yet. Addresses open as on the desktop.
class ShellHandle : public DesktopHandle {
public:
    /// Main thread, once, before the shell runs.
    void attach(web_shell::Shell& shell) noexcept { shell_.store(&shell, std::memory_order_release); }
    /// Main thread, once the shell's loop has ended and before the shell goes: from then on no
    /// task is posted, events are dropped, and waiters stop waiting for the main thread.
    void detach() noexcept { shell_.store(nullptr, std::memory_order_release); }

    void emit(std::string_view event, const json::Value& payload) override;
    bool post_to_main(std::function<void()> task) override;
    [[nodiscard]] bool has_main_loop() const override { return shell_.load(std::memory_order_acquire) != nullptr; }
    Status run_in_window(std::string_view label, std::string script) override;
    [[nodiscard]] Result<std::string> window_address(std::string_view label) const override;

private:
    std::atomic<web_shell::Shell*> shell_{nullptr};
};

/// The shell's command handler: every app command of the page, through `dispatcher`.
[[nodiscard]] web_shell::AppHandler dispatch_through(Dispatcher& dispatcher);

}  // namespace vantor::app
