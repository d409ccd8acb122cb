// Selecting, ordering and counting songs. Everything works on copies; the stored order of the
// library never changes by listing.

#include <algorithm>

#include "vantor/melodex-bridge/operations.hpp"
#include "vantor/unicode/unicode.hpp"

namespace vantor::melodex_bridge {
namespace {

/// -1, 0 or 1: UTF-8 bytes as unsigned values, a prefix before the longer text.
int compare_texts(std::string_view a, std::string_view b) noexcept {
    // The order is by bytes, not by language: "B" (0x42) comes before "a" (0x61).
    int order = a.compare(b);  // char_traits<char>::compare orders bytes as unsigned char
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// Also used for bool, where false orders before true, so favourites come first only in a
// descending sort.
template <class T>
int compare_values(T a, T b) noexcept {
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Gives the ascending order; compare_songs applies the direction. Times are compared as text,
// which follows the clock only while they share one layout.
int compare_keys(SortField field, const SongEntry& a, const SongEntry& b) noexcept {
    switch (field) {
        case SortField::title:
            return compare_texts(a.title, b.title);
        case SortField::artist:
            return compare_texts(a.artist, b.artist);
        case SortField::created_at:
            return compare_texts(a.created_at, b.created_at);
        case SortField::updated_at:
            return compare_texts(a.updated_at, b.updated_at);
        case SortField::is_favorite:
            return compare_values(a.is_favorite, b.is_favorite);
        case SortField::last_sung_at:
            // A song never sung counts as the empty text and so orders before any time: first when
            // ascending, last when descending. The temporaries made by value_or live until the
            // return expression is done, long enough for the views on them.
            return compare_texts(a.last_sung_at.value_or(""), b.last_sung_at.value_or(""));
        case SortField::sing_count:
            return compare_values(a.sing_count, b.sing_count);
    }
    return 0;
}

/// The keyword test with the keyword lower-cased once for the whole list.
bool matches(const SongFilter& filter, const std::optional<std::string>& lower_keyword, const SongEntry& song) {
    // The conditions are joined by "and", and one that is not set lets every song through. An
    // empty keyword counts as not set.
    if (filter.genre && *filter.genre != song.genre) return false;
    if (filter.era && *filter.era != song.era) return false;
    // The keyword may occur in either the title or the artist, but has to lie whole within one of
    // them.
    if (lower_keyword && !lower_keyword->empty() &&
        unicode::to_lower(song.title).find(*lower_keyword) == std::string::npos &&
        unicode::to_lower(song.artist).find(*lower_keyword) == std::string::npos) {
        return false;
    }
    if (filter.favorites_only && !song.is_favorite) return false;
    // One shared tag is enough, compared exactly, including case. With a wanted list of "a" and
    // "b", a song tagged "b" and "c" passes, and a song without tags does not.
    if (!filter.tags_any.empty()) {
        return std::any_of(song.tags.begin(), song.tags.end(), [&](const std::string& tag) {
            return std::find(filter.tags_any.begin(), filter.tags_any.end(), tag) != filter.tags_any.end();
        });
    }
    return true;
}

// Composing comes after lower-casing, so the result is composed whatever the lower-casing
// produced. Without this, a keyword typed as a base letter plus a combining mark would miss a
// title that holds the single composed character.
std::optional<std::string> lowered(const std::optional<std::string>& keyword) {
    if (!keyword) return std::nullopt;
    // Titles and artists are held composed; the keyword is brought to the same form.
    return unicode::to_nfc(unicode::to_lower(*keyword));
}

}  // namespace

// Without a payload the defaults of SongFilter itself apply. With one, a missing sort field
// becomes updated_at and a missing direction becomes descending, which puts the latest change
// first.
SongFilter filter_from(const std::optional<MelodexFilterPayload>& payload) {
    SongFilter filter;
    if (!payload) return filter;
    filter.genre = payload->genre;
    filter.era = payload->era;
    filter.keyword = payload->keyword;
    filter.sort_by = payload->sort_by.value_or(SortField::updated_at);
    filter.sort_asc = payload->sort_asc.value_or(false);
    filter.favorites_only = payload->favorites_only.value_or(false);
    filter.tags_any = payload->tags_any.value_or(std::vector<std::string>{});
    return filter;
}

// Serves as the "comes before" test of the sort, so it has to be false for equal songs in both
// directions. Negating the ascending test to get the descending one would make equal songs each
// precede the other, which std::stable_sort does not allow.
bool compare_songs(const SongFilter& filter, const SongEntry& a, const SongEntry& b) {
    int order = compare_keys(filter.sort_by, a, b);
    return filter.sort_asc ? order < 0 : order > 0;
}

std::vector<SongEntry> list_songs(const std::vector<SongEntry>& songs, const SongFilter& filter) {
    // Sorts pointers, so that each song is copied once, into its place.
    auto keyword = lowered(filter.keyword);
    // The pointers refer into the caller's vector, which stays unchanged until the copies are made
    // below.
    std::vector<const SongEntry*> picked;
    for (const auto& song : songs) {
        if (matches(filter, keyword, song)) picked.push_back(&song);
    }
    // Stability keeps songs with equal keys in their stored order, whether the sort is ascending
    // or descending.
    std::stable_sort(picked.begin(), picked.end(),
                     [&](const SongEntry* a, const SongEntry* b) { return compare_songs(filter, *a, *b); });
    std::vector<SongEntry> out;
    out.reserve(picked.size());
    for (const SongEntry* song : picked) out.push_back(clone_song_entry(*song));
    return out;
}

// A blank query returns the whole library in stored order, without filtering or sorting. Any other
// query goes through list_songs and is ordered by the default sort of SongFilter.
std::vector<SongEntry> search_songs(const std::vector<SongEntry>& songs, const std::string& query) {
    if (unicode::is_blank(query)) return songs;
    SongFilter filter;
    filter.keyword = query;
    return list_songs(songs, filter);
}

// Returns one entry per given genre, in the given order and with zero counts included; song_stats
// relies on that when it prunes the list. The songs are walked once for each genre.
std::vector<GenreCount> count_songs_by_genre(std::span<const Genre> genres, const std::vector<SongEntry>& songs) {
    std::vector<GenreCount> counts;
    counts.reserve(genres.size());
    for (Genre genre : genres) {
        auto count = std::count_if(songs.begin(), songs.end(), [&](const SongEntry& s) { return s.genre == genre; });
        counts.push_back({genre, std::string(label(genre)), static_cast<std::uint64_t>(count)});
    }
    return counts;
}

MelodexStats song_stats(const MelodexDatabase& database) {
    MelodexStats stats{database.songs.size(), count_songs_by_genre(kGenres, database.songs)};
    // Genres without songs are dropped, except Genre::other, which stays even at zero. An empty
    // library therefore gives a total of 0 and at most the entry for other.
    std::erase_if(stats.genre_counts, [](const GenreCount& c) { return c.count == 0 && c.genre != Genre::other; });
    return stats;
}

}  // namespace vantor::melodex_bridge
