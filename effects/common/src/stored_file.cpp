/*
 * Does the disk work beneath the header's load and save templates, keeping no state and taking no
 * lock; PresetFile holds its own around save_preset and delete_preset.
 */
#include "vantor/effects/stored_file.hpp"

#include <system_error>

#include <fmt/format.h>

namespace vantor::effects {

fs::path stored_file_path(const fs::path& data_dir, std::string_view file_name) {
    std::error_code ignored;
    fs::create_directories(data_dir, ignored);
    return data_dir / file_name;
}

Status write_stored(const fs::path& path, const json::Value& value) {
    return files::replace(path, json::write(value, json::Layout::pretty), {.temporary_extension = "json.tmp"});
}

std::optional<std::string> read_stored_bytes(const fs::path& path) {
    auto bytes = files::read(path);
    // The reason for the failure is dropped here, so PresetFile::parse calls files::read itself to
    // tell a missing file from an unreadable one.
    if (!bytes) return std::nullopt;
    return std::move(*bytes);
}

Status set_aside(const fs::path& path) {
    for (int n = 1;; ++n) {
        fs::path aside = path;
        aside += n == 1 ? std::string(".unreadable") : fmt::format(".unreadable-{}", n);
        std::error_code error;
        // A POSIX rename replaces an existing target, so taken names are skipped: with .unreadable
        // and .unreadable-2 present, n reaches 3.
        if (fs::exists(aside, error)) continue;
        fs::rename(path, aside, error);
        if (error) return fail("setting aside unreadable {} failed: {}", path.string(), error.message());
        return ok();
    }
}

}  // namespace vantor::effects
