/*
 * Keeps the equaliser's state and the user's presets as two JSON files in the data folder. Reading
 * goes through the Reader and Record descriptions, writing through the to_json functions, so the
 * member names in both must agree. Listing and finding presets merge the user's file with the
 * built-ins, while saving and deleting touch the user's file alone.
 */
#include "vantor/tessel-eq/tessel_eq_files.hpp"

#include <algorithm>
#include <tuple>

#include "vantor/base/json_record.hpp"
#include "vantor/effects/stored_file.hpp"

namespace vantor::json {

// Converts a stored name to the enum. A token that is no string is reported as a wrong type, an
// unknown name such as "notch" as a wrong value, and `out` is written only on success.
template <>
struct Reader<tessel_eq::FilterType> {
    static std::string expected() { return "a filter type"; }
    static Read<void> from(Source& source, const Token& token, tessel_eq::FilterType& out) {
        if (token.kind != Token::Kind::string) return tl::unexpected(invalid_type(source, token, expected()));
        const auto type = tessel_eq::parse_filter_type(token.text);
        if (!type) return tl::unexpected(invalid_value(source, token, expected()));
        out = *type;
        return {};
    }
};

// All members are required, so a single band without "enabled" makes the whole file unreadable
// rather than giving a half-filled band.
template <>
struct Record<tessel_eq::BandState> {
    using B = tessel_eq::BandState;
    static constexpr std::string_view name = "BandState";
    static constexpr auto members = std::tuple{
        member("freq", &B::freq, Presence::required),
        member("gain_db", &B::gain_db, Presence::required),
        member("q", &B::q, Presence::required),
        member("filter_type", &B::filter_type, Presence::required),
        member("enabled", &B::enabled, Presence::required),
    };
};

// Only the bands are required: `{"bands":[]}` reads as 0 dB output gain with automatic gain off.
template <>
struct Record<tessel_eq::PresetData> {
    using D = tessel_eq::PresetData;
    static constexpr std::string_view name = "PresetData";
    static constexpr auto members = std::tuple{
        member("bands", &D::bands, Presence::required),
        member("output_gain_db", &D::output_gain_db, Presence::defaulted),
        member("auto_gain", &D::auto_gain, Presence::defaulted),
    };
};

}  // namespace vantor::json

namespace vantor::tessel_eq {

namespace {

constexpr std::string_view kStateFile = "tessel_eq_state.json";
constexpr std::string_view kPresetsFile = "tessel_eq_presets.json";

// Made afresh from the path for each call, so no list of presets is held here between calls.
effects::PresetFile<TesselEqPreset> presets_file(const fs::path& data_dir) {
    return effects::PresetFile<TesselEqPreset>(tessel_eq_presets_path(data_dir));
}

}  // namespace

fs::path tessel_eq_state_path(const fs::path& data_dir) {
    return effects::stored_file_path(data_dir, kStateFile);
}

fs::path tessel_eq_presets_path(const fs::path& data_dir) {
    return effects::stored_file_path(data_dir, kPresetsFile);
}

// The filter type is stored by name, so files do not depend on the numbers behind the enum.
json::Value to_json(const BandState& band) {
    return json::object({{"freq", band.freq},
                         {"gain_db", band.gain_db},
                         {"q", band.q},
                         {"filter_type", filter_type_name(band.filter_type)},
                         {"enabled", band.enabled}});
}

json::Value to_json(const PresetData& data) {
    json::Array bands;
    for (const auto& band : data.bands) bands.push_back(to_json(band));
    return json::object(
        {{"bands", std::move(bands)}, {"output_gain_db", data.output_gain_db}, {"auto_gain", data.auto_gain}});
}

std::optional<PresetData> load_tessel_eq_state(const fs::path& data_dir) {
    return effects::load_record<PresetData>(tessel_eq_state_path(data_dir));
}

Status save_tessel_eq_state(const fs::path& data_dir, const PresetData& data) {
    return effects::write_stored(tessel_eq_state_path(data_dir), to_json(data));
}

std::vector<TesselEqPreset> load_tessel_eq_presets(const fs::path& data_dir) {
    return presets_file(data_dir).load();
}

// Built-ins come first, without those whose name the user has taken, then the user's presets in
// file order. A replaced built-in therefore moves from its old place to the user's part of the
// list.
std::vector<TesselEqPreset> list_tessel_eq_presets(const fs::path& data_dir) {
    const auto user = load_tessel_eq_presets(data_dir);
    auto list = builtin_tessel_eq_presets();
    std::erase_if(list, [&](const TesselEqPreset& builtin) {
        return std::any_of(user.begin(), user.end(), [&](const TesselEqPreset& p) { return p.name == builtin.name; });
    });
    list.insert(list.end(), user.begin(), user.end());
    return list;
}

// Searching the merged list makes the user's version win over a built-in, and the first of several
// equal names win. The result is a copy, since the list ends with the loop.
std::optional<TesselEqPreset> find_tessel_eq_preset(const fs::path& data_dir, std::string_view name) {
    for (auto& preset : list_tessel_eq_presets(data_dir)) {
        if (preset.name == name) return preset;
    }
    return std::nullopt;
}

Status save_tessel_eq_preset(const fs::path& data_dir, const TesselEqPreset& preset) {
    return presets_file(data_dir).save_preset(preset);
}

// Gives false for a built-in that the user has not replaced. Deleting a replacement makes the
// built-in appear again.
Result<bool> delete_tessel_eq_preset(const fs::path& data_dir, std::string_view name) {
    return presets_file(data_dir).delete_preset(name);
}

}  // namespace vantor::tessel_eq
