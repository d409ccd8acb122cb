/*
 * Turns song libraries into JSON and back. On the way out, a database or song list goes through
 * one template that builds each song's object, copying from const songs and moving from rvalue
 * ones. On the way in, bytes or text are parsed, then compose_song_texts runs over the songs
 * before the caller sees them. The other functions label a genre, measure how deep a JSON value
 * nests and read a visibility stored as text or as a boolean.
 */
#include "vantor/melodex-bridge/records.hpp"

#include <algorithm>
#include <type_traits>

#include "vantor/melodex-bridge/operations.hpp"

namespace vantor::melodex_bridge {
namespace {

// An empty optional becomes null, while one that holds an empty string stays an empty string.
// Forwarding before the dereference moves the content out of an rvalue optional and copies it from
// an lvalue.
template <class Optional>
json::Value or_null(Optional&& value) {
    return value ? json::Value(*std::forward<Optional>(value)) : json::Value(nullptr);
}

template <class List>
json::Value texts(List&& list) {
    json::Array out;
    out.reserve(list.size());
    for (auto&& text : list) {
        // The loop variable is an lvalue either way, so the category of the list decides whether
        // its strings may be moved out.
        if constexpr (std::is_rvalue_reference_v<List&&>) {
            out.emplace_back(std::move(text));
        } else {
            out.emplace_back(text);
        }
    }
    return out;
}

template <class E>
json::Value text(E value) {
    return json::Value(json::text_of(value));
}

}  // namespace

// The enumerator's value is used as an unchecked index: it must lie in 0 to 7, and the labels must
// keep the enumerators' order, so value 2 gives "ボカロ". The returned view points at a literal and
// stays valid after the call.
std::string_view label(Genre genre) noexcept {
    constexpr std::array<std::string_view, 8> kLabels{"J-POP", "アニソン",    "ボカロ", "洋楽",
                                                      "K-POP", "演歌/歌謡曲", "ゲーム", "その他"};
    return kLabels[static_cast<std::size_t>(genre)];
}

namespace {

/// The song's object; from a song given as an rvalue, its texts and lists are moved, not copied.
template <class Song>
json::Value song_json(Song&& song) {
    const SongEntry& s = song;  // members read, never moved
    json::Object o;
    o.reserve(24);
    // Each forward here makes the song an rvalue just to pick one member and leaves the others
    // intact, so a member may be taken only once.
    o.emplace_back("id", std::forward<Song>(song).id);
    o.emplace_back("title", std::forward<Song>(song).title);
    o.emplace_back("artist", std::forward<Song>(song).artist);
    o.emplace_back("genre", text(s.genre));
    o.emplace_back("era", text(s.era));
    o.emplace_back("release_year", or_null(s.release_year));
    o.emplace_back("lyrics_url", or_null(std::forward<Song>(song).lyrics_url));
    o.emplace_back("memo", std::forward<Song>(song).memo);
    o.emplace_back("credit", std::forward<Song>(song).credit);
    o.emplace_back("shared_with", texts(std::forward<Song>(song).shared_with));
    o.emplace_back("local_file_path", or_null(std::forward<Song>(song).local_file_path));
    o.emplace_back("youtube_url", or_null(std::forward<Song>(song).youtube_url));
    o.emplace_back("visibility", text(s.visibility));
    o.emplace_back("is_favorite", s.is_favorite);
    o.emplace_back("last_sung_at", or_null(std::forward<Song>(song).last_sung_at));
    o.emplace_back("sing_count", s.sing_count);
    o.emplace_back("tags", texts(std::forward<Song>(song).tags));
    o.emplace_back("tonalis", or_null(std::forward<Song>(song).tonalis));
    o.emplace_back("lowest_note", or_null(std::forward<Song>(song).lowest_note));
    o.emplace_back("chest_max_note", or_null(std::forward<Song>(song).chest_max_note));
    o.emplace_back("falsetto_max_note", or_null(std::forward<Song>(song).falsetto_max_note));
    o.emplace_back("oke_key_offset", or_null(s.oke_key_offset));
    o.emplace_back("created_at", std::forward<Song>(song).created_at);
    o.emplace_back("updated_at", std::forward<Song>(song).updated_at);
    return o;
}

}  // namespace

json::Value to_json(const SongEntry& song) {
    return song_json(song);
}

json::Value to_json(const std::vector<SongEntry>& songs) {
    json::Array out;
    out.reserve(songs.size());
    for (const auto& song : songs) out.push_back(song_json(song));
    return out;
}

json::Value to_json(std::vector<SongEntry>&& songs) {
    json::Array out;
    out.reserve(songs.size());
    for (auto& song : songs) out.push_back(song_json(std::move(song)));
    // The elements have been moved from by now; clearing leaves the caller an empty list instead
    // of songs with unspecified texts.
    songs.clear();
    return out;
}

std::string serialize_database(const MelodexDatabase& database) {
    return json::write(json::object({{"version", database.version}, {"songs", to_json(database.songs)}}));
}

namespace {
json::Read<MelodexDatabase> composed(json::Read<MelodexDatabase> read) {
    // A failed read has no songs to visit and is handed on with its error unchanged.
    if (read) std::ranges::for_each(read->songs, compose_song_texts);
    return read;
}
}  // namespace

json::Read<MelodexDatabase> melodex_database_from_bytes(std::string_view bytes) {
    return composed(json::read<MelodexDatabase>(bytes, json::InputForm::bytes));
}

json::Read<MelodexDatabase> melodex_database_from_text(std::string_view text) {
    return composed(json::read<MelodexDatabase>(text, json::InputForm::text));
}

// Counts nested arrays and objects by recursion, a container adding one to its deepest child. In
// {"a":[1]} the number gives 0, the array 1 and the object 2; an empty array gives 1.
std::size_t nesting_depth(const json::Value& value) {
    std::size_t deepest = 0;
    if (value.is_array()) {
        for (const auto& element : value.as_array()) deepest = std::max(deepest, nesting_depth(element));
        return deepest + 1;
    }
    if (value.is_object()) {
        for (const auto& [name, member] : value.as_object()) deepest = std::max(deepest, nesting_depth(member));
        return deepest + 1;
    }
    return 0;
}

std::string StoredVisibility::expected() {
    return R"(a visibility string ("public", "friends_only", "private") or a boolean)";
}

json::Read<void> StoredVisibility::from(json::Source& source, const json::Token& token, Visibility& out) {
    // The boolean form knows two states, so friends_only can be stored only as text.
    if (token.kind == json::Token::Kind::boolean) {
        out = token.boolean ? Visibility::public_ : Visibility::private_;
        return {};
    }
    if (token.kind != json::Token::Kind::string) return tl::unexpected(json::invalid_type(source, token, expected()));
    const auto& texts = json::Enumeration<Visibility>::texts;
    auto found = std::find(texts.begin(), texts.end(), token.text);
    if (found == texts.end()) {
        return tl::unexpected(source.error(
            fmt::format("unknown variant `{}`, expected {}", token.text, json::detail::expected_variants(texts))));
    }
    // The position in the table is the enumerator's value, so the texts must keep the order of
    // Visibility: a match at index 1 becomes value 1. On the failing paths above, out is left as
    // it was.
    out = static_cast<Visibility>(found - texts.begin());
    return {};
}

}  // namespace vantor::melodex_bridge
