// The scan: one description per bundle, then the sort and the filters that keep the picker to
// effects that can be loaded.

#include <algorithm>
#include <atomic>
#include <cctype>
#include <iterator>
#include <thread>

#include "vantor/base/log.hpp"
#include "vantor/vst3-host/module_info.hpp"
#include "vantor/vst3-host/scanner.hpp"

namespace vantor::vst3_host {
namespace {

namespace fs = std::filesystem;
constexpr log::Target kLog{"vst3_host"};
constexpr log::Target kScannerLog{"vst3_host::scanner"};

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// bytes above 0x7F are where char is signed.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return text;
}

std::string_view format_text(PluginFormat format) {
    return format == PluginFormat::Vst3 ? "Vst3" : "Vst2";
}

// "Instrument" in the sub-categories is decisive even beside "Fx", while "Synth" there is not:
// "Fx|Synth" stays in the list and "Fx|Instrument" goes.
bool is_instrument(const VstPluginInfo& plugin) {
    std::string category = lower(plugin.category), sub = lower(plugin.sub_categories);
    return category.find("instrument") != std::string::npos || category.find("synth") != std::string::npos ||
           sub.find("instrument") != std::string::npos ||
           (sub.find("synth") != std::string::npos && sub.find("fx") == std::string::npos);
}

// The whole path is searched, so a bundle is also caught by the name of a folder above it, which
// the file name test in read_bundle does not see.
bool is_shell(const VstPluginInfo& plugin) {
    std::string path = lower(plugin.path);
    return path.find("waveshell") != std::string::npos || path.find("studiorack") != std::string::npos;
}

/// The description of a bundle from its own information, or from its name alone.
std::vector<VstPluginInfo> describe_bundle(const fs::path& bundle, const std::string& name, bool has_dll) {
    std::string stem = name == ".vst3" ? name : bundle.stem().string();
    std::error_code error;
    if (fs::is_directory(bundle, error)) {
        if (auto info = read_module_info(bundle)) return describe_module(*info, stem, bundle.string(), has_dll);
    }
    // Reached for a plain file and for a folder without readable information. "Unknown" is more
    // than a text to show: lacks_vendor and name_vendor compare with it, so the spellings must
    // stay the same.
    return {VstPluginInfo{stem, bundle.string(), "Unknown", "Audio Module", "", PluginFormat::Vst3, has_dll}};
}

/// Whether a bundle's descriptions leave a maker to ask its factory for.
bool lacks_vendor(const std::vector<VstPluginInfo>& plugins) {
    // Without a shared object there is no factory to ask, so such an entry keeps "Unknown" and
    // costs no child process.
    return std::any_of(plugins.begin(), plugins.end(),
                       [](const VstPluginInfo& plugin) { return plugin.has_dll && plugin.vendor == "Unknown"; });
}

// Fills in only entries still marked "Unknown"; a maker given by the bundle's own information is
// kept.
void name_vendor(std::vector<VstPluginInfo>& plugins, const std::optional<std::string>& vendor) {
    if (!vendor) return;
    for (auto& plugin : plugins) {
        if (plugin.vendor == "Unknown") plugin.vendor = *vendor;
    }
}

/// A bundle's descriptions without asking its code anything; empty for a shell bundle.
std::vector<VstPluginInfo> read_bundle(const fs::path& bundle) {
    std::string name = bundle.filename().string();
    if (lower(name).find("waveshell") != std::string::npos) {
        kScannerLog.info("Skipping WaveShell (not loadable): {}", bundle.string());
        return {};
    }
    return describe_bundle(bundle, name, find_bundle_dll(bundle).has_value());
}

/// Children asked at once for makers: each spends most of its time starting and loading.
constexpr std::size_t kVendorReaders = 4;

}  // namespace

// Does for one bundle what the scan does for many, but without its sort and filters. An empty
// `read_vendor` means that nobody is asked, and an exception from it goes on to the caller.
std::vector<VstPluginInfo> probe_bundle(const fs::path& bundle, const VendorReader& read_vendor) {
    auto plugins = read_bundle(bundle);
    if (read_vendor && lacks_vendor(plugins)) name_vendor(plugins, read_vendor(bundle));
    return plugins;
}

// Descriptions are gathered on this thread, missing makers are filled in by several, and then the
// list is flattened, sorted, rid of duplicates and filtered. `read_vendor` is called from several
// threads at once, so it must allow that.
std::vector<VstPluginInfo> scan_plugins(const std::vector<fs::path>& folders, const VendorReader& read_vendor) {
    auto bundles = collect_vst3_bundles(folders);
    kLog.info("Found {} VST3 bundles, probing metadata...", bundles.size());
    std::vector<std::vector<VstPluginInfo>> described;
    std::vector<std::size_t> asking;  // indexes into `described` and `bundles`
    for (const auto& bundle : bundles) {
        if (auto reason = untrusted_location(bundle)) {
            kLog.warn("[scan] skipped {}: {}", bundle.string(), *reason);
            // The empty entry keeps `described` in step with `bundles`; without it the indexes in
            // `asking` would pair a maker with the wrong bundle.
            described.emplace_back();
            continue;
        }
        kLog.info("[scan] probing: {}", bundle.string());
        described.push_back(read_bundle(bundle));
        if (read_vendor && lacks_vendor(described.back())) asking.push_back(described.size() - 1);
    }
    {
        // The block ends the reading: the jthreads join when `readers` is destroyed, so all makers
        // are in place before the list is flattened. `next` is declared first so that it outlives
        // the threads using it.
        std::atomic<std::size_t> next{0};
        std::vector<std::jthread> readers;
        // With fewer bundles to ask than readers, only as many threads start as there are bundles,
        // and none for an empty list.
        for (std::size_t i = 0; i < std::min(kVendorReaders, asking.size()); ++i) {
            readers.emplace_back([&] {
                // The atomic increment gives each position to one thread only, so no two write to
                // the same entry. `described` must not grow while they run, as that would move the
                // entries.
                for (std::size_t at = next++; at < asking.size(); at = next++) {
                    // An exception that left the thread's function would end the whole program.
                    // Caught here, it costs one bundle its maker and the thread goes on to the
                    // next.
                    try {
                        name_vendor(described[asking[at]], read_vendor(bundles[asking[at]]));
                    } catch (const std::exception& error) {
                        kScannerLog.warn("No maker read for {}: {}", bundles[asking[at]].string(), error.what());
                    }
                }
            });
        }
    }
    std::vector<VstPluginInfo> plugins;
    for (auto& bundle : described) std::move(bundle.begin(), bundle.end(), std::back_inserter(plugins));
    kLog.info("VST3 scan complete: {} plugins", plugins.size());
    kLog.info("VST2 scan disabled (v0.6.11): VST2 is no longer supported, only VST3 plugins are listed");
    // Entries equal in name and format keep the order of their paths, as the sort is stable. So of
    // Echo in /usr/lib/vst3 and echo in /usr/local/lib/vst3, the first is the one that unique
    // keeps below.
    std::stable_sort(plugins.begin(), plugins.end(), [](const VstPluginInfo& a, const VstPluginInfo& b) {
        std::string left = lower(a.name), right = lower(b.name);
        return left != right ? left < right : format_text(a.format) < format_text(b.format);
    });
    // Works only on the sorted list, where equal names lie side by side. Vendor and path are not
    // compared.
    plugins.erase(std::unique(plugins.begin(), plugins.end(),
                              [](const VstPluginInfo& kept, const VstPluginInfo& next) {
                                  return lower(kept.name) == lower(next.name) && kept.format == next.format;
                              }),
                  plugins.end());
    std::size_t filtered = 0;
    // Runs after the duplicates are gone, so these are not part of `filtered`. An entry that is
    // both instrument and shell is logged and counted once, as an instrument.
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
