// vantor-drive: the real core without a window, driven through standard input and output; see
// docs/drive.md. Tests and benchmarks that span modules run the program through it.
//
//     vantor-drive [--system-audio]

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <vector>

#include "drive/session.hpp"
#include "vantor/app/child_modes.hpp"
#include "vantor/app/core.hpp"
#include "vantor/app/data_folder.hpp"
#include "vantor/app/single_copy.hpp"
#include "vantor/audio-device/system.hpp"
#include "vantor/base/log.hpp"
#include "vantor/bgm-player/installed_player.hpp"

int main(int argc, char** argv) {
    using namespace vantor;
    std::vector<std::string_view> arguments(argv, argv + argc);
    app::ChildMode mode = app::child_mode(arguments);
    if (!std::holds_alternative<std::monostate>(mode)) return app::run_child_mode(mode);

    // The simulated devices unless the real ones are asked for; chosen before any stream opens.
    const bool system_audio = std::find(arguments.begin(), arguments.end(), "--system-audio") != arguments.end();
    if (!system_audio) audio_device::use_simulated_devices();
    // The reply stream is the contract: a log reader that has gone must not end the drive, and
    // whatever a plug-in prints goes to standard error, never between two replies.
    std::signal(SIGPIPE, SIG_IGN);
    std::FILE* replies = ::fdopen(::dup(STDOUT_FILENO), "w");
    if (replies == nullptr || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        std::perror("vantor-drive: setting up the reply stream failed");
        return 1;
    }
    drive::Output output(replies);
    app::refuse_foreign_data_folder_or_exit();
    auto lock = app::FolderLock::take(app::app_data_dir());
    if (lock && !lock->has_value()) {
        app::start_logging_beside_first_copy();
        vantor::log::Target{"vantor_desk"}.info("another copy runs on {}; every command is refused",
                                                app::app_data_dir().string());
        drive::Session refusing(app::already_running_message(), output);
        refusing.run(std::cin);
        return 0;
    }
    app::start_logging();
    if (!lock) vantor::log::Target{"vantor_desk"}.warn("{}; other copies are not kept out", lock.error().message);
    drive::DriveHandle handle(output);
    app::Core core(app::load_settings(), handle);
    core.setup_app();
    if (audio_device::SimulatedDevices* devices = audio_device::simulated_devices()) {
        auto backing = core.states().audio().with([](audio_engine::AudioPipeline& p) { return p.backing(); });
        if (backing) bgm_player::pace_renders_to_decoder(*devices, *backing);
    }
    drive::Session session(core.dispatcher(), output);
    session.run(std::cin);
    return 0;
}
