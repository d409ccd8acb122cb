// The folder walk and the look-up of a bundle's shared object.

#include <algorithm>

#include "vantor/base/log.hpp"
#include "vantor/plugin-library/trusted_location.hpp"
#include "vantor/process/environment.hpp"
#include "vantor/vst3-host/scanner.hpp"

namespace vantor::vst3_host {
namespace {

namespace fs = std::filesystem;
constexpr log::Target kLog{"vst3_host::scanner"};
constexpr int kWalkDepth = 3;  // a standard folder and two levels below it

// The ending is compared case-sensitively, and a name that is nothing but ".vst3" counts too.
bool is_bundle_name(const std::string& name) {
    return name.size() >= 5 && name.ends_with(".vst3");
}

void walk_for_bundles(const fs::path& folder, int depth, std::vector<fs::path>& found) {
    // Counts down from kWalkDepth: the start folder is read at 3, its subfolders at 2 and theirs
    // at 1. So a/b/X.vst3 is found and a/b/c/X.vst3 is not. The limit also ends the walk when a
    // symbolic link leads back up.
    if (depth == 0) return;
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) return;
    for (const auto& entry : entries) {
        std::string name = entry.path().filename().string();
        if (entry.is_directory(error)) {
            // A bundle folder is listed but not entered, so files ending in .vst3 inside it do not
            // become entries of their own.
            if (is_bundle_name(name)) {
                found.push_back(entry.path());
            } else {
                walk_for_bundles(entry.path(), depth - 1, found);
            }
        } else if (is_bundle_name(name)) {
            found.push_back(entry.path());
        }
    }
}

}  // namespace

std::optional<std::string> untrusted_location(const fs::path& bundle) {
    return plugin_library::untrusted_location(bundle);
}

// A regular file is its own shared object; a bundle folder is searched in its x86_64 Linux folder
// only. If several files match, the first one the directory yields is taken.
std::optional<fs::path> find_bundle_dll(const fs::path& plugin) {
    std::error_code error;
    if (fs::is_regular_file(plugin, error)) return plugin;
    if (!fs::is_directory(plugin, error)) return std::nullopt;
    fs::directory_iterator entries(plugin / "Contents" / "x86_64-linux", error);
    if (error) return std::nullopt;
    for (const auto& entry : entries) {
        // Only the last extension counts, so "X.so.1" does not match.
        if (entry.is_regular_file(error) && entry.path().extension() == ".so") return entry.path();
    }
    return std::nullopt;
}

// Folders are named without a look at whether they exist, which collect_vst3_bundles tests. An
// unset variable adds nothing.
std::vector<fs::path> standard_vst3_folders() {
    std::vector<fs::path> folders;
    if (auto home = process::home_folder()) folders.push_back(*home / ".vst3");
    folders.emplace_back("/usr/lib/vst3");
    folders.emplace_back("/usr/local/lib/vst3");
    if (auto value = process::variable("ProgramFiles")) folders.push_back(fs::path(*value) / "Common Files" / "VST3");
    if (auto value = process::variable("ProgramFiles(x86)")) {
        folders.push_back(fs::path(*value) / "Common Files" / "VST3");
    }
    if (auto value = process::variable("LOCALAPPDATA")) {
        folders.push_back(fs::path(*value) / "Programs" / "Common" / "VST3");
    }
    return folders;
}

std::vector<fs::path> collect_vst3_bundles(const std::vector<fs::path>& folders) {
    std::vector<fs::path> found;
    for (const auto& folder : folders) {
        std::error_code error;
        if (!fs::exists(folder, error)) continue;
        kLog.debug("Scanning VST3 directory: {}", folder.string());
        walk_for_bundles(folder, kWalkDepth, found);
    }
    // unique removes only neighbours that are equal, so the sort must come first. It also makes
    // the order independent of the directory's, which scan_plugins relies on when it chooses
    // between equal names. Paths are compared as written, so one bundle reached by two different
    // paths stays twice.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}  // namespace vantor::vst3_host
