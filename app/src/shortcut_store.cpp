/*
 * Keeps the keyboard shortcut bindings as a JSON file in the application's data folder. Saving
 * turns the list into an array of objects and replaces the file; loading reads the file and falls
 * back to the built-in bindings when that fails. Both ask the same function for the path, so they
 * meet on one file, and nothing is cached between calls.
 */
#include "vantor/app/shortcut_store.hpp"

#include "vantor/app/data_folder.hpp"
#include "vantor/base/files.hpp"
#include "vantor/base/json_arguments.hpp"
#include "vantor/base/text.hpp"

namespace vantor::app {

std::vector<ShortcutBinding> default_shortcut_bindings() {
    return {
        {Action::NextSong, "CmdOrCtrl+Right", true},
        {Action::PrevSong, "CmdOrCtrl+Left", true},
        {Action::BreakLock, "F9", true},
        {Action::BgmToggle, "F5", true},
        {Action::MuteAll, "F12", true},
        {Action::VolumeUp, "CmdOrCtrl+Up", true},
        {Action::VolumeDown, "CmdOrCtrl+Down", true},
        {Action::RehearsalToggle, "CmdOrCtrl+Shift+R", true},
    };
}

std::filesystem::path shortcuts_path() {
    std::filesystem::path folder = app_data_dir();
    std::error_code ignored;
    // The error is dropped here: a caller learns of an unusable folder from its own read or write.
    std::filesystem::create_directories(folder, ignored);
    return folder / "shortcuts.json";
}

json::Value to_json(const std::vector<ShortcutBinding>& bindings) {
    json::Array array;
    array.reserve(bindings.size());
    for (const auto& binding : bindings) {
        // The enum's value is the index into kActionNames, so the names must stay in the order of
        // Action.
        array.push_back(json::object({
            {"action", std::string(kActionNames[static_cast<std::size_t>(binding.action)])},
            {"accelerator", binding.accelerator},
            {"enabled", binding.enabled},
        }));
    }
    return array;
}

Result<std::vector<ShortcutBinding>> bindings_from_json(const json::Value& value) {
    return json::to_list<ShortcutBinding>(value);
}

std::vector<ShortcutBinding> load_shortcut_bindings() {
    auto text = files::read(shortcuts_path());
    if (!text || !text::is_valid_utf8(*text)) return default_shortcut_bindings();
    // Read from the bytes, not a parsed value, so that a field given twice is refused.
    auto bindings = json::read<std::vector<ShortcutBinding>>(*text, json::InputForm::text);
    // One binding that cannot be read drops the whole list for the defaults; the two are not
    // mixed.
    return bindings ? std::move(*bindings) : default_shortcut_bindings();
}

Status write_shortcut_bindings(const std::vector<ShortcutBinding>& bindings) {
    files::ReplaceOptions options;
    options.temporary_extension = "json.tmp";
    return files::replace(shortcuts_path(), json::write(to_json(bindings), json::Layout::pretty), options);
}

}  // namespace vantor::app
