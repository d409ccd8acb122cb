#pragma once
/// The description a VST3 bundle may carry of itself, Contents/moduleinfo.json: read so that the
/// scanner can name and classify a bundle's plug-ins without running any of its code.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vantor/vst3-host/scanner.hpp"

namespace vantor::vst3_host {

struct ModuleClassInfo {
    std::optional<std::string> cid, name, category, sub_categories;
};

struct ModuleInfoJson {
    std::optional<std::string> name, vendor;
    std::optional<std::vector<ModuleClassInfo>> classes;
};

/// The bundle's file, or nullopt when it is missing, unreadable, no regular file, larger than
/// 4 MiB, not valid UTF-8 or not strictly of the accepted form (one bad class spoils the whole
/// file). A FIFO or a link to a device there never holds up the scan.
[[nodiscard]] std::optional<ModuleInfoJson> read_module_info(const std::filesystem::path& bundle);

/// The same reading of the file's text.
[[nodiscard]] std::optional<ModuleInfoJson> parse_module_info(std::string_view text);

/// "Effect" when the text holds "Fx", else "Instrument" when it holds "Instrument", else
/// "Audio Module" (case-sensitive, as stored).
[[nodiscard]] std::string category_from_sub_categories(const std::string& sub_categories);

/// One description per audio class, or one named by the stem when there is none.
[[nodiscard]] std::vector<VstPluginInfo> describe_module(const ModuleInfoJson& info, const std::string& stem,
                                                         const std::string& path, bool has_dll);

}  // namespace vantor::vst3_host
