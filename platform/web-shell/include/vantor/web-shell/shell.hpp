#pragma once
/// The web-view shell: GTK 3 windows with WebKitGTK views, the embedded page served on the
/// scheme "vantor://app/", the command bridge of the window "main", events to the page, native
/// dialogs, the key-value store, a scoped HTTP client for the page, opening addresses with the
/// system's handler, and process exit and restart.
///
/// Threads: create the shell, run it and call every operation marked "main thread" on the thread
/// that created it. `emit`, `post` and a call's `Reply` may be used from any thread.
///
/// The page in "main" (and only there) finds
///     window.__vantor = { invoke(cmd, args) -> Promise, shell(plugin, op, args) -> Promise,
///                         listen(event, handler) -> unlisten, label: "main" }
/// `invoke` resolves with the command's JSON result or rejects with its message text.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vantor/base/json.hpp"
#include "vantor/base/result.hpp"
#include "vantor/web-shell/capability.hpp"
#include "vantor/web-shell/dialogs.hpp"
#include "vantor/web-shell/fetch_scope.hpp"
#include "vantor/web-shell/file_table.hpp"
#include "vantor/web-shell/geometry.hpp"
#include "vantor/web-shell/reply.hpp"

namespace vantor::web_shell {

/// Handles every app command of the page. Returns false for a name it does not know, leaving the
/// call unanswered; the shell then rejects it with "Command {name} not found". Runs on the main
/// thread; it may answer later, from any thread, through the call's reply.
using AppHandler = std::function<bool(AppCall&&)>;

/// The seam of the self-updater: without one, the page's updater operations fail with
/// "Self-update is not available in this build".
class Updater {
public:
    virtual ~Updater() = default;
    /// Answers the page's "updater.check" and "updater.download_and_install".
    virtual void handle(std::string_view operation, const json::Value& args, Reply reply) = 0;
};

struct ShellOptions {
    std::string product_name = "Vantor Studio";
    std::string version;  ///< answered to the page's "app.version"
    /// Answered to the page's "app.settings": the settings the page needs, never a secret.
    json::Value page_settings = json::object({});
    std::string identifier;  ///< reverse-domain name: the GTK application and the desktop file
    /// The profile (local storage, cookies, caches) and the key-value stores live below this.
    std::filesystem::path data_dir;
    FileTable page;
    /// PNG images of the window icon, smallest first; every window gets them.
    std::vector<std::string> icons;
    Capability capability;
    FetchScope fetch_scope;
    AppHandler on_call;
    /// Runs once on the main thread when the loop is ready and "main" exists.
    std::function<void()> on_ready;
    std::shared_ptr<Updater> updater;
    /// Test only (see `automation_requested`): lets WebKitWebDriver drive the program.
    bool automation = false;
    /// Arguments to start the program again with on restart (argv[0] included).
    std::vector<std::string> restart_arguments;
    /// The file that a restart runs; empty: the running process's own image. An update that has
    /// put a new file in place names it here, as the running image is then the old one.
    std::filesystem::path executable;
};

/// True when the command line holds "--automation" and WebKitWebDriver has set up its loopback
/// inspector server for this process. Only the program's caller can arrange both; no page can.
[[nodiscard]] bool automation_requested(int argc, const char* const* argv);

/// A window's geometry as the page reads it: physical pixels.
struct WindowGeometry {
    Point outer_position;
    Size outer_size;
    Size inner_size;
    double scale_factor = 1;
};

class Shell {
public:
    /// Opens the display and builds the shared web-view profile. Fails when there is no display.
    [[nodiscard]] static Result<std::unique_ptr<Shell>> create(ShellOptions options);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    /// Creates the window "main" from `main_window`, runs `on_ready`, and dispatches events until
    /// "main" is destroyed or `exit` or `restart` is called. Returns the exit code; after
    /// `restart` it replaces the process and does not return. Main thread.
    int run(const WindowOptions& main_window);

    /// Sends `event` with `payload` to every `listen` handler of the page in "main". Any thread.
    void emit(std::string_view event, json::Value payload);

    /// Runs `task` on the main thread, after the events already queued. Any thread.
    void post(std::function<void()> task);

    // Windows. Main thread.
    [[nodiscard]] Status create_window(const WindowOptions& options);
    [[nodiscard]] bool has_window(std::string_view label) const;
    [[nodiscard]] std::vector<std::string> window_labels() const;
    /// Asks the window to close: when the page in "main" listens to its close request, the page
    /// is told and decides; otherwise the window is destroyed.
    [[nodiscard]] Status close_window(std::string_view label);
    /// Destroys the window at once, raising no close request.
    [[nodiscard]] Status destroy_window(std::string_view label);
    /// Shows the window above the others, out of the task bar if it was minimised.
    [[nodiscard]] Status present_window(std::string_view label);
    [[nodiscard]] Result<std::string> window_title(std::string_view label) const;
    /// The address of the page the window shows or is loading; empty before its first load.
    [[nodiscard]] Result<std::string> window_address(std::string_view label) const;
    [[nodiscard]] Result<WindowGeometry> window_geometry(std::string_view label) const;
    [[nodiscard]] Result<Monitor> window_monitor(std::string_view label) const;
    /// Runs `script` in the window's page; `done` gets the script's value as JSON text, or the
    /// error. The script runs in the page's own world, with the page's rights.
    void evaluate(std::string_view label, std::string script, std::function<void(Result<std::string>)> done);

    // Dialogs, modal to "main". Main thread.
    void message(const MessageOptions& options);
    [[nodiscard]] bool confirm(const MessageOptions& options);  ///< OK / Cancel
    [[nodiscard]] bool ask(const MessageOptions& options);      ///< Yes / No
    /// The chosen paths; empty when the user cancelled.
    [[nodiscard]] std::vector<std::filesystem::path> open_file(const FileDialogOptions& options);
    [[nodiscard]] std::optional<std::filesystem::path> save_file(const FileDialogOptions& options);

    /// Ends the loop with `code`. Any thread.
    void exit(int code);
    /// Ends the loop and starts the program again with `restart_arguments`. Any thread.
    void restart();

    struct Impl;

private:
    explicit Shell(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace vantor::web_shell
