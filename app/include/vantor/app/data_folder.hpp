#pragma once
/// Where every file of the program lives, and the merge of the folder that earlier versions used.
///
/// Base folder: `$XDG_DATA_HOME` when it is an absolute path, else `~/.local/share`; when no home
/// folder is known there is none, and no start goes on (never the working folder). Data folder:
/// base/NORVYKA/VantorStudio. Legacy folder: base/Norvika/VantorStudio, never written. Both are resolved afresh on
/// every call; nothing is created or cached, so each writer creates the folders it writes into.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "vantor/base/result.hpp"

namespace vantor::app {

[[nodiscard]] std::filesystem::path app_data_dir();
[[nodiscard]] std::filesystem::path legacy_app_data_dir();

/// Fails, saying why and what to do, when the data folder must not be used: no home folder is
/// known, or the data folder or a folder in it belongs to another user (who could read or swap
/// what is written there), or an entry in it is a link (a write would land where it points).
/// Creates the data folder when absent. Runs first at a start and logs nothing.
[[nodiscard]] Status refuse_foreign_data_folder();

/// Creates the data folder when absent and makes it and the web view's profile the user's alone
/// (mode 0700), also where an earlier version left them open to other users: the profile holds
/// the sign-in cookies of the player window. Runs before logging exists and logs nothing.
[[nodiscard]] Status make_data_folder_private();

struct MergeCounts {
    std::uint64_t copied = 0;
    std::uint64_t errors = 0;  ///< folders that could not be listed or created, files not copied
};

/// Copies into the data folder every file of the legacy folder that it lacks (top-level "logs"
/// excepted, eight folder levels deep at most). Nothing is overwritten, moved or deleted; each copy
/// goes through a temporary file, so a file is either whole or absent. The legacy folder is then
/// made the user's alone (mode 0700). nullopt when there is no legacy folder. Runs before logging
/// exists and logs nothing.
[[nodiscard]] std::optional<MergeCounts> migrate_legacy_data_dir();

/// The recursive step: `source` entries at `depth` (0 for the legacy folder itself).
void copy_missing_files(const std::filesystem::path& source, const std::filesystem::path& destination,
                        MergeCounts& counts, std::uint32_t depth);

}  // namespace vantor::app
