/*
 * Reads the JSON description that a bundle carries and turns it into plug-in entries without
 * loading any plug-in code. read_module_info fetches the bytes and parse_module_info maps them to
 * fields through the two Record specializations. describe_module then makes the entries from the
 * result. A file that is missing or does not parse gives an empty optional, so the caller can fall
 * back on the bundle's name.
 */
#include "vantor/vst3-host/module_info.hpp"

#include "vantor/base/files.hpp"
#include "vantor/base/json_record.hpp"
#include "vantor/base/text.hpp"

namespace vantor::json {

// The specializations must be declared before json::read is used with these types further down.
template <>
struct Record<vst3_host::ModuleClassInfo> {
    static constexpr std::string_view name = "ModuleClassInfo";
    static constexpr auto members = std::tuple{
        member("CID", &vst3_host::ModuleClassInfo::cid),
        member("Name", &vst3_host::ModuleClassInfo::name),
        member("Category", &vst3_host::ModuleClassInfo::category),
        member("Sub Categories", &vst3_host::ModuleClassInfo::sub_categories),
    };
};

template <>
struct Record<vst3_host::ModuleInfoJson> {
    static constexpr std::string_view name = "ModuleInfoJson";
    static constexpr auto members = std::tuple{
        member("Name", &vst3_host::ModuleInfoJson::name),
        member("Vendor", &vst3_host::ModuleInfoJson::vendor),
        member("Classes", &vst3_host::ModuleInfoJson::classes),
    };
};

}  // namespace vantor::json

namespace vantor::vst3_host {
namespace {
/// Far above any real module description (a few KiB even for a bundle of many classes).
constexpr std::uintmax_t kMaxModuleInfoBytes = 4u << 20;
}  // namespace

std::optional<ModuleInfoJson> read_module_info(const std::filesystem::path& bundle) {
    auto bytes = files::read_regular(bundle / "Contents" / "moduleinfo.json", kMaxModuleInfoBytes);
    if (!bytes) return std::nullopt;
    return parse_module_info(*bytes);
}

std::optional<ModuleInfoJson> parse_module_info(std::string_view text) {
    // The reader checks only the strings it keeps; invalid bytes in a skipped member spoil the file too.
    if (!text::is_valid_utf8(text)) return std::nullopt;
    auto info = json::read<ModuleInfoJson>(text);
    if (!info) return std::nullopt;
    return std::move(*info);
}

// "Fx" is looked for first, so "Fx|Instrument" is an "Effect". The search is case-sensitive, and a
// text with neither word, such as an empty one, gives "Audio Module".
std::string category_from_sub_categories(const std::string& sub_categories) {
    if (sub_categories.find("Fx") != std::string::npos) return "Effect";
    if (sub_categories.find("Instrument") != std::string::npos) return "Instrument";
    return "Audio Module";
}

std::vector<VstPluginInfo> describe_module(const ModuleInfoJson& info, const std::string& stem, const std::string& path,
                                           bool has_dll) {
    std::string vendor = info.vendor.value_or("Unknown");
    std::vector<VstPluginInfo> plugins;
    for (const auto& entry : info.classes.value_or(std::vector<ModuleClassInfo>{})) {
        // A module also lists classes that are not plug-ins by themselves, such as separate
        // controllers, and these are left out.
        if (entry.category != std::string("Audio Module Class")) continue;
        std::string sub = entry.sub_categories.value_or("");
        plugins.push_back({entry.name.value_or(stem), path, vendor, category_from_sub_categories(sub), sub,
                           PluginFormat::Vst3, has_dll});
    }
    // The result is never empty: a module without an audio class still gets one entry, named after
    // the bundle.
    if (plugins.empty()) plugins.push_back({stem, path, vendor, "Audio Module", "", PluginFormat::Vst3, has_dll});
    return plugins;
}

}  // namespace vantor::vst3_host
