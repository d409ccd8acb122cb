#include "vantor/app/app_main.hpp"

#include <filesystem>
#include <system_error>
#include <vector>

#include "shell_adapter.hpp"
#include "updater_bridge.hpp"
#include "vantor/app-config/app_context.hpp"
#include "vantor/app-config/embedded.hpp"
#include "vantor/app/child_modes.hpp"
#include "vantor/app/core.hpp"
#include "vantor/app/data_folder.hpp"
#include "vantor/app/single_copy.hpp"
#include "vantor/base/log.hpp"

namespace vantor::app {
namespace {

constexpr log::Target kLog{"vantor_desk_lib"};

/// Exit code of a start that cannot go on.
constexpr int kFatal = 101;

/// The program's own file, read before anything could replace it: an update renames a new file
/// over it, and the restart starts that one.
std::filesystem::path own_executable() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) kLog.warn("[update] the program's own file is unknown: {}", error.message());
    return error ? std::filesystem::path() : path;
}

/// A start on a data folder that another copy holds: that copy's window comes to the front, and
/// this one says so and ends, having read nothing of the folder.
int hand_over() {
    start_logging_beside_first_copy();
    const std::string message = already_running_message();
    const bool answered = hand_over_to_first_copy(app_data_dir());
    kLog.info("another copy runs on {}; {}", app_data_dir().string(),
              answered ? "its window was brought to the front" : "it did not answer");
    kLog.info("{}", message);
    web_shell::show_message_alone({.title = "Vantor Studio", .message = message});
    return 0;
}

/// Builds the application around the core and runs the window event loop until it ends.
int run(int argc, char** argv) {
    Settings settings = load_settings();
    auto context = app_config::build_app_context(web_shell::FileTable(page::files()),
                                                 {settings.web_service_url, settings.update_public_key});
    if (!context) {
        kLog.error("building the generated application context failed: {}", context.error().message);
        return kFatal;
    }
    ShellHandle handle;
    Core core(std::move(settings), handle);

    web_shell::ShellOptions options = app_config::shell_options(*context);
    options.data_dir = app_data_dir();
    options.automation = web_shell::automation_requested(argc, argv);
    options.restart_arguments.assign(argv, argv + argc);
    options.executable = own_executable();
    options.updater = updater_bridge(
        {context->updater.endpoints, context->updater.pubkey, std::string(app_config::kVersion), options.executable},
        core.runtime(), handle);
    options.on_call = dispatch_through(core.dispatcher());
    options.page_settings = page_settings(core.settings());
    options.on_ready = [&core] { core.setup_app(); };
    auto shell = web_shell::Shell::create(std::move(options));
    if (!shell) {
        kLog.error("running the application failed: {}", shell.error().message);
        return kFatal;
    }
    handle.attach(**shell);
    HandOverListener later_starts(app_data_dir(), [&handle, &shell = **shell] {
        handle.post_to_main([&shell] {
            if (auto shown = shell.present_window("main"); !shown) kLog.warn("{}", shown.error().message);
        });
    });
    int code = (*shell)->run(context->main_window);
    handle.detach();
    return code;
}

}  // namespace

int app_main(int argc, char** argv) {
    std::vector<std::string_view> arguments(argv, argv + argc);
    ChildMode mode = child_mode(arguments);
    if (!std::holds_alternative<std::monostate>(mode)) return run_child_mode(mode);
    refuse_foreign_data_folder_or_exit();
    auto lock = FolderLock::take(app_data_dir());
    if (lock && !lock->has_value()) return hand_over();
    start_logging();
    if (!lock) kLog.warn("{}; other copies are not kept out", lock.error().message);
    return run(argc, argv);
}

}  // namespace vantor::app
