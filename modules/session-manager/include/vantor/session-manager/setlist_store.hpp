#pragma once
/// The stored set lists: one JSON file per list in "setlists" of the data folder, named by the
/// list's id. Nothing is kept in memory; each call works on the folder as it is. Files are
/// replaced whole (temporary sibling, flush, rename), so a reader or a crash meets the old file
/// or the new one, never half of one.

#include <filesystem>
#include <string_view>
#include <vector>

#include "vantor/base/result.hpp"
#include "vantor/session-manager/setlist.hpp"

namespace vantor::session_manager {

class SetlistStore {
public:
    explicit SetlistStore(std::filesystem::path data_folder) : data_folder_(std::move(data_folder)) {}

    /// data folder/setlists, created with its parents on every call; a failure to create shows
    /// up in the operation that follows.
    [[nodiscard]] std::filesystem::path folder() const;

    /// The file of `id`. An id holding "/", "\", ":" or a control character below U+0020 makes
    /// no plain file name and is refused: it is all that keeps an imported list from choosing
    /// a path.
    [[nodiscard]] Result<std::filesystem::path> file_path(std::string_view id) const;

    /// The list as stored; its `id` need not be the one asked for.
    [[nodiscard]] Result<Setlist> load(std::string_view id) const;
    /// Writes the list under its own id. Saves are serialised process-wide, so two saves of one
    /// id never share the temporary file; on failure the earlier file is unchanged.
    [[nodiscard]] Status save(const Setlist& setlist) const;
    /// Every readable "*.json" of the folder, newest `updated_at` first (stable); unreadable and
    /// damaged files are left out silently.
    [[nodiscard]] std::vector<SetlistSummary> list() const;
    /// A missing file is success.
    [[nodiscard]] Status remove(std::string_view id) const;
    /// Whether a file of `id` is there, readable or not.
    [[nodiscard]] bool holds(std::string_view id) const;
    /// Copies the file of `id` to "<id>.json.<why>.<ms since 1970>" beside it ("…-2", "-3", … when
    /// an earlier copy has that name), before a write that would take its place; the listing never
    /// shows such copies. Fails when no copy could be made.
    [[nodiscard]] Result<std::filesystem::path> keep_aside(std::string_view id, std::string_view why) const;

private:
    std::filesystem::path data_folder_;
};

/// The indented form of a stored file: two spaces a level, no line break after the last "}".
[[nodiscard]] std::string stored_text(const Setlist& setlist);

inline constexpr std::string_view kInstantId = "instant";
inline constexpr std::string_view kInstantName = "セットリスト";

/// The list that is active after start: the stored "instant", else a new empty one under that
/// id, which is neither saved nor published. A stored "instant" that cannot be read is first
/// copied aside ("instant.json.corrupt.<ms>"), since the first change would write over it.
[[nodiscard]] Setlist instant_setlist_at_start(const SetlistStore& store);

}  // namespace vantor::session_manager
