/*
 * Tests the JSON parser by writing back what it read or by comparing the full error text, position
 * included. Tables cover document syntax, numbers and strings; further tests cover UTF-8 checking,
 * the nesting limit, repeated names and the storage of integers. Since most results are seen
 * through the writer, an expected text shows its normal form, such as sorted names, and not the
 * input's spelling.
 */
#include <gtest/gtest.h>

#include "vantor/base/json.hpp"

namespace json = vantor::json;

namespace {

/// The written form of what was read, or the error's whole text.
std::string outcome(std::string_view input, json::InputForm form = json::InputForm::bytes) {
    auto value = json::parse(input, form);
    return value ? json::write(*value) : value.error().text();
}

std::string nested(int depth, std::string_view open, std::string_view close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

}  // namespace

TEST(JsonParseTest, DocumentSyntax) {
    struct Case {
        std::string_view input;
        std::string_view outcome;
    };
    const Case cases[] = {
        {"", "EOF while parsing a value at line 1 column 0"},
        {"  \n\r\n ", "EOF while parsing a value at line 3 column 1"},
        {"[1] \r\n\t ", "[1]"},
        {std::string_view("1\0", 2), "trailing characters at line 1 column 2"},
        {"1 x", "trailing characters at line 1 column 3"},
        {"\xEF\xBB\xBF{}", "expected value at line 1 column 1"},
        {"\f1", "expected value at line 1 column 1"},
        {"+1", "expected value at line 1 column 1"},
        {".5", "expected value at line 1 column 1"},
        {"[1,]", "trailing comma at line 1 column 4"},
        {"{\"a\":1,}", "trailing comma at line 1 column 8"},
        {"{\"a\" 1}", "expected `:` at line 1 column 6"},
        {"{1:2}", "key must be a string at line 1 column 2"},
        {"{\"a\":1,2}", "key must be a string at line 1 column 8"},
        {"{\"a\":1 \"b\"}", "expected `,` or `}` at line 1 column 8"},
        {"[1 2]", "expected `,` or `]` at line 1 column 4"},
        {"[", "EOF while parsing a list at line 1 column 1"},
        {"[1,", "EOF while parsing a value at line 1 column 3"},
        {"{", "EOF while parsing an object at line 1 column 1"},
        {"{\"a\":1", "EOF while parsing an object at line 1 column 6"},
        {"{\"a\":1,", "EOF while parsing a value at line 1 column 7"},
        {"{\"a\":", "EOF while parsing a value at line 1 column 5"},
        {"tru", "EOF while parsing a value at line 1 column 3"},
        {"trux", "expected ident at line 1 column 4"},
        {"[nul]", "expected ident at line 1 column 5"},
        {"{\n  \"a\": [1,\n    2,,\n  ]\n}", "expected value at line 3 column 7"},
    };
    for (const auto& c : cases) EXPECT_EQ(outcome(c.input), c.outcome) << testing::PrintToString(c.input);
}

TEST(JsonParseTest, Numbers) {
    struct Case {
        // An owning string, because some inputs are joined at run time and a view of them would
        // dangle.
        std::string input;
        std::string_view outcome;
    };
    // Integers outside the 64-bit ranges become doubles, so -9223372036854775809 rounds to
    // -9223372036854775808.0; -0 becomes one too, to keep its sign. Too small a number turns into
    // zero, but too large a one is an error. Digits and exponent count together: 400 zeros after
    // the point and then 1e400 give 10^-401 * 10^400 = 0.1.
    const Case cases[] = {
        {"18446744073709551615", "18446744073709551615"},
        {"18446744073709551616", "18446744073709551616.0"},  // beyond u64: floating
        {"-9223372036854775808", "-9223372036854775808"},
        {"-9223372036854775809", "-9223372036854775808.0"},
        {"-0", "-0.0"},
        {"0", "0"},
        {"1.0", "1.0"},
        {"1e2", "100.0"},
        {"1E+2", "100.0"},
        {"-1.5e-3", "-0.0015"},
        {"1e-400", "0.0"},
        {"-1e-400", "-0.0"},
        {"1e400", "number out of range at line 1 column 5"},
        {"1" + std::string(400, '0'), "number out of range at line 1 column 401"},
        {"0." + std::string(400, '0') + "1e400", "0.1"},
        {"01", "invalid number at line 1 column 2"},
        {"-", "invalid number at line 1 column 1"},
        {"-a", "invalid number at line 1 column 2"},
        {"1.", "invalid number at line 1 column 2"},
        {"1.e3", "invalid number at line 1 column 3"},
        {"1e", "invalid number at line 1 column 2"},
        {"1e+", "invalid number at line 1 column 3"},
    };
    // The label is cut to 40 characters so that a failure does not print hundreds of zeros.
    for (const auto& c : cases) EXPECT_EQ(outcome(c.input), c.outcome) << c.input.substr(0, 40);
}

TEST(JsonParseTest, Strings) {
    struct Case {
        std::string_view input;
        std::string_view outcome;
    };
    const Case cases[] = {
        {R"("a\"\\\/\b\f\n\r\t")", R"("a\"\\/\b\f\n\r\t")"},
        {R"("\u0041\u00e9\u30BB")", "\"A\xC3\xA9\xE3\x82\xBB\""},
        {R"("\u0000")", R"("\u0000")"},
        {R"("\ud83c\udfa4")", "\"\xF0\x9F\x8E\xA4\""},
        {R"("\ud83cx")", "unexpected end of hex escape at line 1 column 8"},
        {R"("\ud83c\n")", "unexpected end of hex escape at line 1 column 9"},
        {R"("\ud83c\u0041")", "lone leading surrogate in hex escape at line 1 column 13"},
        {R"("\udfa4")", "lone leading surrogate in hex escape at line 1 column 7"},
        {R"("\x")", "invalid escape at line 1 column 3"},
        {R"("\u12G4")", "invalid escape at line 1 column 6"},
        {R"("\u12)", "EOF while parsing a string at line 1 column 5"},
        {"\"abc", "EOF while parsing a string at line 1 column 4"},
        {"\"a\tb\"", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 3"},
        {"\"\x7F\"", "\"\x7F\""},
    };
    for (const auto& c : cases) EXPECT_EQ(outcome(c.input), c.outcome) << c.input;
}

TEST(JsonParseTest, ByteFormChecksUtf8AndTextFormTrustsIt) {
    // The bad byte is in column 10, but the error points at the closing quote in column 11.
    EXPECT_EQ(outcome("[\"ok\", \"a\xFF\"]"), "invalid unicode code point at line 1 column 11");
    // C0 AF is an overlong form of the slash, and names are checked just as values are.
    EXPECT_EQ(outcome("{\"\xC0\xAF\":1}"), "invalid unicode code point at line 1 column 5");
    // In the text form the caller vouches for the encoding, so the bad byte comes through
    // unchanged.
    EXPECT_EQ(outcome("\"a\xFF\"", json::InputForm::text), "\"a\xFF\"");
    EXPECT_EQ(outcome("\xEF\xBB\xBF[]", json::InputForm::text), "expected value at line 1 column 1");
}

TEST(JsonParseTest, NestingBudget) {
    // 127 levels are accepted, and the bracket that would open level 128 is refused at its own
    // column.
    EXPECT_EQ(outcome(nested(127, "[", "]")), nested(127, "[", "]"));
    EXPECT_EQ(outcome(nested(128, "[", "]")), "recursion limit exceeded at line 1 column 128");
    std::string objects;
    for (int i = 0; i < 128; ++i) objects += "{\"a\":";
    // Each level takes five bytes, so the 128th brace stands at 127 * 5 + 1 = 636.
    EXPECT_EQ(outcome(objects), "recursion limit exceeded at line 1 column 636");
    // Deep input fails at the budget, long before it could exhaust the stack.
    EXPECT_EQ(outcome(std::string(1'000'000, '[')), "recursion limit exceeded at line 1 column 128");
}

TEST(JsonParseTest, ObjectsAreSortedByNameAndTheLastRepeatWins) {
    auto value = json::parse(R"({"b":1,"a":2,"b":3,"":{"z":0,"y":[]}})");
    ASSERT_TRUE(value);
    // The empty name sorts first, and the inner object is sorted as well.
    EXPECT_EQ(json::write(*value), R"({"":{"y":[],"z":0},"a":2,"b":3})");
    ASSERT_NE(value->find("b"), nullptr);
    // Storage is compared with its type, so the unsigned 3u matters: a plain 3 would be held as
    // signed and would not match.
    EXPECT_EQ(value->find("b")->storage(), json::Value(3u).storage());
}

// Parsed integers are unsigned unless negative, zero included, so code that inspects the storage
// directly must handle both alternatives.
TEST(JsonParseTest, IntegersKeepTheirSignClass) {
    auto value = json::parse("[0, -1, 1.5]");
    ASSERT_TRUE(value);
    // A reference into the parsed value, which has to outlive it.
    const auto& elements = value->as_array();
    EXPECT_TRUE(std::holds_alternative<std::uint64_t>(elements[0].storage()));
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(elements[1].storage()));
    EXPECT_TRUE(std::holds_alternative<double>(elements[2].storage()));
}
