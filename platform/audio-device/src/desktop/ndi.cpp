// check_ndi_runtime: whether the NDI runtime library is installed where its variables say.

#include <cstdlib>
#include <filesystem>

#include "vantor/audio-device/commands.hpp"

namespace vantor::audio_device {
namespace {

struct Variant {
    const char* variable;
    const char* version;
    const char* library;  ///< the runtime's own file name in that folder
};

// The order is the preference: the search stops at the first hit, so an installed version 6 hides
// a version 5.
constexpr Variant kVariants[] = {{"NDI_RUNTIME_DIR_V6", "6", "libndi.so.6"},
                                 {"NDI_RUNTIME_DIR_V5", "5", "libndi.so.5"},
                                 {"NDI_RUNTIME_DIR_V4", "4", "libndi.so.4"}};

}  // namespace

json::Value check_ndi_runtime() {
    json::Array searched;
    for (const Variant& v : kVariants) {
        const char* folder = std::getenv(v.variable);
        // A variable that is unset or empty names no folder, so it does not show up in `searched`
        // either.
        if (folder == nullptr || *folder == '\0') continue;
        searched.emplace_back(folder);
        // The versioned name is tried before the plain one. With plain `libndi.so` the reported
        // version is still the variable's; the file is not opened to ask.
        for (const char* name : {v.library, "libndi.so"}) {
            const std::filesystem::path path = std::filesystem::path(folder) / name;
            std::error_code ec;
            // With `ec` a missing or unreadable folder counts as no file instead of throwing.
            if (!std::filesystem::is_regular_file(path, ec)) continue;
            // If the V6 folder lacks the library and the V5 folder has it, `searched` lists both
            // and `version` is "5".
            return json::object({{"available", true},
                                 {"path", path.string()},
                                 {"variable", v.variable},
                                 {"version", v.version},
                                 {"searched", std::move(searched)}});
        }
    }
    return json::object({{"available", false},
                         {"path", nullptr},
                         {"variable", nullptr},
                         {"version", nullptr},
                         {"searched", std::move(searched)}});
}

}  // namespace vantor::audio_device
