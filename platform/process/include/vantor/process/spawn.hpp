#pragma once
/// Starting other programs. Programs are started directly with an argument list, never through
/// a shell, so no argument is ever read as a command.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vantor/base/result.hpp"

namespace vantor::process {

/// The first executable regular file called `program` in the folders of `$PATH`. Only absolute
/// entries are searched: an empty or relative one would depend on the working folder.
[[nodiscard]] std::optional<std::filesystem::path> find_on_path(std::string_view program);

/// Starts `program` with `arguments` and returns without waiting; a thread of its own collects
/// the exit status so that no zombie stays behind.
[[nodiscard]] Status spawn_detached(const std::filesystem::path& program, const std::vector<std::string>& arguments);

/// Hands `target` (an address or a file) to the desktop's handler, `xdg-open`, as its only
/// argument. A target that starts with "-" is refused, since it would read as an option.
[[nodiscard]] Status open_with_desktop(std::string_view target);

}  // namespace vantor::process
