#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "vantor/app-config/app_context.hpp"
#include "vantor/app-config/embedded.hpp"
#include "vantor/base/log.hpp"
#include "vantor/web-shell/shell.hpp"

namespace {

constexpr vantor::log::Target kLog{"vantor_desk"};

std::filesystem::path data_dir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = xdg != nullptr && *xdg != '\0' ? std::filesystem::path(xdg)
                                       : home != nullptr              ? std::filesystem::path(home) / ".local/share"
                                                                      : std::filesystem::path(".");
    return base / "NORVYKA" / "VantorStudio";
}

std::string setting(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

int main(int argc, char** argv) {
    namespace shell = vantor::web_shell;
    vantor::log::install_stderr("info", vantor::log::Style::automatic);

    auto context = vantor::app_config::build_app_context(shell::FileTable(vantor::page::files()),
                                                         {setting("VANTOR_WEB_SERVICE_URL"), ""});
    if (!context) {
        kLog.error("Building the application context failed: {}", context.error().message);
        return 101;
    }
    shell::ShellOptions options = vantor::app_config::shell_options(*context);
    options.data_dir = data_dir();
    options.automation = shell::automation_requested(argc, argv);
    options.restart_arguments.assign(argv, argv + argc);
    options.on_ready = [] { kLog.info("Vantor Studio started"); };

    auto created = shell::Shell::create(std::move(options));
    if (!created) {
        kLog.error("{}", created.error().message);
        return 1;
    }
    return (*created)->run(context->main_window);
}
