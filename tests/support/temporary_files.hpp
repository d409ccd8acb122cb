#pragma once
/// What a save may leave behind: its temporary sibling ("settings.json.tmp-k3XwQ9").

#include <filesystem>
#include <string>

namespace vantor::testing {

/// Whether `folder` holds a save's temporary sibling.
inline bool holds_temporary_file(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().filename().string().find(".tmp-") != std::string::npos) return true;
    }
    return false;
}

}  // namespace vantor::testing
