// The scan: one description per bundle, then the sort and the filters that keep the picker to
// effects that can be loaded.

#include <algorithm>
#include <cctype>

#include "vantor/base/log.hpp"
#include "vantor/vst3-host/module_info.hpp"
#include "vantor/vst3-host/scanner.hpp"

namespace vantor::vst3_host {
namespace {

namespace fs = std::filesystem;
constexpr log::Target kLog{"vst3_host"};
constexpr log::Target kScannerLog{"vst3_host::scanner"};

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return text;
}

std::string_view format_text(PluginFormat format) {
    return format == PluginFormat::Vst3 ? "Vst3" : "Vst2";
}

bool is_instrument(const VstPluginInfo& plugin) {
    std::string category = lower(plugin.category), sub = lower(plugin.sub_categories);
    return category.find("instrument") != std::string::npos || category.find("synth") != std::string::npos ||
           sub.find("instrument") != std::string::npos ||
           (sub.find("synth") != std::string::npos && sub.find("fx") == std::string::npos);
}

bool is_shell(const VstPluginInfo& plugin) {
    std::string path = lower(plugin.path);
    return path.find("waveshell") != std::string::npos || path.find("studiorack") != std::string::npos;
}

}  // namespace

std::vector<VstPluginInfo> probe_bundle(const fs::path& bundle) {
    std::string name = bundle.filename().string();
    if (lower(name).find("waveshell") != std::string::npos) {
        kScannerLog.info("Skipping WaveShell (not loadable): {}", bundle.string());
        return {};
    }
    std::string stem = name == ".vst3" ? name : bundle.stem().string();
    bool has_dll = find_bundle_dll(bundle).has_value();
    std::error_code error;
    if (fs::is_directory(bundle, error)) {
        if (auto info = read_module_info(bundle)) return describe_module(*info, stem, bundle.string(), has_dll);
    }
    return {VstPluginInfo{stem, bundle.string(), "Unknown", "Audio Module", "", PluginFormat::Vst3, has_dll}};
}

std::vector<VstPluginInfo> scan_plugins(const std::vector<fs::path>& folders) {
    auto bundles = collect_vst3_bundles(folders);
    kLog.info("Found {} VST3 bundles, probing metadata...", bundles.size());
    std::vector<VstPluginInfo> plugins;
    for (const auto& bundle : bundles) {
        if (auto reason = untrusted_location(bundle)) {
            kLog.warn("[scan] skipped {}: {}", bundle.string(), *reason);
            continue;
        }
        kLog.info("[scan] probing: {}", bundle.string());
        for (auto& plugin : probe_bundle(bundle)) plugins.push_back(std::move(plugin));
    }
    kLog.info("VST3 scan complete: {} plugins", plugins.size());
    kLog.info("VST2 scan disabled (v0.6.11): VST2 is no longer supported, only VST3 plugins are listed");
    std::stable_sort(plugins.begin(), plugins.end(), [](const VstPluginInfo& a, const VstPluginInfo& b) {
        std::string left = lower(a.name), right = lower(b.name);
        return left != right ? left < right : format_text(a.format) < format_text(b.format);
    });
    plugins.erase(std::unique(plugins.begin(), plugins.end(),
                              [](const VstPluginInfo& kept, const VstPluginInfo& next) {
                                  return lower(kept.name) == lower(next.name) && kept.format == next.format;
                              }),
                  plugins.end());
    std::size_t filtered = 0;
    std::erase_if(plugins, [&](const VstPluginInfo& plugin) {
        if (is_instrument(plugin)) {
            kLog.info("Filtered out instrument: {} [{}] ({})", plugin.name, plugin.category, plugin.sub_categories);
        } else if (is_shell(plugin)) {
            kLog.info("Filtered out Waves plugin: {} ({})", plugin.name, plugin.path);
        } else {
            return false;
        }
        ++filtered;
        return true;
    });
    kLog.info("Total plugin scan complete: {} plugins ({} filtered, {} VST3, 0 VST2)", plugins.size(), filtered,
              plugins.size());
    return plugins;
}

}  // namespace vantor::vst3_host
