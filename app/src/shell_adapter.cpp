/*
 * Carries calls and events between the window shell and the core. A page call becomes a Call whose
 * ShellReply passes the dispatcher's answer back. ShellHandle goes the other way and reaches the
 * shell through one atomic pointer, which is null before attach and after detach.
 */
#include "shell_adapter.hpp"

namespace vantor::app {
namespace {

/// The core's answer channel over the shell's; the shell settles the page's promise.
class ShellReply : public Reply {
public:
    explicit ShellReply(web_shell::Reply reply) : reply_(std::move(reply)) {}
    void resolve(json::Value value) override { reply_.resolve(std::move(value)); }
    void reject(std::string message) override { reply_.reject(std::move(message)); }

private:
    web_shell::Reply reply_;
};

}  // namespace

void ShellHandle::emit(std::string_view event, const json::Value& payload) {
    if (web_shell::Shell* shell = shell_.load(std::memory_order_acquire)) shell->emit(event, payload);
}

bool ShellHandle::post_to_main(std::function<void()> task) {
    // Loaded once into a local, so the null check and the call use the same pointer.
    web_shell::Shell* shell = shell_.load(std::memory_order_acquire);
    // The task is dropped unrun; the caller learns it from false.
    if (shell == nullptr) return false;
    shell->post(std::move(task));
    return true;
}

Status ShellHandle::run_in_window(std::string_view label, std::string script) {
    web_shell::Shell* shell = shell_.load(std::memory_order_acquire);
    if (shell == nullptr || !shell->has_window(label)) return AppHandle::run_in_window(label, {});
    // The script's result is discarded: ok means that it was handed over, not that it succeeded.
    shell->evaluate(label, std::move(script), [](Result<std::string>) {});
    return ok();
}

Result<std::string> ShellHandle::window_address(std::string_view label) const {
    web_shell::Shell* shell = shell_.load(std::memory_order_acquire);
    if (shell == nullptr || !shell->has_window(label)) return AppHandle::window_address(label);
    return shell->window_address(label);
}

// The handler keeps a reference, so the dispatcher must outlive it.
web_shell::AppHandler dispatch_through(Dispatcher& dispatcher) {
    return [&dispatcher](web_shell::AppCall&& shell_call) {
        Call call{shell_call.command, std::move(shell_call.args), std::make_unique<ShellReply>(shell_call.reply)};
        return dispatcher.dispatch(std::move(call));
    };
}

}  // namespace vantor::app
