#include <vector>

#include "vantor/app/app_main.hpp"
#include "vantor/app/child_modes.hpp"
#include "vantor/app/core.hpp"
#include "vantor/base/log.hpp"

namespace vantor::app {
namespace {

constexpr log::Target kLog{"vantor_desk_lib"};

/// Builds the application and runs it until the process ends. Until the window shell is part of
/// the build, the core starts and the program ends after its start-up hook.
int run() {
    Settings settings = load_settings();
    DesktopHandle desktop;
    Core core(std::move(settings), desktop);
    core.setup_app();
    kLog.warn("the window shell is not built yet; ending after start-up");
    return 0;
}

}  // namespace

int app_main(int argc, char** argv) {
    std::vector<std::string_view> arguments(argv, argv + argc);
    ChildMode mode = child_mode(arguments);
    if (!std::holds_alternative<std::monostate>(mode)) return run_child_mode(mode);
    start_logging();
    return run();
}

}  // namespace vantor::app
