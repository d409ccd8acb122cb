/*
 * Checks the text functions with input for which byte-wise or ASCII-only code would give other
 * results.
 */
#include "vantor/unicode/unicode.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace vantor;

TEST(Unicode, WhiteSpaceIsTheCharacterDatabasesNotOnlyAscii) {
    struct Case {
        std::string text;
        bool blank;
        std::string trimmed;
    };
    // The lone byte 0xFF decodes to no character, so it is not blank and trimming keeps it.
    for (const Case& c : {Case{"", true, ""}, Case{" \t\u3000\u00A0", true, ""},
                          Case{"\u3000歌 う\u00A0", false, "歌 う"}, Case{"\xFF", false, "\xFF"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(unicode::is_blank(c.text), c.blank);
        EXPECT_EQ(unicode::trim(c.text), c.trimmed);
    }
}

TEST(Unicode, CountsCodePointsAndLowersWithFullMappingsInContext) {
    // The characters take 1, 2, 3 and 4 bytes; of these 10 bytes, the 6 continuation bytes are not
    // counted.
    EXPECT_EQ(unicode::code_points("aé歌😀"), 4u);
    EXPECT_EQ(unicode::to_lower("ΟΔΟΣ"), "οδος") << "a final sigma in context";
    EXPECT_EQ(unicode::to_lower("\u0130"), "i\u0307") << "a mapping that grows the text";
    EXPECT_EQ(unicode::to_lower("ＡＢＣ Song"), "ａｂｃ song");
}

TEST(Unicode, ComposesToOneFormHoweverItWasTyped) {
    const std::string composed = "\u30AC\u30E9\u30B9 \u306E \u9774 caf\u00E9";           // ガラス の 靴 café
    const std::string decomposed = "\u30AB\u3099\u30E9\u30B9 \u306E \u9774 cafe\u0301";  // カ + dakuten, e + acute
    EXPECT_EQ(unicode::to_nfc(decomposed), composed);
    EXPECT_EQ(unicode::to_nfc(composed), composed);
    EXPECT_EQ(unicode::to_nfc("plain"), "plain");
    // U+0958 decomposes and is not composed again, so 3 bytes of UTF-8 become 6.
    EXPECT_EQ(unicode::to_nfc("\u0958"), "\u0915\u093C") << "an exclusion that grows the text";
    EXPECT_EQ(unicode::to_nfc("\xff\xfe"), "\xff\xfe") << "not UTF-8: left alone";
}
