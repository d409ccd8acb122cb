/*
 * Builds, changes and removes songs in a vector that the caller owns; nothing here saves the
 * library. New songs from the page are first turned into an entry with an id and times, then
 * checked and appended. Adding and updating run their checks before the vector or entry is
 * touched, so a refusal leaves the library as it was. Successful changes to an entry return a
 * clone, which stays valid however the vector changes later.
 */
#include "vantor/melodex-bridge/operations.hpp"

#include <algorithm>
#include <limits>

#include "vantor/base/log.hpp"
#include "vantor/base/time.hpp"
#include "vantor/melodex-bridge/song_id.hpp"
#include "vantor/unicode/unicode.hpp"

namespace vantor::melodex_bridge {
namespace {

constexpr log::Target kLog{"melodex_bridge"};
constexpr std::string_view kTitleRequired = "曲名は必須です";
// The 200 is written into the text, while the checks use kMemoLimit, so the two have to be changed
// together.
constexpr std::string_view kMemoTooLong = "メモは200文字以内にしてください";

bool accepted_year(std::uint32_t year) noexcept {
    return year >= 1000 && year <= 9999;
}

bool accepted_key_offset(std::int32_t offset) noexcept {
    return offset >= -6 && offset <= 6;
}

/// An empty text clears the field; any other is stored.
void set_or_clear(std::optional<std::string>& field, std::optional<std::string> given) {
    // No value means the caller did not mention the field, so it stays as it is; that is why
    // clearing needs the empty text.
    if (!given) return;
    if (given->empty()) {
        field.reset();
    } else {
        field = std::move(given);
    }
}

// The pointer refers into the vector and is good only until songs are added or removed.
SongEntry* find_mutable(std::vector<SongEntry>& songs, std::string_view id) {
    auto found = std::find_if(songs.begin(), songs.end(), [&](const SongEntry& s) { return s.id == id; });
    return found == songs.end() ? nullptr : &*found;
}

}  // namespace

std::string now_timestamp() {
    return time::utc_now_text();
}

SongEntry new_song_entry(std::string title, std::string artist) {
    SongEntry song;
    song.created_at = now_timestamp();
    // Copied from created_at, not read from the clock again, so a new song has two equal times.
    song.updated_at = song.created_at;
    song.id = new_song_id();
    song.title = std::move(title);
    song.artist = std::move(artist);
    return song;
}

// The first and last groups are open-ended: 1999 and 1000 are both before2000, and 2035 is still
// the2020s.
Era era_for_year(std::uint32_t year) noexcept {
    if (year < 2000) return Era::before2000;
    if (year < 2010) return Era::the2000s;
    if (year < 2020) return Era::the2010s;
    return Era::the2020s;
}

Error song_not_found(std::string_view id) {
    // The page translates this failure by its text up to the colon (frontend/src/shared/i18n/backendError.ts).
    return Error{fmt::format("曲が見つかりません: {}", id)};
}

SongEntry song_from_add_payload(AddSongPayload p) {
    SongEntry song = new_song_entry(std::move(p.title), std::move(p.artist));
    if (p.genre) song.genre = *p.genre;
    if (p.era) song.era = *p.era;
    // An accepted release year overrides the era given in the payload, so this has to follow the
    // era assignment: era the2010s with year 1995 ends as before2000. A year outside 1000 to 9999
    // is dropped without an error and the given era stands.
    if (p.release_year && accepted_year(*p.release_year)) {
        song.release_year = p.release_year;
        song.era = era_for_year(*p.release_year);
    }
    song.lyrics_url = std::move(p.lyrics_url);
    song.local_file_path = std::move(p.local_file_path);
    song.youtube_url = std::move(p.youtube_url);
    song.lowest_note = std::move(p.lowest_note);
    song.chest_max_note = std::move(p.chest_max_note);
    song.falsetto_max_note = std::move(p.falsetto_max_note);
    song.memo = std::move(p.memo).value_or("");
    song.credit = std::move(p.credit).value_or("");
    song.shared_with = std::move(p.shared_with).value_or(std::vector<std::string>{});
    song.tags = std::move(p.tags).value_or(std::vector<std::string>{});
    song.visibility = p.visibility.value_or(Visibility::friends_only);
    song.is_favorite = p.is_favorite.value_or(false);
    // An offset of 0 is held as absent, the same form update_song gives it. One outside -6 to 6 is
    // dropped, not refused.
    if (p.oke_key_offset && *p.oke_key_offset != 0 && accepted_key_offset(*p.oke_key_offset)) {
        song.oke_key_offset = p.oke_key_offset;
    }
    return song;
}

// The keyword search in listing.cpp composes only the keyword and relies on titles and artists
// being stored in this form.
void compose_song_texts(SongEntry& song) {
    song.title = unicode::to_nfc(song.title);
    song.artist = unicode::to_nfc(song.artist);
}

Result<SongEntry> add_song(std::vector<SongEntry>& songs, SongEntry song) {
    if (unicode::is_blank(song.title)) return fail_text(std::string(kTitleRequired));
    compose_song_texts(song);
    // Counts code points, not bytes, so a Japanese character of three UTF-8 bytes uses up one
    // place of the limit.
    if (unicode::code_points(song.memo) > kMemoLimit) return fail_text(std::string(kMemoTooLong));
    std::string now = now_timestamp();
    // A creation time or id already present is kept, while updated_at is always set to now.
    if (song.created_at.empty()) song.created_at = now;
    song.updated_at = now;
    if (song.id.empty()) song.id = new_song_id();
    songs.push_back(std::move(song));
    // song has been moved from by now, so the log and the result read the stored entry. The append
    // may also have moved the vector's memory, which invalidates pointers obtained earlier from
    // find_song.
    const SongEntry& stored = songs.back();
    kLog.info("Added song: {} / {}", stored.title, stored.artist);
    return clone_song_entry(stored);
}

// Fields absent from the payload keep their value. All refusals come before the first assignment,
// so a bad memo cannot leave a song with only its title changed.
Result<SongEntry> update_song(std::vector<SongEntry>& songs, std::string_view id, UpdateSongPayload p) {
    SongEntry* song = find_mutable(songs, id);
    if (song == nullptr) return tl::unexpected(song_not_found(id));
    if (p.title && unicode::is_blank(*p.title)) return fail_text(std::string(kTitleRequired));
    if (p.memo && unicode::code_points(*p.memo) > kMemoLimit) return fail_text(std::string(kMemoTooLong));
    // A value deeper than the stored reader takes would make the whole library unloadable.
    if (p.tonalis && !p.tonalis->is_null() && nesting_depth(*p.tonalis) > kStoredTonalisDepth) {
        return fail("tonalis is nested too deeply to be stored ({} levels; at most {})", nesting_depth(*p.tonalis),
                    kStoredTonalisDepth);
    }
    if (p.title) song->title = unicode::to_nfc(*p.title);
    if (p.artist) song->artist = unicode::to_nfc(*p.artist);
    if (p.genre) song->genre = *p.genre;
    if (p.era) song->era = *p.era;
    // Year 0 clears the release year and leaves the era alone. An accepted year also sets the era,
    // overriding p.era assigned just above; any other year, such as 999, changes nothing.
    if (p.release_year && *p.release_year == 0) {
        song->release_year.reset();
    } else if (p.release_year && accepted_year(*p.release_year)) {
        song->release_year = p.release_year;
        song->era = era_for_year(*p.release_year);
    }
    set_or_clear(song->lyrics_url, std::move(p.lyrics_url));
    if (p.memo) song->memo = std::move(*p.memo);
    if (p.credit) song->credit = std::move(*p.credit);
    if (p.shared_with) song->shared_with = std::move(*p.shared_with);
    set_or_clear(song->local_file_path, std::move(p.local_file_path));
    set_or_clear(song->youtube_url, std::move(p.youtube_url));
    if (p.visibility) song->visibility = *p.visibility;
    if (p.is_favorite) song->is_favorite = *p.is_favorite;
    if (p.tags) song->tags = std::move(*p.tags);
    // An absent tonalis leaves the stored one, whereas a JSON null removes it, so the two cases
    // must not be merged.
    if (p.tonalis && p.tonalis->is_null()) {
        song->tonalis.reset();
    } else if (p.tonalis) {
        song->tonalis = std::move(p.tonalis);
    }
    set_or_clear(song->lowest_note, std::move(p.lowest_note));
    set_or_clear(song->chest_max_note, std::move(p.chest_max_note));
    set_or_clear(song->falsetto_max_note, std::move(p.falsetto_max_note));
    // 0 clears the offset and values outside -6 to 6 are ignored: 3 is stored, 7 leaves the old
    // offset in place.
    if (p.oke_key_offset && accepted_key_offset(*p.oke_key_offset)) {
        song->oke_key_offset = *p.oke_key_offset == 0 ? std::nullopt : p.oke_key_offset;
    }
    song->updated_at = now_timestamp();
    kLog.info("Updated song: {} / {}", song->title, song->artist);
    return clone_song_entry(*song);
}

Result<SongEntry> mark_song_sung(std::vector<SongEntry>& songs, std::string_view id) {
    SongEntry* song = find_mutable(songs, id);
    if (song == nullptr) return tl::unexpected(song_not_found(id));
    // updated_at is left alone, so singing a song does not move it in a list sorted by last
    // change.
    song->last_sung_at = now_timestamp();
    // The count stops at the largest 32-bit value; wrapping to 0 would make a much-sung song look
    // never sung.
    if (song->sing_count < std::numeric_limits<std::uint32_t>::max()) ++song->sing_count;
    return clone_song_entry(*song);
}

// Returns a pointer into the caller's vector, or null when no song has the id. It has to be
// fetched again after songs are added or removed.
const SongEntry* find_song(const std::vector<SongEntry>& songs, std::string_view id) {
    auto found = std::find_if(songs.begin(), songs.end(), [&](const SongEntry& s) { return s.id == id; });
    return found == songs.end() ? nullptr : &*found;
}

Status delete_song(std::vector<SongEntry>& songs, std::string_view id) {
    auto found = std::find_if(songs.begin(), songs.end(), [&](const SongEntry& s) { return s.id == id; });
    if (found == songs.end()) return tl::unexpected(song_not_found(id));
    // Logged before the erase, because found no longer refers to this song afterwards. The erase
    // keeps the remaining songs in order.
    kLog.info("Deleted song: {} / {}", found->title, found->artist);
    songs.erase(found);
    return ok();
}

}  // namespace vantor::melodex_bridge
