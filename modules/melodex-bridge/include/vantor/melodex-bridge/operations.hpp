#pragma once
/// What the song commands do to the library in memory. Nothing here touches a file or takes a
/// lock: the caller holds the library's lock across the call and the save after it. A failed
/// operation leaves the songs exactly as they were.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vantor/base/result.hpp"
#include "vantor/melodex-bridge/payloads.hpp"
#include "vantor/melodex-bridge/records.hpp"

namespace vantor::melodex_bridge {

inline constexpr std::size_t kMemoLimit = 200;  ///< Unicode code points

struct SongFilter {
    std::optional<Genre> genre;  ///< none: any
    std::optional<Era> era;
    std::optional<std::string> keyword;  ///< matched case-insensitively in title or artist
    bool favorites_only = false;
    std::vector<std::string> tags_any;  ///< empty: no restriction
    SortField sort_by = SortField::updated_at;
    bool sort_asc = false;
};

/// The listing's filter: defaults where the request gave nothing (newest change first).
[[nodiscard]] SongFilter filter_from(const std::optional<MelodexFilterPayload>& payload);

/// "now" as the library stores it: UTC, to the whole second, fraction dropped.
[[nodiscard]] std::string now_timestamp();
/// A new song with a new id, created and updated now, every other field at its default.
[[nodiscard]] SongEntry new_song_entry(std::string title, std::string artist);
[[nodiscard]] Era era_for_year(std::uint32_t year) noexcept;

[[nodiscard]] SongEntry song_from_add_payload(AddSongPayload payload);
/// Brings the title and the artist to their composed form (NFC), so that one song typed two ways
/// is one song: done to every song that comes in and to every song read from the stored file.
void compose_song_texts(SongEntry& song);
[[nodiscard]] Result<SongEntry> add_song(std::vector<SongEntry>& songs, SongEntry song);
[[nodiscard]] Result<SongEntry> update_song(std::vector<SongEntry>& songs, std::string_view id,
                                            UpdateSongPayload patch);
[[nodiscard]] Result<SongEntry> mark_song_sung(std::vector<SongEntry>& songs, std::string_view id);
[[nodiscard]] Status delete_song(std::vector<SongEntry>& songs, std::string_view id);
/// The first song with exactly this id; valid while the caller holds the library's lock.
[[nodiscard]] const SongEntry* find_song(const std::vector<SongEntry>& songs, std::string_view id);
[[nodiscard]] Error song_not_found(std::string_view id);

/// True when `a` sorts before `b`: byte order of UTF-8 texts, false before true, numbers.
[[nodiscard]] bool compare_songs(const SongFilter& filter, const SongEntry& a, const SongEntry& b);
/// Copies of the matching songs, stably sorted (equal keys keep their stored order).
[[nodiscard]] std::vector<SongEntry> list_songs(const std::vector<SongEntry>& songs, const SongFilter& filter);
/// A blank query gives every song in stored order; any other is a keyword, newest change first.
[[nodiscard]] std::vector<SongEntry> search_songs(const std::vector<SongEntry>& songs, const std::string& query);

[[nodiscard]] std::vector<GenreCount> count_songs_by_genre(std::span<const Genre> genres,
                                                           const std::vector<SongEntry>& songs);
/// Every genre with songs, in declaration order, and always "other".
[[nodiscard]] MelodexStats song_stats(const MelodexDatabase& database);

}  // namespace vantor::melodex_bridge
