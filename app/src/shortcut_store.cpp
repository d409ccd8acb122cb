#include "vantor/app/shortcut_store.hpp"

#include "vantor/app/data_folder.hpp"
#include "vantor/base/files.hpp"
#include "vantor/base/text.hpp"

namespace vantor::app {
namespace {

Result<ShortcutBinding> binding_from_json(const json::Value& value) {
    if (!value.is_object()) return fail("expected an object");
    const json::Value* action = value.find("action");
    const json::Value* accelerator = value.find("accelerator");
    const json::Value* enabled = value.find("enabled");
    if (action == nullptr) return fail("missing field `action`");
    if (accelerator == nullptr) return fail("missing field `accelerator`");
    if (enabled == nullptr) return fail("missing field `enabled`");
    if (!action->is_string()) return fail("`action` must be a string");
    if (!accelerator->is_string()) return fail("`accelerator` must be a string");
    if (!enabled->is_bool()) return fail("`enabled` must be a boolean");
    for (std::size_t i = 0; i < kActionNames.size(); ++i) {
        if (kActionNames[i] == action->as_string()) {
            return ShortcutBinding{static_cast<Action>(i), accelerator->as_string(), enabled->as_bool()};
        }
    }
    return fail("unknown action `{}`", action->as_string());
}

}  // namespace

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
    std::filesystem::create_directories(folder, ignored);
    return folder / "shortcuts.json";
}

json::Value to_json(const std::vector<ShortcutBinding>& bindings) {
    json::Array array;
    array.reserve(bindings.size());
    for (const auto& binding : bindings) {
        array.push_back(json::object({
            {"action", std::string(kActionNames[static_cast<std::size_t>(binding.action)])},
            {"accelerator", binding.accelerator},
            {"enabled", binding.enabled},
        }));
    }
    return array;
}

Result<std::vector<ShortcutBinding>> bindings_from_json(const json::Value& value) {
    if (!value.is_array()) return fail("expected an array of bindings");
    std::vector<ShortcutBinding> bindings;
    const auto& elements = value.as_array();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        auto binding = binding_from_json(elements[i]);
        if (!binding) return fail("element {}: {}", i, binding.error().message);
        bindings.push_back(std::move(*binding));
    }
    return bindings;
}

std::vector<ShortcutBinding> load_shortcut_bindings() {
    auto text = files::read(shortcuts_path());
    if (!text || !text::is_valid_utf8(*text)) return default_shortcut_bindings();
    auto document = json::parse(*text, json::InputForm::text);
    if (!document) return default_shortcut_bindings();
    auto bindings = bindings_from_json(*document);
    return bindings ? std::move(*bindings) : default_shortcut_bindings();
}

Status write_shortcut_bindings(const std::vector<ShortcutBinding>& bindings) {
    files::ReplaceOptions options;
    options.temporary_extension = "json.tmp";
    return files::replace(shortcuts_path(), json::write(to_json(bindings), json::Layout::pretty), options);
}

}  // namespace vantor::app
