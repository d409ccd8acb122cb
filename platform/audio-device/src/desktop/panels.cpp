// The control panels the settings open: the desktop's sound settings; no device here has a
// vendor panel of its own.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "vantor/audio-device/commands.hpp"
#include "vantor/base/log.hpp"

extern char** environ;

namespace vantor::audio_device {
namespace {

constexpr log::Target kLog{"audio_engine::device"};

/// The program's full path from PATH, so that nothing but a file of that name is run.
std::optional<std::string> on_path(std::string_view program) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return std::nullopt;
    std::string_view rest = path;
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        if (folder.empty()) continue;  // the working folder is never searched
        std::string candidate = (std::filesystem::path(folder) / program).string();
        if (access(candidate.c_str(), X_OK) == 0 && std::filesystem::is_regular_file(candidate)) return candidate;
    }
    return std::nullopt;
}

/// Starts a program without a shell and reaps it when it ends, without waiting for it.
Status start_program(const std::string& path, const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (const int e = posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ); e != 0) {
        return fail("{} could not be started: {}", path, std::strerror(e));
    }
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return ok();
}

/// pavucontrol's tabs: 1 playback, 2 recording, 3 output devices, 4 input devices.
std::vector<std::string> pavucontrol_args(std::optional<std::string_view> tab) {
    if (!tab) return {};
    if (*tab == "playback" || *tab == "output") return {"--tab=3"};
    if (*tab == "recording" || *tab == "input") return {"--tab=4"};
    return {};
}

struct Panel {
    std::string program;
    std::vector<std::string> args;
};

/// The current desktop's own sound settings first, pavucontrol after.
std::vector<Panel> panels_for(std::optional<std::string_view> tab) {
    std::vector<Panel> panels;
    const std::string desktop = std::getenv("XDG_CURRENT_DESKTOP") != nullptr ? std::getenv("XDG_CURRENT_DESKTOP") : "";
    if (desktop.find("GNOME") != std::string::npos) panels.push_back({"gnome-control-center", {"sound"}});
    if (desktop.find("KDE") != std::string::npos) {
        panels.push_back({"systemsettings", {"kcm_pulseaudio"}});
        panels.push_back({"systemsettings5", {"kcm_pulseaudio"}});
    }
    panels.push_back({"pavucontrol", pavucontrol_args(tab)});
    return panels;
}

}  // namespace

bool device_has_vendor_panel(std::string_view) noexcept {
    return false;
}

Status open_device_properties(std::string_view device_name, bool) {
    return fail("The device \"{}\" has no vendor control panel", device_name);
}

Status open_sound_control_panel(std::optional<std::string_view> tab) {
    for (const Panel& panel : panels_for(tab)) {
        const auto path = on_path(panel.program);
        if (!path) continue;
        kLog.info("Opening the sound settings: {}", *path);
        return start_program(*path, panel.args);
    }
    return fail("No sound settings program was found: install pavucontrol");
}

}  // namespace vantor::audio_device
