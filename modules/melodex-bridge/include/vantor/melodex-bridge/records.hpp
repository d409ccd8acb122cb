#pragma once
/// The song library's records and their one JSON form, shared by the sealed library file and
/// the command replies: every member always written, in declaration order, none as null.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vantor/base/json.hpp"
#include "vantor/base/json_enumeration.hpp"
#include "vantor/base/json_record.hpp"

namespace vantor::melodex_bridge {

/// Declaration order is the order of the statistics and of the texts in error messages.
enum class Genre { jpop, anisong, vocaloid, western, kpop, enka, game, other };
enum class Era { before2000, the2000s, the2010s, the2020s, unknown };
enum class Visibility { public_, friends_only, private_ };
enum class SortField { title, artist, created_at, updated_at, is_favorite, last_sung_at, sing_count };

inline constexpr std::array kGenres{Genre::jpop, Genre::anisong, Genre::vocaloid, Genre::western,
                                    Genre::kpop, Genre::enka,    Genre::game,     Genre::other};

/// The display label: "J-POP", "アニソン" ... "その他".
[[nodiscard]] std::string_view label(Genre genre) noexcept;

/// One song. Texts, links and notes are carried as given; limits belong to the operations.
struct SongEntry {
    std::string id;
    std::string title;
    std::string artist;
    Genre genre = Genre::other;
    Era era = Era::unknown;
    std::optional<std::uint32_t> release_year;
    std::optional<std::string> lyrics_url;
    std::string memo;
    std::string credit;
    std::vector<std::string> shared_with;
    std::optional<std::string> local_file_path;
    std::optional<std::string> youtube_url;
    Visibility visibility = Visibility::friends_only;
    bool is_favorite = false;
    std::optional<std::string> last_sung_at;
    std::uint32_t sing_count = 0;
    std::vector<std::string> tags;
    std::optional<json::Value> tonalis;  ///< the stored analysis, kept whole, never null inside
    std::optional<std::string> lowest_note;
    std::optional<std::string> chest_max_note;
    std::optional<std::string> falsetto_max_note;
    std::optional<std::int32_t> oke_key_offset;  ///< semitones
    std::string created_at;                      ///< UTC "%Y-%m-%dT%H:%M:%SZ"
    std::string updated_at;

    friend bool operator==(const SongEntry&, const SongEntry&) = default;
};

/// The whole library as stored; `version` is 1 for a new or emptied one and kept as read.
struct MelodexDatabase {
    std::uint32_t version = 1;
    std::vector<SongEntry> songs;

    friend bool operator==(const MelodexDatabase&, const MelodexDatabase&) = default;
};

struct GenreCount {
    Genre genre = Genre::other;
    std::string label;
    std::uint64_t count = 0;
};

struct MelodexStats {
    std::uint64_t total_songs = 0;
    std::vector<GenreCount> genre_counts;
};

/// A copy that shares nothing with `song`: what add, update and mark sung hand back.
[[nodiscard]] inline SongEntry clone_song_entry(const SongEntry& song) {
    return song;
}

[[nodiscard]] json::Value to_json(const SongEntry& song);
[[nodiscard]] json::Value to_json(const std::vector<SongEntry>& songs);
/// Moves the songs' texts into the reply instead of copying them; `songs` is left empty.
[[nodiscard]] json::Value to_json(std::vector<SongEntry>&& songs);
/// The compact text of the library, as sealed in songs.enc.
[[nodiscard]] std::string serialize_database(const MelodexDatabase& database);

/// The stored forms: bytes (the opened songs.enc, strings checked to be UTF-8) and text (the
/// legacy songs.json, which the caller has checked already).
[[nodiscard]] json::Read<MelodexDatabase> melodex_database_from_bytes(std::string_view bytes);
[[nodiscard]] json::Read<MelodexDatabase> melodex_database_from_text(std::string_view text);

/// How deep a `tonalis` value may be nested so that the file holding it still reads back: the
/// reader's 127 open containers less the library object, its `songs` array and the song.
inline constexpr std::size_t kStoredTonalisDepth = 124;
/// Open containers in `value`: 0 for a scalar, 1 for [] or {}.
[[nodiscard]] std::size_t nesting_depth(const json::Value& value);

/// A visibility as stored songs hold it: its text, or true (public) and false (private).
struct StoredVisibility {
    static std::string expected();
    static json::Read<void> from(json::Source& source, const json::Token& token, Visibility& out);
};

}  // namespace vantor::melodex_bridge

namespace vantor::json {

template <>
struct Enumeration<melodex_bridge::Genre> {
    static constexpr std::array<std::string_view, 8> texts{"jpop", "anisong", "vocaloid", "western",
                                                           "kpop", "enka",    "game",     "other"};
};
template <>
struct Enumeration<melodex_bridge::Era> {
    static constexpr std::array<std::string_view, 5> texts{"before2000", "2000s", "2010s", "2020s", "unknown"};
};
template <>
struct Enumeration<melodex_bridge::Visibility> {
    static constexpr std::array<std::string_view, 3> texts{"public", "friends_only", "private"};
};
template <>
struct Enumeration<melodex_bridge::SortField> {
    static constexpr std::array<std::string_view, 7> texts{"title",       "artist",       "created_at", "updated_at",
                                                           "is_favorite", "last_sung_at", "sing_count"};
};

template <>
struct Record<melodex_bridge::SongEntry> {
    using S = melodex_bridge::SongEntry;
    static constexpr std::string_view name = "SongEntry";
    // An array may stop early only where every member up to the end can be filled in; the two
    // optional links in the middle cannot.
    static constexpr auto members = std::tuple{
        member("id", &S::id, Presence::required),
        member("title", &S::title, Presence::required),
        member("artist", &S::artist, Presence::required),
        member("genre", &S::genre, Presence::required),
        member("era", &S::era, Presence::required),
        member("release_year", &S::release_year, Presence::defaulted),
        member("lyrics_url", &S::lyrics_url, Presence::optional),
        member("memo", &S::memo, Presence::required),
        member("credit", &S::credit, Presence::defaulted),
        member("shared_with", &S::shared_with, Presence::defaulted),
        member("local_file_path", &S::local_file_path, Presence::optional),
        member("youtube_url", &S::youtube_url, Presence::defaulted),
        member<melodex_bridge::StoredVisibility>("visibility", &S::visibility, Presence::defaulted),
        member("is_favorite", &S::is_favorite, Presence::defaulted),
        member("last_sung_at", &S::last_sung_at, Presence::defaulted),
        member("sing_count", &S::sing_count, Presence::defaulted),
        member("tags", &S::tags, Presence::defaulted),
        member("tonalis", &S::tonalis, Presence::defaulted),
        member("lowest_note", &S::lowest_note, Presence::defaulted),
        member("chest_max_note", &S::chest_max_note, Presence::defaulted),
        member("falsetto_max_note", &S::falsetto_max_note, Presence::defaulted),
        member("oke_key_offset", &S::oke_key_offset, Presence::defaulted),
        member("created_at", &S::created_at, Presence::required),
        member("updated_at", &S::updated_at, Presence::required),
    };
};

template <>
struct Record<melodex_bridge::MelodexDatabase> {
    static constexpr std::string_view name = "MelodexDatabase";
    static constexpr auto members = std::tuple{
        member("version", &melodex_bridge::MelodexDatabase::version, Presence::required),
        member("songs", &melodex_bridge::MelodexDatabase::songs, Presence::required),
    };
};

}  // namespace vantor::json
