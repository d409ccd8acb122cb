#include "vantor/app/data_folder.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "vantor/base/files.hpp"
#include "vantor/process/environment.hpp"

namespace vantor::app {
namespace fs = std::filesystem;
namespace {

/// Folders below the legacy folder that are still merged; deeper entries are left out silently.
constexpr std::uint32_t kDeepestLevel = 8;

std::optional<fs::path> known_base_folder() {
    if (auto data_home = process::variable("XDG_DATA_HOME"); data_home && fs::path(*data_home).is_absolute()) {
        return *data_home;
    }
    if (auto home = process::home_folder(); home && home->is_absolute()) return *home / ".local" / "share";
    return std::nullopt;
}

/// Without a known base the path is one that no start uses: `refuse_foreign_data_folder` stops it.
fs::path base_folder() {
    return known_base_folder().value_or("/nonexistent");
}

}  // namespace

fs::path app_data_dir() {
    return base_folder() / "NORVYKA" / "VantorStudio";
}

fs::path legacy_app_data_dir() {
    return base_folder() / "Norvika" / "VantorStudio";
}

Status refuse_foreign_data_folder() {
    if (!known_base_folder()) {
        return fail_text(
            "no home folder is known, so there is no data folder to use: set HOME, or XDG_DATA_HOME to an absolute "
            "path");
    }
    const fs::path folder = app_data_dir();
    std::error_code error;
    fs::create_directories(folder, error);
    struct stat status{};
    if (::stat(folder.c_str(), &status) != 0) {
        return fail("the data folder {} cannot be checked: {}", folder.string(), std::strerror(errno));
    }
    const auto advice = "remove it, or choose another data location with XDG_DATA_HOME";
    if (status.st_uid != ::geteuid()) {
        return fail("the data folder {} belongs to another user, so it is not used: {}", folder.string(), advice);
    }
    std::error_code listing;
    for (fs::directory_iterator entry(folder, listing), end; !listing && entry != end; entry.increment(listing)) {
        if (entry->is_symlink(error)) {
            return fail("{} in the data folder is a link, and nothing is written through one: {}",
                        entry->path().string(), "remove the link");
        }
        if (!entry->is_directory(error)) continue;
        if (::lstat(entry->path().c_str(), &status) == 0 && status.st_uid != ::geteuid()) {
            return fail("{} in the data folder belongs to another user, so the folder is not used: {}",
                        entry->path().string(), advice);
        }
    }
    if (listing) return fail("the data folder {} cannot be listed: {}", folder.string(), listing.message());
    return ok();
}

Status make_data_folder_private() {
    // "webview" is where the shell keeps the profile below the data folder it is given.
    for (const fs::path& folder : {app_data_dir(), app_data_dir() / "webview"}) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (!error) fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
        if (error) return fail("making the folder {} private failed: {}", folder.string(), error.message());
    }
    return ok();
}

std::optional<MergeCounts> migrate_legacy_data_dir() {
    fs::path legacy = legacy_app_data_dir();
    std::error_code error;
    if (!fs::is_directory(legacy, error)) return std::nullopt;
    MergeCounts counts;
    copy_missing_files(legacy, app_data_dir(), counts, 0);
    // The old folder stays as it was but for its mode: it holds the same cookies and sealed files
    // as the new one, and earlier versions left it open to other users.
    fs::permissions(legacy, fs::perms::owner_all, fs::perm_options::replace, error);
    if (error) ++counts.errors;
    return counts;
}

void copy_missing_files(const fs::path& source, const fs::path& destination, MergeCounts& counts, std::uint32_t depth) {
    if (depth > kDeepestLevel) return;
    std::error_code listing;
    for (fs::directory_iterator entry(source, listing), end; !listing && entry != end; entry.increment(listing)) {
        const fs::path name = entry->path().filename();
        if (depth == 0 && name == "logs") continue;
        const fs::path target = destination / name;
        std::error_code error;
        if (fs::is_directory(entry->path(), error)) {
            copy_missing_files(entry->path(), target, counts, depth + 1);
            continue;
        }
        // Only regular files are copied: reading a pipe or a device would stall the start.
        if (error || !fs::is_regular_file(entry->path(), error)) continue;
        if (fs::exists(target, error)) continue;
        fs::create_directories(destination, error);
        if (error) {
            ++counts.errors;
        } else if (files::copy_atomically(entry->path(), target)) {
            ++counts.copied;
        } else {
            ++counts.errors;
        }
    }
    if (listing) ++counts.errors;
}

}  // namespace vantor::app
