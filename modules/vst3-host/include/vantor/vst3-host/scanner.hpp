#pragma once
/// Finding installed VST3 plug-ins without running any of their code in the program itself: a
/// maker that a bundle's information does not name may be asked of its factory in a child.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantor::vst3_host {

enum class PluginFormat { Vst3, Vst2 };

struct VstPluginInfo {
    std::string name, path, vendor, category, sub_categories;
    PluginFormat format = PluginFormat::Vst3;
    bool has_dll = false;
};

/// The loadable file of a plug-in path: the path itself when it is a regular file, else the
/// first regular file with extension "so" in the bundle's Contents/x86_64-linux folder.
[[nodiscard]] std::optional<std::filesystem::path> find_bundle_dll(const std::filesystem::path& plugin);

/// ~/.vst3, /usr/lib/vst3, /usr/local/lib/vst3, then the folders below "ProgramFiles",
/// "ProgramFiles(x86)" and "LOCALAPPDATA" where those are set.
[[nodiscard]] std::vector<std::filesystem::path> standard_vst3_folders();

/// Every "*.vst3" entry up to two folder levels below each folder, never inside a bundle;
/// sorted, each path once. Folders that cannot be read are skipped.
[[nodiscard]] std::vector<std::filesystem::path> collect_vst3_bundles(
    const std::vector<std::filesystem::path>& folders);

/// Why a bundle found on disk must not be loaded, or none (see `plugin_library::untrusted_location`,
/// which every load applies again to the bundle's shared object).
[[nodiscard]] std::optional<std::string> untrusted_location(const std::filesystem::path& bundle);

/// The maker a bundle's plug-in code names, or nullopt; it must run that code in another process.
/// A scan calls it from several threads at once.
using VendorReader = std::function<std::optional<std::string>(const std::filesystem::path& bundle)>;

/// One description per bundle, named by its stem. Empty for a shell bundle. Where the bundle's
/// information names no maker ("Unknown") and it has its shared object, `read_vendor` (when
/// given) is asked, once for the bundle.
[[nodiscard]] std::vector<VstPluginInfo> probe_bundle(const std::filesystem::path& bundle,
                                                      const VendorReader& read_vendor = {});

/// The whole scan of `folders`: sorted by lower-cased name, duplicates, instruments and shell
/// plug-ins dropped, and bundles in places that other users can change left out (each with a
/// warning saying so). Never fails; what cannot be read only shrinks the list.
[[nodiscard]] std::vector<VstPluginInfo> scan_plugins(const std::vector<std::filesystem::path>& folders,
                                                      const VendorReader& read_vendor = {});
[[nodiscard]] inline std::vector<VstPluginInfo> scan_plugins(const VendorReader& read_vendor = {}) {
    return scan_plugins(standard_vst3_folders(), read_vendor);
}

}  // namespace vantor::vst3_host
