#pragma once
/// The state and preset files of the built-in effects: JSON with two-space indentation, replaced
/// whole through a "json.tmp" sibling, read anew by every operation.
///
/// A file that is missing or unreadable reads as none (a state) or as no presets. A presets file
/// that exists but cannot be read is renamed aside before a save writes a new one, so that one
/// bad entry never costs the user every other preset.

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vantor/base/files.hpp"
#include "vantor/base/json.hpp"
#include "vantor/base/json_read.hpp"
#include "vantor/base/result.hpp"

namespace vantor::effects {

namespace fs = std::filesystem;

/// `data_dir` joined with `file_name`; creates the folder first (a failure shows in the next
/// write, not here).
[[nodiscard]] fs::path stored_file_path(const fs::path& data_dir, std::string_view file_name);

/// Writes `value` pretty-printed, without a final newline, through the "json.tmp" sibling.
[[nodiscard]] Status write_stored(const fs::path& path, const json::Value& value);

/// The file's bytes, or none when it is missing or cannot be read.
[[nodiscard]] std::optional<std::string> read_stored_bytes(const fs::path& path);

/// Renames an unreadable file to the first free "<name>.unreadable", "<name>.unreadable-2", …
[[nodiscard]] Status set_aside(const fs::path& path);

/// A record T stored alone ("…_state.json"). `to_json(const T&)` must be visible by lookup.
template <class T>
[[nodiscard]] std::optional<T> load_record(const fs::path& path) {
    const auto bytes = read_stored_bytes(path);
    if (!bytes) return std::nullopt;
    auto record = json::read<T>(*bytes);
    if (!record) return std::nullopt;
    return std::move(*record);
}

/// A list of named presets ("…_presets.json"): P has a `name` and `to_json(const P&)`. Saves and
/// deletes of one kind of preset are serialised by one lock around read, change and write.
template <class P>
class PresetFile {
public:
    explicit PresetFile(fs::path path) : path_(std::move(path)) {}

    [[nodiscard]] const fs::path& path() const noexcept { return path_; }

    /// The user presets in file order; none when the file is missing or unreadable.
    [[nodiscard]] std::vector<P> load() const { return parse().value_or(std::vector<P>{}); }

    [[nodiscard]] Status save(const std::vector<P>& presets) const {
        json::Array list;
        for (const P& preset : presets) list.push_back(to_json(preset));
        return write_stored(path_, json::Value(std::move(list)));
    }

    /// The first preset named exactly `name`.
    [[nodiscard]] std::optional<P> find(std::string_view name) const {
        for (auto& preset : load()) {
            if (preset.name == name) return preset;
        }
        return std::nullopt;
    }

    /// Replaces the data of the first preset of that name, keeping its place, or appends.
    [[nodiscard]] Status save_preset(const P& preset) const {
        std::lock_guard lock(mutex());
        auto presets = parse();
        if (!presets) {
            if (auto aside = set_aside(path_); !aside) return aside;
            presets.emplace();
        }
        auto same = std::find_if(presets->begin(), presets->end(), [&](const P& p) { return p.name == preset.name; });
        if (same != presets->end()) {
            same->data = preset.data;
        } else {
            presets->push_back(preset);
        }
        return save(*presets);
    }

    /// Removes every preset of that name; false, and no write, when none had it.
    [[nodiscard]] Result<bool> delete_preset(std::string_view name) const {
        std::lock_guard lock(mutex());
        auto presets = load();
        const auto removed = std::erase_if(presets, [&](const P& p) { return p.name == name; });
        if (removed == 0) return false;
        if (auto written = save(presets); !written) return tl::unexpected(written.error());
        return true;
    }

private:
    /// The list, an empty list for a missing file, or none for a file that cannot be read.
    [[nodiscard]] std::optional<std::vector<P>> parse() const {
        const auto bytes = files::read(path_);
        if (!bytes) {
            if (bytes.error().kind == files::ReadFailure::not_found) return std::vector<P>{};
            return std::nullopt;
        }
        auto presets = json::read<std::vector<P>>(*bytes);
        if (!presets) return std::nullopt;
        return std::move(*presets);
    }

    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }

    fs::path path_;
};

}  // namespace vantor::effects
