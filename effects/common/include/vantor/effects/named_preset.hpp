#pragma once
/// A user preset: a name, compared byte for byte, and the settings it holds. Stored as
/// {"name": …, "data": …}; Data needs a `json::Record` and a `to_json(const Data&)`.

#include <string>
#include <string_view>
#include <tuple>

#include "vantor/base/json.hpp"
#include "vantor/base/json_record.hpp"

namespace vantor::effects {

template <class Data>
struct NamedPreset {
    std::string name;
    Data data;

    friend bool operator==(const NamedPreset&, const NamedPreset&) = default;
};

template <class Data>
[[nodiscard]] json::Value to_json(const NamedPreset<Data>& preset) {
    return json::object({{"name", preset.name}, {"data", to_json(preset.data)}});
}

}  // namespace vantor::effects

namespace vantor::json {

template <class Data>
struct Record<effects::NamedPreset<Data>> {
    static constexpr std::string_view name = "Preset";
    static constexpr auto members = std::tuple{
        member("name", &effects::NamedPreset<Data>::name, Presence::required),
        member("data", &effects::NamedPreset<Data>::data, Presence::required),
    };
};

}  // namespace vantor::json
