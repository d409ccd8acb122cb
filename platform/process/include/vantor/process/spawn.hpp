#pragma once
/// Starting other programs. Programs are started directly with an argument list, never through
/// a shell, so no argument is ever read as a command.

#include <chrono>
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

/// Starts `program` with `arguments` and waits at most `limit` for it: its exit status (128 +
/// the signal that ended it), or nullopt when it still runs then, its status collected later by
/// a thread of its own. Fails only when it cannot be started.
[[nodiscard]] Result<std::optional<int>> run_for_at_most(const std::filesystem::path& program,
                                                         const std::vector<std::string>& arguments,
                                                         std::chrono::milliseconds limit);

/// Hands `target` (an address or a file) to the desktop's handler, `xdg-open`, as its only
/// argument, and waits at most `limit` for its verdict: an exit status other than 0 (nothing
/// can open it, say) is a failure that says why. The handler normally returns as soon as it has
/// started the browser; one still running at `limit` waits for the browser it started, and
/// counts as a success. A target that starts with "-" is refused, since it would read as an
/// option.
[[nodiscard]] Status open_with_desktop(std::string_view target,
                                       std::chrono::milliseconds limit = std::chrono::seconds(2));

}  // namespace vantor::process
