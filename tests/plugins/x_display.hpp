#pragma once
/// A private X server for the editor tests (Xvfb on a display it picks itself), and children
/// run while the test turns the main loop, so that editors go on answering meanwhile.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "eventually.hpp"
#include "vantor/plugin-window/main_loop.hpp"

extern char** environ;

namespace vantor::vst3_host::testing {

inline pid_t start(const std::vector<std::string>& argv, int keep_fd = -1) {
    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (keep_fd < 0) posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

/// Runs a program to its end while dispatching the main loop; its exit code, or -1.
inline int run_while_looping(const std::vector<std::string>& argv) {
    pid_t pid = start(argv);
    if (pid < 0) return -1;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (!plugin_window::iterate(false)) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Children of this process other than `except` (running or not yet reaped).
inline std::size_t children_except(pid_t except) {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string pid, command, state, parent;
        if (stat >> pid >> command >> state >> parent && parent == std::to_string(::getpid()) &&
            pid != std::to_string(except)) {
            ++count;
        }
    }
    return count;
}

/// Dispatches the main loop for `length`.
inline void loop_for(std::chrono::milliseconds length) {
    auto until = std::chrono::steady_clock::now() + length;
    while (std::chrono::steady_clock::now() < until) {
        if (!plugin_window::iterate(false)) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

/// Dispatches the main loop until `done` holds or `limit` passes; whether it held.
template <class Fn>
bool loop_until(Fn&& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    return vantor::testing::eventually(
        [&] {
            (void)plugin_window::iterate(false);
            return done();
        },
        limit);
}

class XDisplay {
public:
    XDisplay() {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        ::fcntl(fds[1], F_SETFD, 0);  // only the write end reaches the server
        // Xvfb writes its display number to the descriptor it is given, once it accepts clients.
        pid_ = start({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                      "-auth", "/dev/null"},
                     fds[1]);
        ::close(fds[1]);
        std::string number;
        char c;
        while (pid_ > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (number.empty()) return;
        name_ = ":" + number;
        ::setenv("DISPLAY", name_.c_str(), 1);
    }
    ~XDisplay() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        ::unsetenv("DISPLAY");
    }
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    [[nodiscard]] bool ready() const { return !name_.empty(); }
    [[nodiscard]] pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

}  // namespace vantor::vst3_host::testing
