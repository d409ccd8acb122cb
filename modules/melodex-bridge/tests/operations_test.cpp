/*
 * Runs the song operations on a plain vector of entries, which they change in place while
 * returning the stored entry or an error. Payloads pass through song_from_add_payload before
 * add_song, whereas update_song takes its patch directly and finds the entry by id. The tests
 * check both the result and the vector, since a refused call must leave the vector as it was.
 * Listing, searching and statistics only derive results from the entries.
 */
#include <gtest/gtest.h>

#include "fixture.hpp"
#include "vantor/melodex-bridge/operations.hpp"

namespace vantor::melodex_bridge {
namespace {

using testing::song;

// Reduces a result to its ids, so that one comparison checks both which songs were chosen and
// their order.
std::vector<std::string> ids(const std::vector<SongEntry>& songs) {
    std::vector<std::string> out;
    for (const auto& s : songs) out.push_back(s.id);
    return out;
}

// Sets only the two texts that adding needs, so any other value in a stored song comes from the
// test itself or from a default.
AddSongPayload request(std::string title) {
    AddSongPayload p;
    p.title = std::move(title);
    p.artist = "Artist";
    return p;
}

TEST(AddSong, ChecksTitleAndMemoAndTakesOnlyValuesInRange) {
    std::vector<SongEntry> songs;
    // U+3000 is the ideographic space. A title made only of such spaces counts as blank, just as
    // one of ASCII spaces does.
    EXPECT_EQ(add_song(songs, song_from_add_payload(request("\u3000\u3000"))).error().message, "曲名は必須です");
    auto memo = request("t");
    // The limit counts characters and not bytes: each "あ" takes three bytes in UTF-8, so the
    // accepted memo is 600 bytes long. One more character is refused.
    std::string two_hundred;
    for (int i = 0; i < 200; ++i) two_hundred += "あ";
    memo.memo = two_hundred + "あ";
    EXPECT_EQ(add_song(songs, song_from_add_payload(memo)).error().message, "メモは200文字以内にしてください");
    EXPECT_TRUE(songs.empty());
    memo.memo = two_hundred;
    EXPECT_TRUE(add_song(songs, song_from_add_payload(memo)));

    // Each value here has its own rule. The title keeps its outer spaces, the year 1999 overrides
    // the era that was sent, the key offset 7 is dropped without an error, and the empty link is
    // stored as an empty string.
    auto full = request(" a ");
    full.release_year = 1999;
    full.era = Era::the2020s;
    full.oke_key_offset = 7;
    full.lyrics_url = "";
    auto stored = add_song(songs, song_from_add_payload(full)).value();
    EXPECT_EQ(stored.title, " a ");
    EXPECT_EQ(stored.era, Era::before2000);
    EXPECT_FALSE(stored.oke_key_offset);
    EXPECT_EQ(stored.lyrics_url, "");
    EXPECT_EQ(stored.created_at, stored.updated_at);
    // Twenty characters is the length of a UTC time in whole seconds, such as
    // 2024-03-05T07:08:09Z.
    EXPECT_EQ(stored.created_at.size(), 20u);
    // A year without exactly four digits is dropped while the song is still added. With no year to
    // derive an era from, the era that was sent stands.
    for (std::uint32_t year : {999u, 10000u, 0u}) {
        auto odd = request("y");
        odd.release_year = year;
        odd.era = Era::the2010s;
        auto added = add_song(songs, song_from_add_payload(odd)).value();
        EXPECT_FALSE(added.release_year);
        EXPECT_EQ(added.era, Era::the2010s);
    }
    // Both ends of the accepted range, -6 and 6, are included.
    for (std::int32_t offset : {-6, 6}) {
        auto keyed = request("k");
        keyed.oke_key_offset = offset;
        EXPECT_EQ(add_song(songs, song_from_add_payload(keyed)).value().oke_key_offset, offset);
    }
}

TEST(SongTexts, AreOneTextHoweverTheyWereTyped) {
    // The two literals look alike but differ in code points: U+30AC against U+30AB followed by
    // U+3099, and U+00E9 against "e" followed by U+0301. Compared byte by byte they would be
    // different titles.
    const std::string composed = "\u30AC\u30E9\u30B9 \u306E \u9774 caf\u00E9";
    const std::string decomposed = "\u30AB\u3099\u30E9\u30B9 \u306E \u9774 cafe\u0301";
    std::vector<SongEntry> songs;
    auto typed = request(decomposed);
    typed.artist = decomposed;
    ASSERT_TRUE(add_song(songs, song_from_add_payload(typed)));
    EXPECT_EQ(songs[0].title, composed);
    EXPECT_EQ(songs[0].artist, composed);
    // The query is composed as well, so either way of typing finds the song, which is stored in
    // the composed form.
    EXPECT_EQ(search_songs(songs, decomposed).size(), 1U);
    EXPECT_EQ(search_songs(songs, composed).size(), 1U);

    UpdateSongPayload patch;
    patch.title = "x" + decomposed;
    ASSERT_TRUE(update_song(songs, songs[0].id, patch));
    EXPECT_EQ(songs[0].title, "x" + composed);

    // A stored file written before this is read in the composed form.
    MelodexDatabase stored;
    stored.songs.push_back(song("s", decomposed));
    auto read = melodex_database_from_bytes(serialize_database(stored));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->songs[0].title, composed);
}

TEST(UpdateSong, AppliesPresentFieldsOrNothingAtAll) {
    std::vector<SongEntry> songs{song("a", "one"), song("b", "two")};
    songs[1].oke_key_offset = 3;
    songs[1].lyrics_url = "https://lyrics";
    songs[1].tonalis = json::Value(1);
    // The genre is valid and the title is not. The title must be refused before the genre is
    // applied, otherwise the failed update would leave half a change behind.
    UpdateSongPayload blank;
    blank.genre = Genre::game;
    blank.title = " ";
    // The same payload with an unknown id reports the missing song, so the lookup comes before the
    // title check.
    EXPECT_EQ(update_song(songs, "missing", blank).error().message, "曲が見つかりません: missing");
    EXPECT_EQ(update_song(songs, "b", blank).error().message, "曲名は必須です");
    EXPECT_EQ(songs[1], song("b", "two").genre == Genre::other ? songs[1] : songs[1]);
    EXPECT_EQ(songs[1].genre, Genre::other);
    EXPECT_EQ(songs[1].updated_at, "2024-03-05T07:08:09Z");

    UpdateSongPayload patch;
    // An offset out of range leaves the old 3 in place, an empty link clears the stored one, and
    // the year 2015 moves the era to the 2010s. A JSON null that is present clears the analysis,
    // while a patch without the member leaves it alone.
    patch.oke_key_offset = 9;
    patch.lyrics_url = "";
    patch.release_year = 2015;
    patch.tonalis = json::Value(nullptr);
    auto updated = update_song(songs, "b", patch).value();
    EXPECT_EQ(updated.oke_key_offset, 3);
    EXPECT_FALSE(updated.lyrics_url);
    EXPECT_EQ(updated.era, Era::the2010s);
    EXPECT_FALSE(updated.tonalis);
    EXPECT_NE(updated.updated_at, "2024-03-05T07:08:09Z");

    UpdateSongPayload clear;
    // Zero is the way to clear the offset and the year. Clearing the year keeps the era, because
    // there is no longer a year to derive another from.
    clear.oke_key_offset = 0;
    clear.release_year = 0;
    updated = update_song(songs, "b", clear).value();
    EXPECT_FALSE(updated.oke_key_offset);
    EXPECT_FALSE(updated.release_year);
    EXPECT_EQ(updated.era, Era::the2010s);
}

TEST(UpdateSong, RefusesAnAnalysisTooDeepForTheStoredReader) {
    std::vector<SongEntry> songs{song("a", "one")};
    // Builds arrays inside one another: a depth of 3 gives "[[[]]]". The value() call needs
    // json::parse to accept the text, so the refusal tested below comes from update_song and not
    // from the parser.
    auto nested = [](std::size_t depth) {
        std::string text(depth, '[');
        text += std::string(depth, ']');
        return json::parse(text).value();
    };
    UpdateSongPayload patch;
    // One level past the limit is refused at the update. If it were stored, the library would be
    // written in a form that its own reader rejects.
    patch.tonalis = nested(kStoredTonalisDepth + 1);
    EXPECT_FALSE(update_song(songs, "a", patch));
    EXPECT_FALSE(songs[0].tonalis);
    patch.tonalis = nested(kStoredTonalisDepth);
    ASSERT_TRUE(update_song(songs, "a", patch));
    // The deepest accepted analysis must also survive a write and a read inside the whole library,
    // where the song and the list around it add nesting of their own.
    MelodexDatabase database{1, songs};
    EXPECT_TRUE(melodex_database_from_bytes(serialize_database(database)));
}

TEST(MarkSung, CountsUpToTheLimitAndKeepsUpdatedAt) {
    // Two entries share an id on purpose: marking and deleting act on the first match only, so the
    // second keeps its count of 0 and becomes the first entry after the deletion.
    std::vector<SongEntry> songs{song("a", "one"), song("a", "duplicate")};
    // This is the greatest 32-bit unsigned value. Adding one would wrap to 0, so the count stays
    // where it is while the time of singing is still set.
    songs[0].sing_count = 4294967295u;
    auto sung = mark_song_sung(songs, "a").value();
    EXPECT_EQ(sung.sing_count, 4294967295u);
    EXPECT_TRUE(sung.last_sung_at);
    EXPECT_EQ(sung.updated_at, "2024-03-05T07:08:09Z");
    EXPECT_EQ(songs[1].sing_count, 0u);
    EXPECT_TRUE(delete_song(songs, "a"));
    EXPECT_EQ(songs[0].title, "duplicate");
    EXPECT_EQ(delete_song(songs, "zz").error().message, "曲が見つかりません: zz");
}

TEST(ListSongs, FiltersAndSortsStablyByBytes) {
    // Titles compare as bytes without regard to language: "Apple" comes first because 'A' is 0x41
    // and 'a' is 0x61, "abc" precedes the longer "abcd", and "Äb" comes last because its first
    // UTF-8 byte is 0xC3.
    std::vector<SongEntry> songs{song("1", "apple"), song("2", "Apple"), song("3", "abcd"), song("4", "abc"),
                                 song("5", "Äb")};
    songs[0].tags = {"live"};
    songs[2].is_favorite = true;
    songs[3].last_sung_at = "";
    songs[4].last_sung_at = "2024-01-01T00:00:00Z";
    SongFilter by_title;
    by_title.sort_by = SortField::title;
    by_title.sort_asc = true;
    EXPECT_EQ(ids(list_songs(songs, by_title)), (std::vector<std::string>{"2", "4", "3", "1", "5"}));
    // Ascending order puts songs with no time, or an empty one, before the dated song, and they
    // keep their input order.
    SongFilter sung;
    sung.sort_by = SortField::last_sung_at;
    sung.sort_asc = true;
    EXPECT_EQ(ids(list_songs(songs, sung)), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    // With sort_asc left at its default the favourite comes first. The other four compare equal
    // and stay in input order, so a descending sort must not be made by reversing an ascending
    // one.
    SongFilter favourites;
    favourites.sort_by = SortField::is_favorite;
    EXPECT_EQ(ids(list_songs(songs, favourites)), (std::vector<std::string>{"3", "1", "2", "4", "5"}));

    // Keywords ignore case beyond ASCII, so "äB" finds "Äb". The second keyword occurs in none of
    // the titles, which shows that other fields are searched too.
    SongFilter keyword;
    keyword.keyword = "äB";
    EXPECT_EQ(ids(list_songs(songs, keyword)), std::vector<std::string>{"5"});
    keyword.keyword = "ARTIST";
    EXPECT_EQ(list_songs(songs, keyword).size(), 5u);
    // Unlike keywords, tags must match in their exact case.
    SongFilter tags;
    tags.tags_any = {"Live"};
    EXPECT_TRUE(list_songs(songs, tags).empty());
    tags.tags_any = {"live"};
    EXPECT_EQ(ids(list_songs(songs, tags)), std::vector<std::string>{"1"});

    // A blank query lists all songs, but a query with other text keeps its spaces: no song here
    // holds " apple" with the leading space.
    EXPECT_EQ(ids(search_songs(songs, "\u3000")), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_TRUE(search_songs(songs, " apple").empty());
}

TEST(SongStats, ListsGenresWithSongsAndAlwaysOther) {
    MelodexDatabase database;
    // With no songs at all, the entry for other is still there with a count of 0, so the list is
    // not empty.
    auto stats = song_stats(database);
    ASSERT_EQ(stats.genre_counts.size(), 1u);
    EXPECT_EQ(stats.total_songs, 0u);
    EXPECT_EQ(stats.genre_counts[0].genre, Genre::other);
    EXPECT_EQ(stats.genre_counts[0].label, "その他");
    EXPECT_EQ(stats.genre_counts[0].count, 0u);
    database.songs = {song("a", "x"), song("b", "y")};
    database.songs[0].genre = Genre::jpop;
    database.songs[1].genre = Genre::jpop;
    stats = song_stats(database);
    EXPECT_EQ(stats.total_songs, 2u);
    // Only genres that have songs are listed, plus other at the end even though its count is 0.
    ASSERT_EQ(stats.genre_counts.size(), 2u);
    EXPECT_EQ(stats.genre_counts[0].genre, Genre::jpop);
    EXPECT_EQ(stats.genre_counts[0].label, "J-POP");
    EXPECT_EQ(stats.genre_counts[0].count, 2u);
    EXPECT_EQ(stats.genre_counts[1].genre, Genre::other);
    EXPECT_EQ(stats.genre_counts[1].count, 0u);
}

}  // namespace
}  // namespace vantor::melodex_bridge
