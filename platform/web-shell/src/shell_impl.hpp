#pragma once
/// What the shell's translation units share. GTK and WebKit stay behind this private header.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "http_client.hpp"
#include "kv_store.hpp"
#include "page_origin.hpp"
#include "shell_envelope.hpp"
#include "vantor/base/log.hpp"
#include "vantor/web-shell/shell.hpp"

namespace vantor::web_shell {

inline constexpr log::Target kLog{"web_shell"};
inline constexpr std::string_view kMainLabel = "main";

/// One window and the view in it. The view is owned by the window.
struct WindowEntry {
    std::string label;
    GtkWindow* window = nullptr;
    WebKitWebView* view = nullptr;
    bool bridge = false;  ///< the command bridge is installed (only in "main")
};

struct Shell::Impl {
    ShellOptions options;
    Shell* owner = nullptr;
    WebKitWebContext* context = nullptr;
    std::map<std::string, WindowEntry, std::less<>> windows;
    /// Events that the page in "main" has at least one handler for.
    std::set<std::string, std::less<>> page_events;
    KeyValueStores stores;
    HttpClient http;
    /// Checked by posted tasks, which may outlive the shell in the main context's queue.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    /// GTK and WebKit may be used from this thread only: the one that created the shell.
    std::thread::id main_thread = std::this_thread::get_id();
    int exit_code = 0;
    bool restart_requested = false;
    bool loop_running = false;

    explicit Impl(ShellOptions o);
    ~Impl();

    /// Stops the program when called off the main thread: GTK would fail in ways that are much
    /// harder to trace.
    void require_main_thread(std::string_view operation) const;
    [[nodiscard]] WindowEntry* find(std::string_view label);
    [[nodiscard]] WindowEntry* main_window() { return find(kMainLabel); }
    void quit(int code);
    /// Delivers an event to the page in "main"; main thread.
    void dispatch_event(std::string_view event, const json::Value& payload);
    [[nodiscard]] bool page_listens(std::string_view event) const { return page_events.contains(event); }

    // Per translation unit.
    void install_scheme();
    void install_bridge(WebKitUserContentManager* manager);
    void handle_shell_call(WindowEntry& caller, std::string_view plugin, std::string_view op, const json::Value& args,
                           Reply reply);
    void install_automation();
    void on_window_gone(const std::string& label);
    [[nodiscard]] std::string resolve_url(std::string_view url) const;
};

/// Runs `task` on the main context. Any thread.
void post_to_main(std::function<void()> task);

}  // namespace vantor::web_shell
