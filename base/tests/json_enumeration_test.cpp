/*
 * Tests enumerations that are stored in JSON by name. Each case goes through two routes: reading
 * straight from text, where errors carry a line and column, and converting an already parsed
 * value, where no position is known. The two routes share the wording for unknown variants but
 * differ for some malformed input, so the table holds an outcome for each.
 */
#include <gtest/gtest.h>

#include "vantor/base/json_arguments.hpp"
#include "vantor/base/json_enumeration.hpp"

namespace json = vantor::json;

namespace {
enum class Pace { slow, steady, fast };
enum class Side { left, right };
}  // namespace

// A specialization must be declared in a namespace that encloses the template's own, so the
// unnamed namespace is closed before it and opened again after.
template <>
struct json::Enumeration<Pace> {
    // The texts stand in the order of the enumerators, and error messages list them in this order
    // too.
    static constexpr std::array<std::string_view, 3> texts{"slow", "steady", "fast"};
};

template <>
struct json::Enumeration<Side> {
    static constexpr std::array<std::string_view, 2> texts{"left", "right"};
};

namespace {

template <class E>
std::string stored(std::string_view document) {
    auto value = json::read<E>(document);
    return value ? std::string(json::text_of(*value)) : value.error().text();
}

template <class E>
std::string parsed(std::string_view document) {
    // Taking the value without a check means that the document must parse; the caller tests that
    // first.
    auto value = json::to<E>(json::parse(document).value());
    return value ? std::string(json::text_of(*value)) : value.error().message;
}

}  // namespace

TEST(JsonEnumerationTest, TextAndObjectForms) {
    struct Case {
        std::string_view document;
        std::string_view stored;
        std::string_view parsed;
    };
    const Case cases[] = {
        {R"("steady")", "steady", "steady"},
        {R"("st\u0065ady")", "steady", "steady"},
        {R"( { "fast" : null } )", "fast", "fast"},
        {R"("Steady")", "unknown variant `Steady`, expected one of `slow`, `steady`, `fast` at line 1 column 8",
         "unknown variant `Steady`, expected one of `slow`, `steady`, `fast`"},
        {R"({"quick":null})", "unknown variant `quick`, expected one of `slow`, `steady`, `fast` at line 1 column 8",
         "unknown variant `quick`, expected one of `slow`, `steady`, `fast`"},
        {R"({"fast":1})", "invalid type: integer `1`, expected unit at line 1 column 9",
         "invalid type: integer `1`, expected unit"},
        {R"({"fast":{}})", "invalid type: map, expected unit at line 1 column 9", "invalid type: map, expected unit"},
        {R"({})", "expected value at line 1 column 2", "invalid value: map, expected map with a single key"},
        {R"({"fast":null,"slow":null})", "expected value at line 1 column 12",
         "invalid value: map, expected map with a single key"},
        {R"({1:null})", "invalid type: integer `1`, expected variant identifier at line 1 column 2", "unparsable"},
        {R"({"fast" null})", "expected `:` at line 1 column 9", "unparsable"},
        {R"({"fast":null)", "EOF while parsing an object at line 1 column 12", "unparsable"},
        {R"(true)", "expected value at line 1 column 1", "invalid type: boolean `true`, expected string or map"},
        {R"(  2)", "expected value at line 1 column 3", "invalid type: integer `2`, expected string or map"},
        {R"(["fast"])", "expected value at line 1 column 1", "invalid type: sequence, expected string or map"},
        {R"(null)", "expected value at line 1 column 1", "invalid type: null, expected string or map"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stored<Pace>(c.document), c.stored) << c.document;
        // Rows marked unparsable have no parsed value to convert, so that text is never compared.
        if (json::parse(c.document)) {
            EXPECT_EQ(parsed<Pace>(c.document), c.parsed) << c.document;
        }
    }
}

// Two choices are joined with "or", while the three of the other enumeration are listed after "one
// of".
TEST(JsonEnumerationTest, TwoVariantsAreNamedWithOr) {
    EXPECT_EQ(parsed<Side>(R"("up")"), "unknown variant `up`, expected `left` or `right`");
}

TEST(JsonEnumerationTest, EveryVariantReadsBackFromItsText) {
    for (auto pace : {Pace::slow, Pace::steady, Pace::fast}) {
        // The text is written as a JSON string first, so the reader gets it with its quotes.
        std::string written = json::write(json::Value(json::text_of(pace)));
        EXPECT_EQ(json::read<Pace>(written), pace) << written;
    }
}

TEST(JsonEnumerationTest, OptionalArgumentsTakeNullAsAbsent) {
    // A null pointer stands for an argument that was not found, and gives the same result as a
    // JSON null.
    EXPECT_EQ(json::to_optional<Pace>(nullptr).value(), std::nullopt);
    auto null = json::Value();
    EXPECT_EQ(json::to_optional<Pace>(&null).value(), std::nullopt);
    EXPECT_EQ(json::read<std::optional<Pace>>("null").value(), std::nullopt);
}
