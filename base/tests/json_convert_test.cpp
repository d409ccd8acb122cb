/*
 * Tests the conversion of JSON values to C++ types along with the exact wording of each refusal.
 * Documents are parsed, converted and written back as JSON, so one table of texts can hold results
 * and errors alike. Lists and optional values build on the same element conversions. Values built
 * directly in code are tested too, since they may be stored differently from parsed ones.
 */
#include <gtest/gtest.h>

#include "vantor/base/json_arguments.hpp"

namespace json = vantor::json;

namespace {

json::Value value_of(std::string_view document) {
    auto value = json::parse(document);
    // EXPECT is used because ASSERT needs a function returning void; a bad document is recorded as
    // a failure and the test goes on with an empty value.
    EXPECT_TRUE(value) << document;
    return value ? *value : json::Value();
}

/// The converted value written back as JSON, or the message.
template <class T, class Convert>
std::string converted(Convert convert, std::string_view document) {
    auto result = convert(value_of(document));
    if (!result) return result.error().message;
    // int8_t is normally a character type, so it is widened to int to go into the value as a
    // number.
    if constexpr (std::is_same_v<T, std::int8_t>) return json::write(json::Value(int{*result}));
    return json::write(json::Value(*result));
}

}  // namespace

TEST(JsonConvertTest, ArgumentKinds) {
    struct Case {
        // Lambdas without captures convert to this plain function pointer, which lets converters
        // of different result types share one table.
        std::string (*convert)(std::string_view);
        std::string_view document;
        std::string_view outcome;
    };
    auto f32 = [](std::string_view d) { return converted<float>(json::to_f32, d); };
    auto f64 = [](std::string_view d) { return converted<double>(json::to_f64, d); };
    auto u16 = [](std::string_view d) { return converted<std::uint16_t>(json::to_u16, d); };
    auto u32 = [](std::string_view d) { return converted<std::uint32_t>(json::to_u32, d); };
    auto index = [](std::string_view d) { return converted<std::size_t>(json::to_index, d); };
    auto i8 = [](std::string_view d) { return converted<std::int8_t>(json::to_i8, d); };
    auto text = [](std::string_view d) { return converted<std::string>(json::to_text, d); };
    auto boolean = [](std::string_view d) { return converted<bool>(json::to_bool, d); };
    // Floating targets take integers, but integer targets refuse floating numbers even when they
    // are whole, such as 2.0. Range is checked against the target: 65535 fits u16 and 65536 does
    // not, and 1e39 is a valid double but too large for f32. An f32 is written with the digits a
    // float needs, so 0.1 stays 0.1 and does not show its widened value.
    const Case cases[] = {
        {f32, "1", "1.0"},
        {f32, "0.1", "0.1"},
        {f32, "-2.5e-3", "-0.0025"},
        {f32, "3.4028235e38", "3.4028235e38"},
        {f32, "1e39", "invalid value: floating point `1000000000000000000000000000000000000000.0`, expected f32"},
        {f32, "\"1\"", "invalid type: string \"1\", expected f32"},
        {f32, "null", "invalid type: null, expected f32"},
        {f64, "-3", "-3.0"},
        {f64, "true", "invalid type: boolean `true`, expected f64"},
        {u16, "65535", "65535"},
        {u16, "65536", "invalid value: integer `65536`, expected u16"},
        {u32, "2.0", "invalid type: floating point `2.0`, expected u32"},
        {u32, "-1", "invalid value: integer `-1`, expected u32"},
        {u32, "1999.0", "invalid type: floating point `1999.0`, expected u32"},
        {u32, "1e-7", "invalid type: floating point `0.0000001`, expected u32"},
        {u32, "-123.25", "invalid type: floating point `-123.25`, expected u32"},
        {u32, "1.5e20", "invalid type: floating point `150000000000000000000.0`, expected u32"},
        {index, "18446744073709551615", "18446744073709551615"},
        {index, "2.0", "invalid type: floating point `2.0`, expected usize"},
        {index, "-1", "invalid value: integer `-1`, expected usize"},
        {i8, "-128", "-128"},
        {i8, "127", "127"},
        {i8, "200", "invalid value: integer `200`, expected i8"},
        {i8, "-129", "invalid value: integer `-129`, expected i8"},
        {i8, "1e0", "invalid type: floating point `1.0`, expected i8"},
        {text, "\"\"", "\"\""},
        {text, "null", "invalid type: null, expected a string"},
        {text, "[\"a\"]", "invalid type: sequence, expected a string"},
        {text, "{}", "invalid type: map, expected a string"},
        {boolean, "false", "false"},
        {boolean, "\"true\"", "invalid type: string \"true\", expected a boolean"},
        {boolean, "0", "invalid type: integer `0`, expected a boolean"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.convert(c.document), c.outcome) << c.document;
}

// The message escapes the text again, so quotes, backslashes and line breaks appear as they did in
// the document.
TEST(JsonConvertTest, FoundStringsQuoteTheirQuotesAndBackslashes) {
    EXPECT_EQ(json::to_u32(value_of(R"("a\"b\\c\n")")).error().message,
              R"(invalid type: string "a\"b\\c\n", expected u32)");
}

TEST(JsonConvertTest, ListsAndOptionalValues) {
    EXPECT_EQ(json::to_list<float>(value_of("[1, 0.5]")), (std::vector<float>{1.0f, 0.5f}));
    EXPECT_EQ(json::to_list<float>(value_of("[]")), std::vector<float>{});
    // The refusal of a bad element becomes that of the whole list, in the same words and without
    // its position.
    EXPECT_EQ(json::to_list<std::size_t>(value_of("[0, 2.0]")).error().message,
              "invalid type: floating point `2.0`, expected usize");
    EXPECT_EQ(json::to_list<std::string>(value_of("\"a\"")).error().message,
              "invalid type: string \"a\", expected a sequence");

    // Absent and null both give an empty optional, but a value of the wrong type is still an error
    // and is not taken as absent.
    json::Value args = value_of(R"({"present":3,"null":null,"wrong":"x"})");
    EXPECT_EQ(json::to_optional<std::uint32_t>(args.find("present")).value(), 3u);
    EXPECT_EQ(json::to_optional<std::uint32_t>(args.find("null")).value(), std::nullopt);
    EXPECT_EQ(json::to_optional<std::uint32_t>(args.find("missing")).value(), std::nullopt);
    EXPECT_EQ(json::to_optional<std::uint32_t>(args.find("wrong")).error().message,
              "invalid type: string \"x\", expected u32");
}

TEST(JsonConvertTest, ValuesBuiltInCodeConvertLikeParsedOnes) {
    EXPECT_EQ(json::to_u32(json::Value(7)), 7u);  // a non-negative int is stored signed
    EXPECT_EQ(json::to_f32(json::Value(0.25f)), 0.25f);
    // The sign is checked before the conversion; a plain cast would turn -1 into the largest
    // index.
    EXPECT_EQ(json::to_index(json::Value(-1)).error().message, "invalid value: integer `-1`, expected usize");
}
