#pragma once
/// Optional ".env" files that seed the environment at start. A variable that already has a value
/// keeps it, and an earlier file wins over a later one. The program reads no key of its own from
/// them; they only prepare what is read later, so they never change the log set-up of the run.
///
/// Release builds read only the file beside the executable: a file found in the working folder or
/// above could otherwise steer what child processes load and run. Development builds look first
/// for "app/.env" and then ".env" in the working folder and each parent, then beside the executable.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantor::app {

struct EnvFile {
    std::vector<std::pair<std::string, std::string>> variables;  ///< in file order
    /// False when a line could not be read; `variables` then holds the lines before it.
    bool complete = true;
};

/// Reads KEY=VALUE lines: "export " may precede a key; '#' starts a comment line, or a comment
/// after a value when a blank precedes it; values may be quoted in '...' (taken as written) or
/// "..." (with \n, \t, \r, \", \\ and \$); a byte-order mark at the start is skipped.
[[nodiscard]] EnvFile parse_env_file(std::string_view text);

/// The files this build reads, in order, for a working folder and an executable path.
[[nodiscard]] std::vector<std::filesystem::path> env_file_paths(const std::filesystem::path& working_folder,
                                                                const std::optional<std::filesystem::path>& executable,
                                                                bool development);

/// Reads the files of `env_file_paths` for this process into its environment; missing or broken
/// files are skipped without a message.
void seed_environment(bool development);

/// Reads `files` in order into the environment. Release builds skip the program's own settings
/// (`VANTOR_*`): those come from the real environment only, so a file beside the executable
/// cannot point the program at another web service.
void seed_environment_from(const std::vector<std::filesystem::path>& files, bool development);

}  // namespace vantor::app
