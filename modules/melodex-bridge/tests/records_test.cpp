/*
 * Feeds JSON texts to the readers of the stored library and of the request payloads, and compares
 * what is written back or the exact error text. Stored songs go through
 * melodex_database_from_bytes and serialize_database, so one round trip checks defaults, member
 * order and number forms together. Payloads are read from JSON that is already parsed, and follow
 * looser or stricter rules than the stored form in places. Song ids are checked for their layout
 * and for their order.
 */
#include <gtest/gtest.h>

#include "vantor/base/json_arguments.hpp"
#include "vantor/melodex-bridge/payloads.hpp"
#include "vantor/melodex-bridge/records.hpp"
#include "vantor/melodex-bridge/song_id.hpp"

namespace vantor::melodex_bridge {
namespace {

// The members that a stored song in object form cannot leave off. The outer braces are missing so
// that song_document can append further members.
constexpr std::string_view kRequired =
    R"("id":"s1","title":"T","artist":"A","genre":"jpop","era":"2010s","memo":"","created_at":"c","updated_at":"u")";

// The extra text must be empty or begin with a comma, since it directly follows the last required
// member. Doubled braces in the pattern stand for single ones.
std::string song_document(std::string_view extra) {
    return fmt::format(R"({{"version":1,"songs":[{{{}{}}}]}})", kRequired, extra);
}

/// The error text of reading a library document, or "ok" and the library written back.
std::string stored(std::string_view document) {
    auto database = melodex_database_from_bytes(document);
    return database ? "ok " + serialize_database(*database) : database.error().text();
}

// Because the whole text is compared, this fixes the order of the members as well as their
// defaults. Changing either changes what is written to users' files.
TEST(SongRecord, RequiredMembersAloneGiveEveryDefaultAndWriteAll24) {
    EXPECT_EQ(
        stored(song_document("")),
        R"(ok {"version":1,"songs":[{"id":"s1","title":"T","artist":"A","genre":"jpop","era":"2010s",)"
        R"("release_year":null,"lyrics_url":null,"memo":"","credit":"","shared_with":[],"local_file_path":null,)"
        R"("youtube_url":null,"visibility":"friends_only","is_favorite":false,"last_sung_at":null,"sing_count":0,)"
        R"("tags":[],"tonalis":null,"lowest_note":null,"chest_max_note":null,"falsetto_max_note":null,)"
        R"("oke_key_offset":null,"created_at":"c","updated_at":"u"}]})");
}

TEST(SongRecord, ReadsMembersByTheirOwnRules) {
    struct Case {
        std::string_view extra;
        std::string_view wanted;  // a fragment of the written song, or the error text
    };
    // Null is accepted for members that are null by default, such as lyrics_url, but refused for
    // those with another default, such as credit, sing_count and tags. The reader applies type
    // ranges only: the year 42 is kept, though add_song would drop it, while 4294967296 is one
    // past the largest u32. Names match in exact case, so "Title" is skipped as unknown, and a
    // repeated member is refused even when its first value was null.
    const Case cases[] = {
        {R"(,"visibility":true)", R"("visibility":"public")"},
        {R"(,"visibility":false)", R"("visibility":"private")"},
        {R"(,"visibility":null)",
         R"(invalid type: null, expected a visibility string ("public", "friends_only", "private") or a boolean)"},
        {R"(,"credit":null)", "invalid type: null, expected a string"},
        {R"(,"sing_count":null)", "invalid type: null, expected u32"},
        {R"(,"lyrics_url":null)", R"("lyrics_url":null)"},
        {R"(,"release_year":1999.0)", "invalid type: floating point `1999.0`, expected u32"},
        {R"(,"release_year":42)", R"("release_year":42)"},
        {R"(,"sing_count":4294967296)", "invalid value: integer `4294967296`, expected u32"},
        {R"(,"oke_key_offset":-2147483648)", R"("oke_key_offset":-2147483648)"},
        {R"(,"tonalis":{"b":1,"a":[2.5,"x",true]})", R"("tonalis":{"a":[2.5,"x",true],"b":1})"},
        {R"(,"tonalis":7)", R"("tonalis":7)"},
        {R"(,"Title":"ignored","other":{"deep":[[]]})", R"("title":"T")"},
        {R"(,"lyrics_url":null,"lyrics_url":"x")", "duplicate field `lyrics_url`"},
        {R"(,"tags":null)", "invalid type: null, expected a sequence"},
    };
    for (const auto& c : cases) {
        // A fragment is enough, since a good result holds the whole library and an error ends with
        // its position.
        std::string result = stored(song_document(c.extra));
        EXPECT_NE(result.find(c.wanted), std::string::npos) << c.extra << "\n" << result;
    }
    // Column 47 is the closing quote of "JPOP". The bad genre is reported there, before the reader
    // reaches the end of the song and could notice that the title is missing.
    EXPECT_EQ(stored(R"({"version":1,"songs":[{"id":"s1","genre":"JPOP"}]})"),
              "unknown variant `JPOP`, expected one of `jpop`, `anisong`, `vocaloid`, `western`, `kpop`, `enka`, "
              "`game`, `other` at line 1 column 47");
}

TEST(SongRecord, ArrayFormFillsDefaultsOnlyUpToTheNextMemberThatCannotBeLeftOff) {
    // Eight values fill the places up to memo. The next two, credit and shared_with, fall back to
    // their defaults, but local_file_path at index 10 cannot be left off in this form, so the
    // error names length 10 although only 8 were given.
    const std::string first8 = R"("s1","T","A","jpop","2010s",null,null,"")";
    EXPECT_NE(stored(R"({"version":1,"songs":[[)" + first8 + "]]}")
                  .find("invalid length 10, expected struct SongEntry with 24 elements"),
              std::string::npos);
    EXPECT_NE(stored(R"({"version":1,"songs":[[]]})").find("invalid length 0"), std::string::npos);
    const std::string all24 = first8 + R"(,"",[],null,null,"public",false,null,0,[],null,null,null,null,null,"c","u")";
    auto array = stored(R"({"version":1,"songs":[[)" + all24 + "]]}");
    ASSERT_TRUE(array.starts_with("ok ")) << array;
    // A 25th value is not skipped the way an unknown member of an object is.
    EXPECT_NE(stored(R"({"version":1,"songs":[[)" + all24 + ",1]]}").find("trailing characters"), std::string::npos);
}

TEST(LibraryRecord, NeedsBothMembersAndRefusesRepeatsAndAnyBadSong) {
    EXPECT_EQ(stored("{}"), "missing field `version` at line 1 column 2");
    EXPECT_EQ(stored(R"({"version":1})"), "missing field `songs` at line 1 column 13");
    // Column 19 is the end of the second name, so a repeat is refused before its value is read.
    EXPECT_EQ(stored(R"({"songs":[],"songs":[]})"), "duplicate field `songs` at line 1 column 19");
    // The members may come in either order, and are written with the version first. The reader
    // itself takes any version number, so whether that version may be saved over is decided
    // elsewhere.
    EXPECT_EQ(stored(R"({"songs":[],"version":7})"), R"(ok {"version":7,"songs":[]})");
    EXPECT_EQ(stored(R"({"version":1,"songs":null})"), "invalid type: null, expected a sequence at line 1 column 25");
    EXPECT_EQ(stored(R"({"version":1,"songs":[]}x)"), "trailing characters at line 1 column 25");
    std::string bad_utf8 = song_document("");
    // The byte 0xFF cannot occur in UTF-8. It replaces the title between its quotes, so the JSON
    // around it stays well formed.
    bad_utf8.replace(bad_utf8.find("\"T\""), 3, "\"\xff\"");
    EXPECT_NE(stored(bad_utf8).find("invalid unicode code point"), std::string::npos);
    // A byte order mark is not skipped, so the error stands at the very first column.
    EXPECT_EQ(melodex_database_from_text("\xEF\xBB\xBF{}").error().text(), "expected value at line 1 column 1");
}

TEST(Payloads, ReadArgumentsWithTheirFormsAndMessages) {
    // The value() call on the parser means that each text here must be valid JSON. The messages
    // then come from the payload reader alone, and carry no line or column because it reads a
    // parsed value.
    auto add = [](std::string_view text) {
        auto payload = json::to<AddSongPayload>(json::parse(text).value());
        return payload ? std::string("ok") : payload.error().message;
    };
    EXPECT_EQ(add("{}"), "missing field `title`");
    // An empty title passes here and the missing artist is reported instead. Whether a title is
    // blank is left to add_song.
    EXPECT_EQ(add(R"({"title":""})"), "missing field `artist`");
    EXPECT_EQ(add(R"({"title":1,"artist":null})"), "invalid type: null, expected a string");
    // A stored song may have a boolean visibility, but a request may not.
    EXPECT_EQ(add(R"({"title":"t","artist":"a","visibility":true})"),
              "invalid type: boolean `true`, expected string or map");
    // An enum may also be sent as an object with one member whose value is null. The misspelt
    // releaseYear is ignored, so its wrong type does no harm.
    EXPECT_EQ(add(R"({"title":"t","artist":"a","era":{"2010s":null},"tonalis":{},"releaseYear":"x"})"), "ok");
    EXPECT_EQ(add(R"({"title":"t","artist":"a","release_year":-1})"), "invalid value: integer `-1`, expected u32");
    EXPECT_EQ(add(R"(["t","a",null,null,null,null,null,null,null,null,null,null,null,null,null,null,null])"),
              "invalid length 17, expected struct AddSongPayload with 18 elements");
    EXPECT_EQ(add("null"), "invalid type: null, expected struct AddSongPayload");

    // Null means two things here: for tonalis it is kept as a JSON null, which update_song takes
    // as an order to clear the analysis, while for lyrics_url it is the same as leaving the member
    // out.
    auto update = json::to<UpdateSongPayload>(json::parse(R"({"tonalis":null,"lyrics_url":null})").value()).value();
    ASSERT_TRUE(update.tonalis);
    EXPECT_TRUE(update.tonalis->is_null());
    EXPECT_FALSE(update.lyrics_url);
    // An update in array form may stop early. The analysis is then absent, not null, so the stored
    // one would be kept.
    auto short_update = json::to<UpdateSongPayload>(
        json::parse(R"([null,null,null,null,null,null,null,null,null,null,null,null,null,null])").value());
    ASSERT_TRUE(short_update);
    EXPECT_FALSE(short_update->tonalis);
    EXPECT_EQ(json::to<MelodexFilterPayload>(json::parse(R"({"sort_by":"Title"})").value()).error().message,
              "unknown variant `Title`, expected one of `title`, `artist`, `created_at`, `updated_at`, "
              "`is_favorite`, `last_sung_at`, `sing_count`");
}

TEST(SongId, IsVersion7AndIncreasesWithinOneMillisecond) {
    // The 48-bit time fills the first twelve hex digits, 7 is the version, abc is the twelve-bit
    // value after it, and the 8 carries the variant bits 10 above the remaining zeros.
    EXPECT_EQ(format_uuid_v7(0x0123456789AB, 0xABC, 0), "01234567-89ab-7abc-8000-000000000000");
    std::string previous = new_song_id();
    // Many of these ids fall within the same millisecond, so a strictly rising order cannot come
    // from the time alone. Text comparison works because the leading digits are the most
    // significant.
    for (int i = 0; i < 10000; ++i) {
        std::string id = new_song_id();
        ASSERT_EQ(id.size(), 36u);
        ASSERT_EQ(id[14], '7');
        ASSERT_GT(id, previous);
        previous = id;
    }
}

}  // namespace
}  // namespace vantor::melodex_bridge
