/*
 * Checks two text predicates on raw bytes: whether a string is well-formed UTF-8, and whether it
 * holds nothing but white space.
 */
#include "vantor/base/text.hpp"

#include <gtest/gtest.h>

using vantor::text::is_blank;
using vantor::text::is_valid_utf8;

TEST(TextTest, Utf8Validation) {
    struct Case {
        std::string_view bytes;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"plain", true},
        {"\xE3\x82\xBB\xE3\x83\x83\xE3\x83\x88", true},  // セット
        {"\xF0\x9F\x8E\xA4", true},                      // U+1F3A4
        {"\xC0\xAF", false},                             // overlong
        {"\xED\xA0\x80", false},                         // surrogate half
        {"\xF4\x90\x80\x80", false},                     // above U+10FFFF
        {"\xE3\x82", false},                             // cut short
        {"\x80", false},
    };
    // Printed through gtest, since several cases are not valid text.
    for (const auto& c : cases) EXPECT_EQ(is_valid_utf8(c.bytes), c.valid) << testing::PrintToString(c.bytes);
}

TEST(TextTest, BlankMeansOnlyUnicodeWhiteSpace) {
    // An empty string counts as blank.
    EXPECT_TRUE(is_blank(""));
    EXPECT_TRUE(is_blank(" \t\n"));
    // The wide and no-break spaces take several bytes, so a byte-wise ASCII test would miss them.
    EXPECT_TRUE(is_blank("\xE3\x80\x80 \xC2\xA0"));  // U+3000, space, U+00A0
    EXPECT_FALSE(is_blank(" a "));
    EXPECT_FALSE(is_blank("\xE3\x82\xBB"));  // セ
}
