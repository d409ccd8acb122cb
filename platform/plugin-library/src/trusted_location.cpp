#include "vantor/plugin-library/trusted_location.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include "vantor/base/result.hpp"

namespace vantor::plugin_library {
namespace {

namespace fs = std::filesystem;

/// Why `path` could be changed by someone other than its owner, or none. `holds_code` is false
/// for the folders further up, where a sticky folder is accepted.
std::optional<std::string> open_to_others(const fs::path& path, bool holds_code) {
    struct stat status{};
    if (::stat(path.c_str(), &status) != 0) return fmt::format("{} cannot be checked", path.string());
    const bool ours = status.st_uid == 0 || status.st_uid == ::geteuid();
    if (!ours) {
        return fmt::format("{} belongs to another user, who could have placed or changed its code", path.string());
    }
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) == 0) return std::nullopt;
    const bool sticky = S_ISDIR(status.st_mode) && (status.st_mode & S_ISVTX) != 0;
    if (sticky && !holds_code) return std::nullopt;
    return fmt::format("{} is writable by other users, who could have placed or changed its code", path.string());
}

/// Checks `path` and every folder above it, up to the root.
std::optional<std::string> chain_open_to_others(const fs::path& path) {
    if (auto reason = open_to_others(path, true)) return reason;
    int level = 0;
    for (fs::path folder = path.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        if (auto reason = open_to_others(folder, level++ == 0)) return reason;
        if (folder == folder.root_path()) break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> untrusted_location(const fs::path& path) {
    const fs::path absolute = fs::absolute(path).lexically_normal();
    if (auto reason = chain_open_to_others(absolute)) return reason;
    std::error_code error;
    const fs::path real = fs::canonical(absolute, error);
    if (error) return fmt::format("{} cannot be resolved", path.string());
    if (real != absolute) return chain_open_to_others(real);
    return std::nullopt;
}

}  // namespace vantor::plugin_library
