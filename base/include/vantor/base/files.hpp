#pragma once
/// Files the program rewrites are replaced whole: written to a temporary sibling, flushed to
/// the disk, put in place by one rename, and the folder flushed, so that a crash at any moment
/// leaves either the old content or the new. The sibling is a new file with a name of its own
/// ("songs.enc.tmp-k3XwQ9"), so that a planted link is never written through and two writers
/// of one file never share a sibling.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vantor/base/result.hpp"

namespace vantor::files {

namespace fs = std::filesystem;

struct ReplaceOptions {
    /// The temporary sibling is the target with this extension and a random tail ("settings.json"
    /// -> "settings.json.tmp-k3XwQ9" for "json.tmp" on a ".json" file; see `temporary_sibling`).
    std::string_view temporary_extension = "tmp";
    /// Permission bits of the new file (0600 for sealed files).
    fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
};

/// The stem of the temporary sibling's name: `path` with its extension replaced by `extension`
/// ("songs.enc" with "enc.tmp" gives "songs.enc.tmp"); `replace` adds the random tail.
[[nodiscard]] fs::path temporary_sibling(const fs::path& path, std::string_view extension);

/// Replaces `path` by `bytes` as described above. The folder must exist. On failure the old file
/// is untouched and the temporary sibling removed; the message names the step and the path.
[[nodiscard]] Status replace(const fs::path& path, std::string_view bytes, const ReplaceOptions& options = {});

/// Copies `from` to `to` through a temporary sibling of `to`, so that `to` never holds half a copy.
/// The copy has `mode`, or else the permission bits of `from`.
[[nodiscard]] Status copy_atomically(const fs::path& from, const fs::path& to,
                                     std::optional<fs::perms> mode = std::nullopt);

/// Claims a name for a copy of `path` that must not write over an earlier copy: the first free of
/// "<path><suffix>", "<path><suffix>-2", "<path><suffix>-3", … The name is created empty and
/// exclusively, so two writers at the same moment never get the same one. Fill it by renaming
/// over it (`copy_atomically` does), and remove it if that fails.
[[nodiscard]] Result<fs::path> claim_free_name(const fs::path& path, std::string_view suffix);

enum class ReadFailure { not_found, other };

struct ReadError {
    ReadFailure kind;
    std::string message;
};

/// Reads a whole file. "No such file" is told apart from every other failure.
[[nodiscard]] tl::expected<std::string, ReadError> read(const fs::path& path);

/// As `read`, for a file that someone else names (a path the user chose, a file found in a
/// folder): only a regular file of at most `max_bytes` is read. A FIFO, a device or a link to
/// one is refused without waiting for a writer, and a file that is or grows larger than the cap
/// is refused without reading past it, so the caller never blocks or runs out of memory.
[[nodiscard]] tl::expected<std::string, ReadError> read_regular(const fs::path& path, std::uintmax_t max_bytes);

/// Raw samples are 32-bit floats in the machine's byte order with no header, as the simulated
/// devices play and record them. `replace_samples` writes them as `replace` does.
[[nodiscard]] Status replace_samples(const fs::path& path, std::span<const float> samples,
                                     const ReplaceOptions& options = {});

/// Reads a raw sample file whole; bytes after the last whole sample are ignored.
[[nodiscard]] tl::expected<std::vector<float>, ReadError> read_samples(const fs::path& path);

}  // namespace vantor::files
