#pragma once
/// The gate's two files in the data folder: "quincegate_state.json" (settings and learned profile
/// as last saved, put back whenever the gate is added) and "quincegate_presets.json" (the user's
/// presets, in the order first saved). There are no built-in presets.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "vantor/base/json.hpp"
#include "vantor/base/result.hpp"
#include "vantor/quincegate/quincegate_shared.hpp"
#include "vantor/quincegate/records.hpp"

namespace vantor::quincegate {

namespace fs = std::filesystem;

[[nodiscard]] fs::path quincegate_state_path(const fs::path& data_dir);
[[nodiscard]] fs::path quincegate_presets_path(const fs::path& data_dir);

/// None when the file is missing, unreadable, not UTF-8 or no valid record.
[[nodiscard]] std::optional<PresetData> load_quincegate_state(const fs::path& data_dir);
[[nodiscard]] Status save_quincegate_state(const fs::path& data_dir, const PresetData& data);

[[nodiscard]] std::vector<QuinceGatePreset> load_quincegate_presets(const fs::path& data_dir);
[[nodiscard]] std::optional<QuinceGatePreset> find_quincegate_preset(const fs::path& data_dir, std::string_view name);
/// Replaces the data of the first preset of that name, or appends it. An unreadable presets file
/// is set aside first ("quincegate_presets.json.unreadable").
[[nodiscard]] Status save_quincegate_preset(const fs::path& data_dir, const QuinceGatePreset& preset);
[[nodiscard]] Result<bool> delete_quincegate_preset(const fs::path& data_dir, std::string_view name);

/// The stored form; a preset answers the page in it too.
[[nodiscard]] json::Value to_json(const PresetData& data);

}  // namespace vantor::quincegate
