#pragma once
/// The equaliser's two files in the data folder: "tessel_eq_state.json" (the last saved settings,
/// applied when the equaliser is added) and "tessel_eq_presets.json" (the user's presets). Four
/// built-in presets are compiled in and never stored; the list the user sees merges both.
/// Values are stored as they stand; limits apply when settings reach the equaliser.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "vantor/base/json.hpp"
#include "vantor/base/result.hpp"
#include "vantor/tessel-eq/records.hpp"

namespace vantor::tessel_eq {

namespace fs = std::filesystem;

/// `data_dir` joined with the file name, the folder created first.
[[nodiscard]] fs::path tessel_eq_state_path(const fs::path& data_dir);
[[nodiscard]] fs::path tessel_eq_presets_path(const fs::path& data_dir);

/// None when the file is missing or unreadable (a repeated key, a missing "bands", an unknown
/// filter name …).
[[nodiscard]] std::optional<PresetData> load_tessel_eq_state(const fs::path& data_dir);
[[nodiscard]] Status save_tessel_eq_state(const fs::path& data_dir, const PresetData& data);

/// The user presets in file order; none when the file is missing or unreadable.
[[nodiscard]] std::vector<TesselEqPreset> load_tessel_eq_presets(const fs::path& data_dir);

[[nodiscard]] std::vector<TesselEqPreset> builtin_tessel_eq_presets();
/// The built-ins that no user preset hides by name, then the user presets.
[[nodiscard]] std::vector<TesselEqPreset> list_tessel_eq_presets(const fs::path& data_dir);
[[nodiscard]] std::optional<TesselEqPreset> find_tessel_eq_preset(const fs::path& data_dir, std::string_view name);
/// Replaces the data of the first user preset of that name, or appends it. An unreadable presets
/// file is set aside first ("tessel_eq_presets.json.unreadable").
[[nodiscard]] Status save_tessel_eq_preset(const fs::path& data_dir, const TesselEqPreset& preset);
/// True when user presets of that name were removed and the file rewritten; built-ins stay.
[[nodiscard]] Result<bool> delete_tessel_eq_preset(const fs::path& data_dir, std::string_view name);

/// The stored forms; a preset and the state's bands answer the page in them too.
[[nodiscard]] json::Value to_json(const BandState& band);
[[nodiscard]] json::Value to_json(const PresetData& data);

}  // namespace vantor::tessel_eq
