// vantor-drive: the real core without a window, driven through standard input and output; see
// DESIGN.md. Tests and benchmarks that span modules run the program through it.
//
//     vantor-drive [--system-audio]

#include <algorithm>
#include <iostream>
#include <vector>

#include "drive/session.hpp"
#include "vantor/app/child_modes.hpp"
#include "vantor/app/core.hpp"
#include "vantor/audio-device/system.hpp"

int main(int argc, char** argv) {
    using namespace vantor;
    std::vector<std::string_view> arguments(argv, argv + argc);
    app::ChildMode mode = app::child_mode(arguments);
    if (!std::holds_alternative<std::monostate>(mode)) return app::run_child_mode(mode);

    // The simulated devices unless the real ones are asked for; chosen before any stream opens.
    const bool system_audio = std::find(arguments.begin(), arguments.end(), "--system-audio") != arguments.end();
    if (!system_audio) audio_device::use_simulated_devices();
    app::start_logging();
    drive::Output output(stdout);
    drive::DriveHandle handle(output);
    app::Core core(app::load_settings(), handle);
    core.setup_app();
    drive::Session session(core.dispatcher(), output);
    session.run(std::cin);
    return 0;
}
