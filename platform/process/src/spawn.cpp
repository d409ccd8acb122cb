/*
 * Both ways of running a program go through `start`, which hands back a pid that must be waited
 * for exactly once. `spawn_detached` gives it to `reap_later` at once; `run_for_at_most` polls for
 * it and gives it to `reap_later` only when the limit passes. `open_with_desktop` builds on that,
 * with the handler found by `find_on_path`.
 */
#include "vantor/process/spawn.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "vantor/process/environment.hpp"

extern char** environ;

namespace vantor::process {

std::optional<std::filesystem::path> find_on_path(std::string_view program) {
    // A name with a slash is a path already and would lead out of the folders searched.
    if (program.empty() || program.find('/') != std::string_view::npos) return std::nullopt;
    std::string folders = variable("PATH").value_or("/usr/local/bin:/usr/bin:/bin");
    std::string_view rest = folders;
    while (!rest.empty()) {
        std::size_t colon = rest.find(':');
        std::string_view folder = rest.substr(0, colon);
        // "/a::bin:/b" yields "/a", "", "bin" and "/b"; the middle two are skipped below. Without
        // a colon, substr takes all that is left and the loop ends.
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        if (!folder.starts_with('/')) continue;
        std::filesystem::path candidate = std::filesystem::path(folder) / program;
        std::error_code error;
        // Folders usually pass the X_OK test too, so the file type is checked as well.
        if (std::filesystem::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

namespace {

Result<pid_t> start(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    std::string path = program.string();
    std::vector<char*> argv;
    argv.push_back(path.data());
    std::vector<std::string> copies = arguments;
    for (auto& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int code = ::posix_spawn(&child, path.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawn returns its error code instead of setting errno.
    if (code != 0) return fail("starting {} failed: {}", path, std::strerror(code));
    return child;
}

/// Collects the child's exit status on a thread of its own, so that no zombie stays behind.
void reap_later(pid_t child) {
    // The pid is captured by value, since the detached thread outlives this call.
    std::thread([child] {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

/// What the desktop's handler says by its documented exit statuses.
std::string opener_verdict(int status) {
    switch (status) {
        case 1:
            return "xdg-open refused its arguments (exit status 1)";
        case 2:
            return "xdg-open found no such file (exit status 2)";
        case 3:
            return "xdg-open found no program to open it (exit status 3)";
        case 4:
            return "the program xdg-open chose failed to open it (exit status 4)";
        default:
            return fmt::format("xdg-open ended with exit status {}", status);
    }
}

}  // namespace

Status spawn_detached(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    auto child = start(program, arguments);
    if (!child) return tl::unexpected(child.error());
    reap_later(*child);
    return ok();
}

Result<std::optional<int>> run_for_at_most(const std::filesystem::path& program,
                                           const std::vector<std::string>& arguments, std::chrono::milliseconds limit) {
    auto child = start(program, arguments);
    if (!child) return tl::unexpected(child.error());
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(*child, &status, WNOHANG);
        // WNOHANG gives 0 while the child runs. A match means the status has been collected, so
        // the pid must not reach `reap_later` as well.
        if (done == *child) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (done < 0 && errno != EINTR)
            return fail("waiting for {} failed: {}", program.string(), std::strerror(errno));
        // Tested after waitpid, so even a limit of 0 looks once. With 25 ms the looks come at
        // about 0, 10, 20 and 30 ms, and the last one gives up.
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    reap_later(*child);
    return std::nullopt;
}

Status open_with_desktop(std::string_view target, std::chrono::milliseconds limit) {
    if (target.starts_with('-')) return fail("refusing to open {}: it would read as an option", target);
    auto opener = find_on_path("xdg-open");
    if (!opener) return fail("xdg-open was not found on PATH");
    auto ran = run_for_at_most(*opener, {std::string(target)}, limit);
    if (!ran) return tl::unexpected(ran.error());
    // An empty `*ran` means the handler was still running at the limit, so only a collected status
    // other than 0 fails.
    if (*ran && **ran != 0) return fail_text(opener_verdict(**ran));
    return ok();
}

}  // namespace vantor::process
