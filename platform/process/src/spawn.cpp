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
    if (program.empty() || program.find('/') != std::string_view::npos) return std::nullopt;
    std::string folders = variable("PATH").value_or("/usr/local/bin:/usr/bin:/bin");
    std::string_view rest = folders;
    while (!rest.empty()) {
        std::size_t colon = rest.find(':');
        std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        if (!folder.starts_with('/')) continue;
        std::filesystem::path candidate = std::filesystem::path(folder) / program;
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

Status spawn_detached(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
    std::string path = program.string();
    std::vector<char*> argv;
    argv.push_back(path.data());
    std::vector<std::string> copies = arguments;
    for (auto& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int code = ::posix_spawn(&child, path.c_str(), nullptr, nullptr, argv.data(), environ);
    if (code != 0) return fail("starting {} failed: {}", path, std::strerror(code));
    std::thread([child] {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return ok();
}

Status open_with_desktop(std::string_view target) {
    if (target.starts_with('-')) return fail("refusing to open {}: it would read as an option", target);
    auto opener = find_on_path("xdg-open");
    if (!opener) return fail("xdg-open was not found on PATH");
    return spawn_detached(*opener, {std::string(target)});
}

}  // namespace vantor::process
