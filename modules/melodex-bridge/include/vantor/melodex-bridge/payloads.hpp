#pragma once
/// The records that song commands take as arguments, read by their snake_case keys or as an
/// array of their fields in order. Enumerations come as their text or {"text":null}; a boolean
/// visibility is refused here (only stored songs accept one).

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "vantor/melodex-bridge/records.hpp"

namespace vantor::melodex_bridge {

/// The fields that adding and updating a song share, each absent unless given.
struct SongFields {
    std::optional<Genre> genre;
    std::optional<Era> era;
    std::optional<std::uint32_t> release_year;
    std::optional<std::string> lyrics_url;
    std::optional<std::string> memo;
    std::optional<std::string> credit;
    std::optional<std::vector<std::string>> shared_with;
    std::optional<std::string> local_file_path;
    std::optional<std::string> youtube_url;
    std::optional<Visibility> visibility;
    std::optional<bool> is_favorite;
    std::optional<std::vector<std::string>> tags;
    std::optional<std::string> lowest_note;
    std::optional<std::string> chest_max_note;
    std::optional<std::string> falsetto_max_note;
    std::optional<std::int32_t> oke_key_offset;
};

struct AddSongPayload : SongFields {
    std::string title;
    std::string artist;
};

/// `tonalis` alone tells null (clear, held as a null value) from a missing key (nullopt: keep).
struct UpdateSongPayload : SongFields {
    std::optional<std::string> title;
    std::optional<std::string> artist;
    std::optional<json::Value> tonalis;
};

struct MelodexFilterPayload {
    std::optional<Genre> genre;
    std::optional<Era> era;
    std::optional<std::string> keyword;
    std::optional<SortField> sort_by;
    std::optional<bool> sort_asc;
    std::optional<bool> favorites_only;
    std::optional<std::vector<std::string>> tags_any;
};

/// Reads any JSON value, null included, into an engaged optional: a patch's "clear".
struct PatchValue {
    static std::string expected() { return "any valid JSON value"; }
    static json::Read<void> from(json::Source& source, const json::Token& token, std::optional<json::Value>& out) {
        return json::Reader<json::Value>::from(source, token, out.emplace());
    }
};

/// The members of `SongFields` that adding and updating a song read alike, in their order after the
/// title and the artist.
inline constexpr auto kSongFieldMembers = std::tuple{
    json::member("genre", &SongFields::genre),
    json::member("era", &SongFields::era),
    json::member("release_year", &SongFields::release_year),
    json::member("lyrics_url", &SongFields::lyrics_url),
    json::member("memo", &SongFields::memo),
    json::member("credit", &SongFields::credit),
    json::member("shared_with", &SongFields::shared_with),
    json::member("local_file_path", &SongFields::local_file_path),
    json::member("youtube_url", &SongFields::youtube_url),
    json::member("visibility", &SongFields::visibility),
    json::member("is_favorite", &SongFields::is_favorite),
    json::member("tags", &SongFields::tags),
};

}  // namespace vantor::melodex_bridge

namespace vantor::json {

template <>
struct Record<melodex_bridge::AddSongPayload> {
    using P = melodex_bridge::AddSongPayload;
    static constexpr std::string_view name = "AddSongPayload";
    static constexpr auto members = std::tuple_cat(
        std::tuple{member("title", &P::title, Presence::required), member("artist", &P::artist, Presence::required)},
        melodex_bridge::kSongFieldMembers,
        std::tuple{member("lowest_note", &P::lowest_note), member("chest_max_note", &P::chest_max_note),
                   member("falsetto_max_note", &P::falsetto_max_note), member("oke_key_offset", &P::oke_key_offset)});
};

template <>
struct Record<melodex_bridge::UpdateSongPayload> {
    using P = melodex_bridge::UpdateSongPayload;
    static constexpr std::string_view name = "UpdateSongPayload";
    // An array must give the first 14 fields; the five after `tags` may be left off its end.
    static constexpr auto members = std::tuple_cat(
        std::tuple{member("title", &P::title), member("artist", &P::artist)}, melodex_bridge::kSongFieldMembers,
        std::tuple{member<melodex_bridge::PatchValue>("tonalis", &P::tonalis, Presence::defaulted),
                   member("lowest_note", &P::lowest_note, Presence::defaulted),
                   member("chest_max_note", &P::chest_max_note, Presence::defaulted),
                   member("falsetto_max_note", &P::falsetto_max_note, Presence::defaulted),
                   member("oke_key_offset", &P::oke_key_offset, Presence::defaulted)});
};

template <>
struct Record<melodex_bridge::MelodexFilterPayload> {
    using P = melodex_bridge::MelodexFilterPayload;
    static constexpr std::string_view name = "MelodexFilterPayload";
    static constexpr auto members = std::tuple{
        member("genre", &P::genre),       member("era", &P::era),
        member("keyword", &P::keyword),   member("sort_by", &P::sort_by),
        member("sort_asc", &P::sort_asc), member("favorites_only", &P::favorites_only),
        member("tags_any", &P::tags_any),
    };
};

}  // namespace vantor::json
