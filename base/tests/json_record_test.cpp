/*
 * Checks how JSON text becomes a C++ record and what is reported when it cannot. A record type is
 * described once by a Record specialization, and two helpers drive it: one reads straight from
 * text and writes the result back out, the other parses to a value first and converts that. Nearly
 * every test compares the resulting strings, so a success shows up as normalized JSON and a
 * failure as its message. The text route adds line and column to its errors. The routes also
 * differ in reading order, in how repeated names are treated and in how surplus array elements are
 * reported.
 */
#include <gtest/gtest.h>

#include "vantor/base/json_record.hpp"

namespace json = vantor::json;

namespace {

/// A small record with one member of each kind that stored records use.
struct Take {
    std::string title;
    std::string artist;
    // Neither required nor defaulted: an object may leave it out or give null, both yielding no
    // value, but the array form must still fill its slot.
    std::optional<std::uint32_t> count;
    std::int32_t offset = 0;
    bool favorite = false;
    std::vector<std::string> tags;
    // Holds any JSON, so its nesting counts against the reader's depth limit, unlike that of an
    // unknown member.
    std::optional<json::Value> extra;
};

}  // namespace

// A specialization has to stand in a namespace enclosing the template, so the unnamed namespace is
// closed before it and reopened after. It must also come before the first read of a Take, which
// would otherwise instantiate the primary template.
template <>
struct json::Record<Take> {
    // Appears in messages, as in "expected struct Take".
    static constexpr std::string_view name = "Take";
    // The order matters: it assigns the slots of the array form and decides which missing field is
    // named first, so an empty object reports `title` although `artist` is missing too.
    static constexpr auto members = std::tuple{
        json::member("title", &Take::title, json::Presence::required),
        json::member("artist", &Take::artist, json::Presence::required),
        json::member("count", &Take::count),
        json::member("offset", &Take::offset, json::Presence::defaulted),
        json::member("favorite", &Take::favorite, json::Presence::defaulted),
        json::member("tags", &Take::tags, json::Presence::defaulted),
        json::member("extra", &Take::extra, json::Presence::defaulted),
    };
};

namespace {

/// Reads `document` as stored bytes and, when it parses, as a parsed value too: the message must
/// be the same, the stored form adding its position. Returns the stored outcome.
std::string stored(std::string_view document) {
    auto take = json::read<Take>(document);
    // text() is the message plus its position; parsed() below returns the bare message, which is
    // what lets one table serve both.
    if (!take) return take.error().text();
    // Every member is written, including those left at their defaults, so an expected string also
    // shows what an omitted member became. The writer keeps this listing order whatever order the
    // document used.
    return json::write(json::object({{"title", take->title},
                                     {"artist", take->artist},
                                     {"count", take->count ? json::Value(*take->count) : json::Value()},
                                     {"offset", take->offset},
                                     {"favorite", take->favorite},
                                     {"tags", json::Array(take->tags.begin(), take->tags.end())},
                                     {"extra", take->extra ? *take->extra : json::Value()}}));
}

// Separates three outcomes: a syntax fault ends as "unparsable" before any conversion, a
// conversion fault gives its message, and success gives only "read".
std::string parsed(std::string_view document) {
    auto value = json::parse(document);
    if (!value) return "unparsable";
    auto take = json::to<Take>(*value);
    return take ? "read" : take.error().message;
}

}  // namespace

TEST(JsonRecordTest, ObjectForm) {
    EXPECT_EQ(stored(R"({"artist":"B","title":"A"})"),
              R"({"title":"A","artist":"B","count":null,"offset":0,"favorite":false,"tags":[],"extra":null})");
    // Covers whitespace between tokens, members out of order, an ignored unknown `id`, and
    // repeated tags, which are kept. The keys of `extra` come back as a, b because a parsed object
    // is held in name order.
    EXPECT_EQ(stored(R"( { "title" : "A" , "artist":"B", "count":7, "offset":-3, "favorite":true,
                         "tags":["x","x",""], "extra":{"b":1,"a":[2]}, "id":"unknown" } )"),
              R"({"title":"A","artist":"B","count":7,"offset":-3,"favorite":true,"tags":["x","x",""],)"
              R"("extra":{"a":[2],"b":1}})");
    // Both sides go through the same rewriting, so equality means that null and an absent `count`
    // give the same record.
    EXPECT_EQ(stored(R"({"title":"A","artist":"B","count":null})"), stored(R"({"title":"A","artist":"B"})"));
    // The largest u32 and the smallest i32. One past a limit is refused in the next test, with
    // 4294967296 for `count` and 2147483648 for `offset`.
    EXPECT_EQ(stored(R"({"title":"A","artist":"B","count":4294967295,"offset":-2147483648})"),
              R"({"title":"A","artist":"B","count":4294967295,"offset":-2147483648,"favorite":false,"tags":[],)"
              R"("extra":null})");
    EXPECT_EQ(stored(R"({"titl\u0065":"A","artist":"B"})").substr(0, 12), R"({"title":"A")");
}

TEST(JsonRecordTest, ObjectFormRefusals) {
    struct Case {
        std::string_view document;
        std::string_view message;  ///< stored form; a parsed value gives the same text without position
        std::string_view position;
    };
    // Columns count from 1 and mostly point at the last byte consumed. With `"count":-1` the value
    // starts at column 35 and ends at 36, so 36 is reported; a missing field is noticed at the
    // closing brace, column 2 for `{}`. A map given for `tags` is refused at its opening brace.
    // Numbers are quoted in normalized form, so 1e2 appears as 100.0, and -0 counts as floating
    // point.
    const Case cases[] = {
        {R"({})", "missing field `title`", " at line 1 column 2"},
        {R"({"artist":"B"})", "missing field `title`", " at line 1 column 14"},
        {R"({"title":"A"})", "missing field `artist`", " at line 1 column 13"},
        {R"({"title":null,"artist":"B"})", "invalid type: null, expected a string", " at line 1 column 13"},
        {R"({"title":"A","artist":"B","count":-1})", "invalid value: integer `-1`, expected u32",
         " at line 1 column 36"},
        {R"({"title":"A","artist":"B","count":4294967296})", "invalid value: integer `4294967296`, expected u32",
         " at line 1 column 44"},
        {R"({"title":"A","artist":"B","count":1.0})", "invalid type: floating point `1.0`, expected u32",
         " at line 1 column 37"},
        {R"({"title":"A","artist":"B","count":1e2})", "invalid type: floating point `100.0`, expected u32",
         " at line 1 column 37"},
        {R"({"title":"A","artist":"B","count":-0})", "invalid type: floating point `-0.0`, expected u32",
         " at line 1 column 36"},
        {R"({"title":"A","artist":"B","count":01})", "invalid number", " at line 1 column 36"},
        {R"({"title":"A","artist":"B","count":"7"})", "invalid type: string \"7\", expected u32",
         " at line 1 column 37"},
        {R"({"title":"A","artist":"B","offset":2147483648})", "invalid value: integer `2147483648`, expected i32",
         " at line 1 column 45"},
        {R"({"title":"A","artist":"B","favorite":1})", "invalid type: integer `1`, expected a boolean",
         " at line 1 column 38"},
        {R"({"title":"A","artist":"B","favorite":"true"})", "invalid type: string \"true\", expected a boolean",
         " at line 1 column 43"},
        {R"({"title":"A","artist":"B","tags":null})", "invalid type: null, expected a sequence",
         " at line 1 column 37"},
        {R"({"title":"A","artist":"B","tags":["a",1]})", "invalid type: integer `1`, expected a string",
         " at line 1 column 39"},
        {R"({"title":"A","artist":"B","tags":{}})", "invalid type: map, expected a sequence", " at line 1 column 34"},
        {R"({"title":"\"q\\","artist":"B","title":"C"})", "duplicate field `title`", " at line 1 column 37"},
        {R"("title")", "invalid type: string \"title\", expected struct Take", " at line 1 column 7"},
        {R"(null)", "invalid type: null, expected struct Take", " at line 1 column 4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stored(c.document), std::string(c.message) + std::string(c.position)) << c.document;
        // A parsed value cannot repeat a name (the last one stands, so the record reads), and
        // syntax faults never reach it.
        if (c.message.starts_with("duplicate") || !json::parse(c.document)) continue;
        // Reached by 18 of the 20 cases; the repeated `title` and the malformed number 01 are
        // passed over.
        EXPECT_EQ(parsed(c.document), c.message) << c.document;
    }
}

TEST(JsonRecordTest, DuplicateIsFoundBeforeItsValueAndNullCountsAsGiven) {
    // The text ends at the closing quote of the second key, column 21, with no colon or value.
    // Getting the duplicate error rather than an end-of-input error shows that the name is checked
    // first. The earlier null leaves `count` empty, so being given has to be tracked apart from
    // the value.
    EXPECT_EQ(stored(R"({"count":null,"count")"), "duplicate field `count` at line 1 column 21");
}

TEST(JsonRecordTest, ParsedObjectsAreReadInNameOrder) {
    // "artist" sorts before "title": its fault is the one reported.
    EXPECT_EQ(parsed(R"({"title":5,"artist":null})"), "invalid type: null, expected a string");
    // Text is read in document order, so here the 5 at column 10 fails before `artist` is reached.
    EXPECT_EQ(stored(R"({"title":5,"artist":null})"),
              "invalid type: integer `5`, expected a string at line 1 column 10");
}

TEST(JsonRecordTest, UnknownMembersAreSkippedWithoutBudgetOrUtf8Check) {
    // A thousand levels is far beyond what a kept value may have, as the budget test below shows,
    // yet skipping gets through them.
    std::string deep = R"({"title":"A","artist":"B","skip":)" + std::string(1000, '[') + std::string(1000, ']') + "}";
    EXPECT_EQ(stored(deep).substr(0, 12), R"({"title":"A")");
    // The skipped list holds a raw byte that is not UTF-8 and an escaped lone surrogate; neither
    // matters, because skipped strings are not decoded.
    EXPECT_EQ(stored("{\"title\":\"A\",\"artist\":\"B\",\"skip\":[\"\xFF\",\"\\udfa4\",{\"k\":-0.5e3}]}").substr(0, 12),
              R"({"title":"A")");
    // The same byte in a member that is kept is an error. It sits at column 12 but is reported at
    // 13, the closing quote: the string is scanned to its end before its encoding is checked.
    EXPECT_EQ(stored("{\"title\":\"A\xFF\",\"artist\":\"B\"}"), "invalid unicode code point at line 1 column 13");
    struct Case {
        std::string_view document;
        std::string_view outcome;
    };
    // Skipping still enforces JSON syntax, down to escapes and number forms. These faults win over
    // the missing `title`, which is only looked for once the object closes.
    const Case malformed[] = {
        {R"({"skip":[1,]})", "trailing comma at line 1 column 12"},
        {R"({"skip":{"a" 1}})", "expected `:` at line 1 column 14"},
        {R"({"skip":01})", "invalid number at line 1 column 10"},
        {R"({"skip":"\q"})", "invalid escape at line 1 column 11"},
        {R"({"skip":nul})", "expected ident at line 1 column 12"},
        {R"({"skip":[{"a":[)", "EOF while parsing a list at line 1 column 15"},
        {R"({"skip":1 "title":"A"})", "expected `,` or `}` at line 1 column 11"},
    };
    for (const auto& c : malformed) EXPECT_EQ(stored(c.document), c.outcome) << c.document;
}

TEST(JsonRecordTest, ValueMembersSpendTheBudget) {
    auto nested = [](std::size_t depth) {
        return R"({"title":"A","artist":"B","extra":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    // The record's own object uses one level, so 126 lists inside it make 127 in all, the deepest
    // accepted.
    EXPECT_EQ(stored(nested(126)).substr(0, 12), R"({"title":"A")");
    // The first list opens at column 35, so the 127th bracket, the one that goes over, is at 35 +
    // 126 = 161.
    EXPECT_EQ(stored(nested(127)), "recursion limit exceeded at line 1 column 161");
}

TEST(JsonRecordTest, ArrayForm) {
    // Three elements are the fewest that work: only the trailing defaulted members may be left
    // off, and `count` has to be given, if only as null.
    EXPECT_EQ(stored(R"(["A","B",null])"),
              R"({"title":"A","artist":"B","count":null,"offset":0,"favorite":false,"tags":[],"extra":null})");
    EXPECT_EQ(stored(R"(["A","B",3,-1,true,["t"],5])"),
              R"({"title":"A","artist":"B","count":3,"offset":-1,"favorite":true,"tags":["t"],"extra":5})");
    struct Case {
        std::string_view document;
        std::string_view stored;
        std::string_view parsed;
    };
    // Too short an array names all 7 elements although 3 would do. Too long a one differs by
    // route: text stops at the eighth element, column 28, as trailing characters, while a parsed
    // value already knows its length of 8. Syntax faults never become a value, hence "unparsable".
    const Case cases[] = {
        {R"(["A","B"])", "invalid length 2, expected struct Take with 7 elements at line 1 column 9",
         "invalid length 2, expected struct Take with 7 elements"},
        {R"([])", "invalid length 0, expected struct Take with 7 elements at line 1 column 2",
         "invalid length 0, expected struct Take with 7 elements"},
        {R"(["A","B",3,-1,true,["t"],5,6])", "trailing characters at line 1 column 28",
         "invalid length 8, expected fewer elements in array"},
        {R"(["A","B",3,-1,true,["t"],5,])", "trailing comma at line 1 column 28", "unparsable"},
        {R"(["A","B",3,])", "trailing comma at line 1 column 12", "unparsable"},
        {R"(["A","B",3)", "EOF while parsing a list at line 1 column 10", "unparsable"},
        {R"(["A" "B"])", "expected `,` or `]` at line 1 column 6", "unparsable"},
        {R"([null,"B",3])", "invalid type: null, expected a string at line 1 column 5",
         "invalid type: null, expected a string"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stored(c.document), c.stored) << c.document;
        EXPECT_EQ(parsed(c.document), c.parsed) << c.document;
    }
}

TEST(JsonRecordTest, ListsOfRecordsFailWhole) {
    // Object and array forms may be mixed in one list. The third element lacks `artist`, noticed
    // at its closing brace in column 53, and the two good records before it are not returned.
    auto takes = json::read<std::vector<Take>>(R"([{"title":"A","artist":"B"},["C","D",1],{"title":"E"}])");
    ASSERT_FALSE(takes);
    EXPECT_EQ(takes.error().text(), "missing field `artist` at line 1 column 53");
    takes = json::read<std::vector<Take>>(R"([{"title":"A","artist":"B"},["C","D",1]] )");
    ASSERT_TRUE(takes);
    ASSERT_EQ(takes->size(), 2u);
    // The 1 came from the third slot of the array form.
    EXPECT_EQ((*takes)[1].count, 1u);
    // Only whitespace may follow the document; the x is at column 4.
    EXPECT_EQ(json::read<std::vector<Take>>("[] x").error().text(), "trailing characters at line 1 column 4");
}
