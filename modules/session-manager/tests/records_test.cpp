/*
 * Pins down how a Setlist maps to JSON and which input the reader accepts, repairs or refuses.
 * Input takes two routes: parse_setlist reads text and reports errors with a line and column,
 * while setlist_from_json reads an already parsed value and has no position to report. Most inputs
 * are assembled from kEntry and list_with, with single fields spliced in by text replacement.
 * Where a repaired list is read, it is usually written and read again to show that the result is
 * stable.
 */
#include <gtest/gtest.h>

#include "vantor/session-manager/setlist.hpp"

namespace vantor::session_manager {
namespace {

// Leaves out bgm_path, oke_path and played_at, the keys that may be absent from an entry.
constexpr std::string_view kEntry =
    R"({"id":"e1","title":"T","artist":"A","bgm_loop_in":0,"bgm_loop_out":0,"bgm_bpm":120,"key_offset":0,)"
    R"("notes":"","is_played":false})";

// The extra text lands after updated_at and before the closing brace, so it has to start with its
// own comma.
std::string list_with(std::string_view entry, std::string_view extra = "") {
    return std::string(R"({"id":"s","name":"n","entries":[)") + std::string(entry) +
           R"(],"created_at":"c","updated_at":"u")" + std::string(extra) + "}";
}

TEST(SetlistRecords, NewRecordsWriteEveryKeyInOrder) {
    Setlist list = setlist_new("");
    EXPECT_EQ(list.created_at, list.updated_at);
    EXPECT_EQ(list.id.size(), 19U);
    list.entries.push_back(setlist_entry_new("夜に駆ける", "line\nbreak"));
    // Ids and times differ from run to run, so they are overwritten before the exact text
    // comparison.
    list.entries[0].id = "e";
    list.id = "s";
    list.created_at = list.updated_at = "t";
    // Pins the key order and the number forms: the loop points and bpm keep a decimal point even
    // at zero, key_offset is a plain integer, and absent optionals are written as null.
    EXPECT_EQ(json::write(to_json(list)),
              R"({"id":"s","name":"","entries":[{"id":"e","title":"夜に駆ける","artist":"line\nbreak",)"
              R"("bgm_path":null,"bgm_loop_in":0.0,"bgm_loop_out":0.0,"bgm_bpm":0.0,"oke_path":null,)"
              R"("key_offset":0,"notes":"","played_at":null,"is_played":false}],"current_index":null,)"
              R"("created_at":"t","updated_at":"t"})");
}

TEST(SetlistRecords, ReadsObjectsAndArraysAlike) {
    // An unknown key and trailing line ends are ignored. The integer 120 is accepted for bgm_bpm
    // and comes back out as 120.0.
    auto object = parse_setlist(list_with(kEntry, R"(,"current_index":0,"extra":{"x":[1]})") + "\r\n\n");
    ASSERT_TRUE(object) << object.error().message;
    EXPECT_EQ(object->current_index, 0U);
    EXPECT_EQ(object->entries[0].bgm_bpm, 120.0);
    EXPECT_FALSE(object->entries[0].bgm_path);
    EXPECT_EQ(json::write(to_json(object->entries[0])).find(R"("bgm_bpm":120.0)") != std::string::npos, true);

    // The array form has no keys, so values are matched by position in the order the writer uses,
    // and optionals have to be spelled as null to hold their place.
    auto array = parse_setlist(R"(["s","n",[["e1","T","A",null,0,0,120,null,0,"",null,false]],0,"c","u"])");
    ASSERT_TRUE(array) << array.error().message;
    EXPECT_EQ(*array, *object);
}

TEST(SetlistRecords, AnOddPositionKeepsTheEntriesAndStartsInsideTheList) {
    const std::string three = std::string(kEntry) + "," + std::string(kEntry) + "," + std::string(kEntry);
    // A value that is no non-negative integer becomes 0, null stays unset, and an index past the
    // end is clamped: 7 in a list of three becomes 2, as does the largest 64-bit value.
    const std::pair<std::string_view, std::optional<std::uint64_t>> cases[] = {
        {"-1", 0},          {"2.5", 0},   {R"("3")", 0}, {"true", 0}, {"[1]", 0},
        {R"({"at":1})", 0}, {"null", {}}, {"1", 1},      {"7", 2},    {"18446744073709551615", 2},
    };
    for (const auto& [stored, expected] : cases) {
        auto read = parse_setlist(list_with(three, std::string(R"(,"current_index":)") + std::string(stored)));
        ASSERT_TRUE(read) << stored << ": " << read.error().message;
        EXPECT_EQ(read->entries.size(), 3U) << stored;
        EXPECT_EQ(read->current_index, expected) << stored;
        EXPECT_EQ(setlist_from_json(to_json(*read)).value(), *read) << stored;
    }
    // With no entries there is no index to clamp to, so the position is dropped.
    auto empty =
        parse_setlist(R"({"id":"s","name":"n","entries":[],"current_index":4,"created_at":"c","updated_at":"u"})");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->current_index);
}

TEST(SetlistRecords, TitlesAndArtistsAreComposedHoweverTheyCameIn) {
    // "ガラス の 靴 café" with its voiced kana and accent as combining marks, and composed.
    const std::string decomposed = "\u30ab\u3099\u30e9\u30b9 \u306e \u9774 cafe\u0301";
    const std::string composed = "\u30ac\u30e9\u30b9 \u306e \u9774 caf\u00e9";
    const SetlistEntry added = setlist_entry_new(decomposed, decomposed);
    EXPECT_EQ(added.title, composed);
    EXPECT_EQ(added.artist, composed);

    std::string entry(kEntry);
    // The three characters replaced include the quotes, because json::write supplies quotes of its
    // own.
    entry.replace(entry.find(R"("T")"), 3, json::write(json::Value(decomposed)));
    entry.replace(entry.find(R"("A")"), 3, json::write(json::Value(decomposed)));
    auto stored = parse_setlist(list_with(entry));
    ASSERT_TRUE(stored) << stored.error().message;
    EXPECT_EQ(stored->entries[0].title, composed);
    EXPECT_EQ(stored->entries[0].artist, composed);
    Setlist handed = *stored;
    // Puts the decomposed form back after parsing, so that the route through setlist_from_json is
    // tested for composing too.
    handed.entries[0].title = handed.entries[0].artist = decomposed;
    auto imported = setlist_from_json(to_json(handed));
    ASSERT_TRUE(imported);
    EXPECT_EQ(*imported, *stored);
}

TEST(SetlistRecords, RefusesWhatBreaksTheRules) {
    struct Case {
        std::string text;
        std::string message_start;
    };
    const std::string no_notes = R"({"id":"e","title":"T","artist":"A","bgm_loop_in":0,"bgm_loop_out":0,)"
                                 R"("bgm_bpm":0,"key_offset":0,"is_played":false})";
    auto with_key = [](std::string_view value) {
        std::string entry(kEntry);
        // 14 is the length of "key_offset":0 with its quotes, so the old value goes together with
        // its key.
        entry.replace(entry.find(R"("key_offset":0)"), 14, std::string(R"("key_offset":)") + std::string(value));
        return list_with(entry);
    };
    // key_offset has the range of a signed byte, and 2.0 is refused although it is a whole number.
    // An empty message start matches any text, so for the two trailing-content cases it is the
    // position check below that says something about the message.
    const Case cases[] = {
        {list_with(no_notes), "missing field `notes`"},
        {list_with(kEntry, R"(,"name":"again")"), "duplicate field `name`"},
        {with_key("128"), "invalid"},
        {with_key("-129"), "invalid"},
        {with_key("2.0"), "invalid"},
        {list_with(kEntry) + " {}", ""},
        {list_with(kEntry) + "x", ""},
        {R"(["s","n",[],null,"c"])", "invalid length 5"},
        {R"({"id":"s","name":null,"entries":[],"created_at":"c","updated_at":"u"})", "invalid type: null"},
        {"\"text\"", "invalid type"},
    };
    for (const Case& c : cases) {
        auto read = parse_setlist(c.text);
        ASSERT_FALSE(read) << c.text;
        EXPECT_TRUE(read.error().message.starts_with(c.message_start)) << read.error().message;
        EXPECT_NE(read.error().message.find(" at line "), std::string::npos) << read.error().message;
    }
    EXPECT_TRUE(parse_setlist(with_key("127")));
    EXPECT_TRUE(parse_setlist(with_key("-128")));
}

TEST(SetlistRecords, ParsedValuesReadWithoutPosition) {
    // The same kind of fault as a missing field in text, but the whole message is compared here,
    // which shows that no position is appended.
    auto value = json::parse(R"({"id":"s","name":"n","entries":[],"created_at":"c"})");
    ASSERT_TRUE(value);
    auto read = setlist_from_json(*value);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().message, "missing field `updated_at`");
}

}  // namespace
}  // namespace vantor::session_manager
