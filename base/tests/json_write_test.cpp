/*
 * Checks the text produced for JSON values: number and string forms, member order and the indented
 * layout. The last test closes the loop by parsing what was written, in both layouts, and
 * comparing it with the value it came from.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "vantor/base/json.hpp"

namespace json = vantor::json;

TEST(JsonWriteTest, FloatingValuesTakeTheirShortestRoundTripForm) {
    struct Case {
        json::Value value;
        std::string_view text;
    };
    // A float is shortened at its own precision: 0.1f gives 0.1, where widening to double first
    // would give 0.10000000149011612. Whole doubles keep ".0" or an exponent, so they read back as
    // floating point. JSON has no infinity or NaN, so these become null.
    const Case cases[] = {
        {0.1f, "0.1"},
        {1e-7f, "1e-7"},
        {3.4028235e38f, "3.4028235e38"},
        {0.3f, "0.3"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {100.0, "100.0"},
        {-0.0, "-0.0"},
        {1e16, "1e16"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e308"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<float>::infinity(), "null"},
        {std::nan(""), "null"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
    };
    for (const auto& c : cases) EXPECT_EQ(json::write(c.value), c.text) << c.text;
}

TEST(JsonWriteTest, StringsAreEscapedMinimally) {
    // The slash and 0x7f pass through unescaped.
    EXPECT_EQ(json::write(std::string("q\"b\\s/\b\f\n\r\t\x01\x1f\x7f", 14)),
              "\"q\\\"b\\\\s/\\b\\f\\n\\r\\t\\u0001\\u001f\x7f\"");
    EXPECT_EQ(json::write("セット🎤"), "\"セット🎤\"");
    // Built by length, since a literal would end at the NUL.
    EXPECT_EQ(json::write(std::string(1, '\0')), "\"\\u0000\"");
}

TEST(JsonWriteTest, MembersKeepTheOrderInWhichTheyWereSet) {
    json::Value value = json::object({{"z", 1}, {"a", json::Array{}}});
    // Setting an existing name replaces its value in place: z stays first, and the new m goes
    // last.
    value.set("m", nullptr).set("z", "again");
    EXPECT_EQ(json::write(value), R"({"z":"again","a":[],"m":null})");
    // Setting a member on a null value turns it into an object.
    EXPECT_EQ(json::write(json::Value().set("k", true)), R"({"k":true})");
}

TEST(JsonWriteTest, PrettyIndentsByTwoSpaces) {
    auto value = json::parse(R"({"list":[1,{"x":[]},{}],"name":"a","empty":[]})");
    ASSERT_TRUE(value);
    // Names come out sorted because parsing ordered them, not the writer. Empty lists and objects
    // stay on one line at any depth.
    EXPECT_EQ(json::write(*value, json::Layout::pretty),
              "{\n"
              "  \"empty\": [],\n"
              "  \"list\": [\n"
              "    1,\n"
              "    {\n"
              "      \"x\": []\n"
              "    },\n"
              "    {}\n"
              "  ],\n"
              "  \"name\": \"a\"\n"
              "}");
    EXPECT_EQ(json::write(json::Array{}, json::Layout::pretty), "[]");
}

TEST(JsonWriteTest, WrittenValuesReadBackTheSame) {
    const std::string_view documents[] = {
        R"({"a":[1,-1,0.5,-0.0,1e300,5e-324,"\u0000\n"],"b":{"c":null,"d":true},"e":18446744073709551615})",
        R"([[],[{}],"\ud83c\udfa4",-9223372036854775808,2.2250738585072014e-308,123456789.125])",
    };
    for (auto document : documents) {
        auto value = json::parse(document);
        ASSERT_TRUE(value) << value.error().text();
        for (auto layout : {json::Layout::compact, json::Layout::pretty}) {
            auto again = json::parse(json::write(*value, layout));
            ASSERT_TRUE(again);
            EXPECT_EQ(*again, *value) << json::write(*value, layout);
        }
    }
}
