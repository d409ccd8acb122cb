/*
 * Maps the gate's settings and profile to and from JSON and ties the two file names to the shared
 * helpers that read and write them. The state file holds one record, loaded and saved whole; the
 * preset functions each go through a PresetFile built for that call, so nothing is cached here
 * between calls. Key names stand both in the Record member list and in to_json(), and the two must
 * agree for a saved state to load again.
 */
#include "vantor/quincegate/quincegate_files.hpp"

#include <tuple>

#include "vantor/base/json_record.hpp"
#include "vantor/effects/stored_file.hpp"

namespace vantor::json {

// The specialization has to be declared before load_record<PresetData> is first used below.
template <>
struct Record<quincegate::PresetData> {
    using D = quincegate::PresetData;
    static constexpr std::string_view name = "PresetData";
    // The seven settings must be present for a record to be valid. A record without the last two
    // still reads, with an empty profile and has_profile false.
    static constexpr auto members = std::tuple{
        member("master_threshold_db", &D::master_threshold_db, Presence::required),
        member("reduction_db", &D::reduction_db, Presence::required),
        member("attack_ms", &D::attack_ms, Presence::required),
        member("release_ms", &D::release_ms, Presence::required),
        member("sensitivity", &D::sensitivity, Presence::required),
        member("noise_mode", &D::noise_mode, Presence::required),
        member("optimize_mode", &D::optimize_mode, Presence::required),
        member("profile_db", &D::profile_db, Presence::defaulted),
        member("has_profile", &D::has_profile, Presence::defaulted),
    };
};

}  // namespace vantor::json

namespace vantor::quincegate {

namespace {

effects::PresetFile<QuinceGatePreset> presets_file(const fs::path& data_dir) {
    return effects::PresetFile<QuinceGatePreset>(quincegate_presets_path(data_dir));
}

// With a count of 0 the pointer is never read, so an empty vector's data() will do.
json::Value numbers(const float* values, std::size_t count) {
    json::Array list;
    for (std::size_t i = 0; i < count; ++i) list.emplace_back(values[i]);
    return json::Value(std::move(list));
}

}  // namespace

// Loading and saving both take the path from here; a changed name would leave settings already
// saved unread.
fs::path quincegate_state_path(const fs::path& data_dir) {
    return effects::stored_file_path(data_dir, "quincegate_state.json");
}

fs::path quincegate_presets_path(const fs::path& data_dir) {
    return effects::stored_file_path(data_dir, "quincegate_presets.json");
}

// Values go out as they stand, without limits. The profile keeps its own length: an empty one
// becomes an empty list, which apply_preset_data() later ignores because it lacks 16 values.
json::Value to_json(const PresetData& data) {
    return json::object({{"master_threshold_db", data.master_threshold_db},
                         {"reduction_db", data.reduction_db},
                         {"attack_ms", data.attack_ms},
                         {"release_ms", data.release_ms},
                         {"sensitivity", data.sensitivity},
                         {"noise_mode", data.noise_mode},
                         {"optimize_mode", data.optimize_mode},
                         {"profile_db", numbers(data.profile_db.data(), data.profile_db.size())},
                         {"has_profile", data.has_profile}});
}

std::optional<PresetData> load_quincegate_state(const fs::path& data_dir) {
    return effects::load_record<PresetData>(quincegate_state_path(data_dir));
}

Status save_quincegate_state(const fs::path& data_dir, const PresetData& data) {
    return effects::write_stored(quincegate_state_path(data_dir), to_json(data));
}

std::vector<QuinceGatePreset> load_quincegate_presets(const fs::path& data_dir) {
    return presets_file(data_dir).load();
}

std::optional<QuinceGatePreset> find_quincegate_preset(const fs::path& data_dir, std::string_view name) {
    return presets_file(data_dir).find(name);
}

Status save_quincegate_preset(const fs::path& data_dir, const QuinceGatePreset& preset) {
    return presets_file(data_dir).save_preset(preset);
}

Result<bool> delete_quincegate_preset(const fs::path& data_dir, std::string_view name) {
    return presets_file(data_dir).delete_preset(name);
}

}  // namespace vantor::quincegate
