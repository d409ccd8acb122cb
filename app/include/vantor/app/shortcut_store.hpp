#pragma once
/// The user's key bindings for the eight live actions, kept in "shortcuts.json" in the data
/// folder. The core only stores them: nothing registers or acts on them.
///
/// The list is kept as saved: in its order, possibly empty, lacking actions or repeating them.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vantor/base/json.hpp"
#include "vantor/base/json_enumeration.hpp"
#include "vantor/base/json_record.hpp"
#include "vantor/base/result.hpp"

namespace vantor::app {

enum class Action { NextSong, PrevSong, BreakLock, BgmToggle, MuteAll, VolumeUp, VolumeDown, RehearsalToggle };

/// The JSON names, in `Action` order.
inline constexpr std::array<std::string_view, 8> kActionNames = {
    "NextSong", "PrevSong", "BreakLock", "BgmToggle", "MuteAll", "VolumeUp", "VolumeDown", "RehearsalToggle",
};

struct ShortcutBinding {
    Action action = Action::NextSong;
    std::string accelerator;  ///< e.g. "CmdOrCtrl+Shift+R"; never parsed or checked
    bool enabled = false;

    friend bool operator==(const ShortcutBinding&, const ShortcutBinding&) = default;
};

/// All eight actions, enabled, in `Action` order.
[[nodiscard]] std::vector<ShortcutBinding> default_shortcut_bindings();

/// The data folder's "shortcuts.json"; the folder is created (a failure shows at the file).
[[nodiscard]] std::filesystem::path shortcuts_path();

/// The stored list; the defaults when the file is missing, unreadable, not UTF-8 or malformed in
/// any part. Never rewrites the file.
[[nodiscard]] std::vector<ShortcutBinding> load_shortcut_bindings();

/// Replaces the file whole (through "shortcuts.json.tmp"); the error names the failing step.
[[nodiscard]] Status write_shortcut_bindings(const std::vector<ShortcutBinding>& bindings);

/// The JSON form: objects with "action", "accelerator" and "enabled", in that order.
[[nodiscard]] json::Value to_json(const std::vector<ShortcutBinding>& bindings);

/// Reads a JSON array of complete bindings, each field once; other members are skipped.
[[nodiscard]] Result<std::vector<ShortcutBinding>> bindings_from_json(const json::Value& value);

}  // namespace vantor::app

namespace vantor::json {

/// An action travels as its exact name.
template <>
struct Enumeration<app::Action> {
    static constexpr auto texts = app::kActionNames;
};

template <>
struct Record<app::ShortcutBinding> {
    static constexpr std::string_view name = "ShortcutBinding";
    static constexpr auto members = std::tuple{
        member("action", &app::ShortcutBinding::action, Presence::required),
        member("accelerator", &app::ShortcutBinding::accelerator, Presence::required),
        member("enabled", &app::ShortcutBinding::enabled, Presence::required),
    };
};

}  // namespace vantor::json
