/*
 * Sets up GTK and the shared WebKit context, runs the main loop and ends or replaces the process
 * afterwards. `create` prepares everything that windows depend on, then `run` opens the main
 * window and blocks until `quit` stops the loop. Other threads reach the shell through posted
 * tasks, which check the shared `alive` flag before they touch it. The thread that constructs the
 * Impl becomes the main thread, so `create` and `run` belong on the same one.
 */
#include "vantor/web-shell/shell.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "shell_impl.hpp"

namespace vantor::web_shell {
namespace {

gboolean run_task(gpointer data) {
    (*static_cast<std::function<void()>*>(data))();
    return G_SOURCE_REMOVE;
}

void delete_task(gpointer data) {
    delete static_cast<std::function<void()>*>(data);
}

/// Builds the one web-view profile that every window shares, below `data_dir`.
WebKitWebContext* make_context(const std::filesystem::path& data_dir) {
    const auto base = data_dir / "webview";
    WebKitWebsiteDataManager* manager = webkit_website_data_manager_new(
        "base-data-directory", (base / "data").c_str(), "base-cache-directory", (base / "cache").c_str(), nullptr);
    webkit_cookie_manager_set_persistent_storage(webkit_website_data_manager_get_cookie_manager(manager),
                                                 (base / "cookies.sqlite").c_str(),
                                                 WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(manager);
    g_object_unref(manager);
    webkit_web_context_set_sandbox_enabled(context, TRUE);
    return context;
}

}  // namespace

// GLib runs the task at once when the calling thread already owns the main context, and queues it
// otherwise. Callers on the main thread must therefore expect its effects before this returns. The
// task lives on the heap, and `delete_task` frees it after the run.
void post_to_main(std::function<void()> task) {
    g_main_context_invoke_full(nullptr, G_PRIORITY_DEFAULT, run_task, new std::function<void()>(std::move(task)),
                               delete_task);
}

bool automation_requested(int argc, const char* const* argv) {
    bool flag = false;
    for (int i = 1; i < argc; ++i) flag = flag || std::strcmp(argv[i], "--automation") == 0;
    const char* server = std::getenv("WEBKIT_INSPECTOR_SERVER");
    return flag && server != nullptr && std::string_view(server).starts_with("127.0.0.1:");
}

Shell::Impl::Impl(ShellOptions o)
    : options(std::move(o)), stores(options.data_dir / "stores"), http(options.fetch_scope) {}

Shell::Impl::~Impl() {
    *alive = false;
    // Destroying a window fires its "destroy" handler, which calls `on_window_gone` and, for
    // "main", `quit`. With the flag off, `quit` does not touch GTK's loop; with the map emptied
    // first, the handler's erase cannot disturb the iteration below.
    loop_running = false;
    const auto remaining = std::move(windows);
    windows.clear();
    for (const auto& [label, entry] : remaining) gtk_widget_destroy(GTK_WIDGET(entry.window));
    if (context != nullptr) g_object_unref(context);
}

void Shell::Impl::require_main_thread(std::string_view operation) const {
    if (std::this_thread::get_id() == main_thread) return;
    kLog.error("Shell::{} was called off the main thread", operation);
    std::abort();
}

WindowEntry* Shell::Impl::find(std::string_view label) {
    const auto it = windows.find(label);
    return it == windows.end() ? nullptr : &it->second;
}

void Shell::Impl::quit(int code) {
    exit_code = code;
    // The flag makes a second call harmless: it changes the exit code but does not stop the loop
    // again.
    if (loop_running) {
        loop_running = false;
        gtk_main_quit();
    }
}

std::string Shell::Impl::resolve_url(std::string_view url) const {
    if (url.find("://") != std::string_view::npos || url.starts_with("about:")) return std::string(url);
    while (url.starts_with('/')) url.remove_prefix(1);
    return std::string(kOrigin) + "/" + std::string(url);
}

Shell::Shell(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    impl_->owner = this;
}

Shell::~Shell() = default;

Result<std::unique_ptr<Shell>> Shell::create(ShellOptions options) {
    // GDK reads this choice when it opens the display, so it has to come before `gtk_init_check`.
    gdk_set_allowed_backends("x11");
    // The windows' class is the application's identifier, which names its desktop entry too, so
    // that the desktop puts the entry's icon and name on them.
    if (!options.identifier.empty()) g_set_prgname(options.identifier.c_str());
    if (gtk_init_check(nullptr, nullptr) == FALSE) {
        return fail_text("The window system could not be opened: no X11 display (is DISPLAY set?)");
    }
    std::error_code error;
    std::filesystem::create_directories(options.data_dir / "webview", error);
    if (error) return fail("Creating the web view's profile folder failed: {}", error.message());

    auto impl = std::make_unique<Impl>(std::move(options));
    // `options` was moved into the Impl above, so from here on it is read through `impl->options`.
    impl->context = make_context(impl->options.data_dir);
    impl->install_scheme();
    if (impl->options.automation) impl->install_automation();
    return std::unique_ptr<Shell>(new Shell(std::move(impl)));
}

int Shell::run(const WindowOptions& main_window) {
    impl_->require_main_thread("run");
    if (auto created = create_window(main_window); !created) {
        kLog.error("Creating the main window failed: {}", created.error().message);
        return 1;
    }
    impl_->loop_running = true;
    if (impl_->options.on_ready) post(impl_->options.on_ready);
    gtk_main();
    // Without restart arguments a requested restart ends as a normal exit with the code that
    // `quit` stored.
    if (impl_->restart_requested && !impl_->options.restart_arguments.empty()) {
        std::vector<char*> argv;
        for (auto& argument : impl_->options.restart_arguments) argv.push_back(argument.data());
        // `execv` needs a null pointer at the end. The other pointers refer to strings in the
        // options, which must stay unchanged until the call.
        argv.push_back(nullptr);
        kLog.info("Restarting");
        const std::string image =
            impl_->options.executable.empty() ? std::string("/proc/self/exe") : impl_->options.executable.string();
        // On success this never returns and no destructor runs, so the lines below handle failure
        // only.
        execv(image.c_str(), argv.data());
        kLog.error("Restarting failed: {}", std::strerror(errno));
        return 1;
    }
    return impl_->exit_code;
}

void Shell::emit(std::string_view event, json::Value payload) {
    // The name is copied because the caller's view may be gone by the time a queued task runs.
    post([impl = impl_.get(), alive = impl_->alive, event = std::string(event), payload = std::move(payload)] {
        if (*alive) impl->dispatch_event(event, payload);
    });
}

void Shell::post(std::function<void()> task) {
    // The task shares ownership of the flag, so it can still read it after the shell is gone.
    post_to_main([alive = impl_->alive, task = std::move(task)] {
        if (*alive) task();
    });
}

void Shell::exit(int code) {
    post([impl = impl_.get(), code] { impl->quit(code); });
}

void Shell::restart() {
    post([impl = impl_.get()] {
        impl->restart_requested = true;
        impl->quit(0);
    });
}

}  // namespace vantor::web_shell
