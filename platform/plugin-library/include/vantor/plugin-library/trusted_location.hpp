#pragma once
/// Whether a plug-in's code could have been placed or replaced by another user of the computer.
/// Checked at every load, not only when folders are scanned: a path may come from a stored chain
/// or straight from the user.

#include <filesystem>
#include <optional>
#include <string>

namespace vantor::plugin_library {

/// Why the file or bundle at `path` must not be loaded, or none: another user (not root) owns it,
/// the folder that holds it or a folder above it, or can write to one of them. Above the holding
/// folder a sticky folder that root or the user owns (such as /tmp) is accepted, as others may add
/// to it but not replace what is in it; the folder that holds the code may not even be that.
/// Links are followed, and the folders of the path they lead to are checked too.
[[nodiscard]] std::optional<std::string> untrusted_location(const std::filesystem::path& path);

}  // namespace vantor::plugin_library
