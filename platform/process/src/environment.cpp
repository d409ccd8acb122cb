/*
 * Answers come from the environment first and then from the system: the password database for the
 * home folder, /proc for the executable.
 */
#include "vantor/process/environment.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace vantor::process {

std::optional<std::string> variable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

bool set_variable_if_unset(const std::string& name, const std::string& value) {
    // Checked beforehand because setenv without overwriting also returns 0 when it leaves an
    // existing value alone.
    if (std::getenv(name.c_str()) != nullptr) return false;
    return ::setenv(name.c_str(), value.c_str(), 0) == 0;
}

std::optional<std::filesystem::path> home_folder() {
    // An empty HOME counts as missing here, unlike in `variable`.
    if (auto home = variable("HOME"); home && !home->empty()) return std::filesystem::path(*home);
    long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it has no suggestion. The entry's strings live in this buffer, so the
    // path is built before it goes.
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr || found->pw_dir[0] == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(found->pw_dir);
}

std::optional<std::filesystem::path> executable_path() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    return path;
}

}  // namespace vantor::process
