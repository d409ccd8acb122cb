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
    for (const Case& c : {Case{"", true, ""}, Case{" \t\u3000\u00A0", true, ""},
                          Case{"\u3000歌 う\u00A0", false, "歌 う"}, Case{"\xFF", false, "\xFF"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(unicode::is_blank(c.text), c.blank);
        EXPECT_EQ(unicode::trim(c.text), c.trimmed);
    }
}

TEST(Unicode, CountsCodePointsAndLowersWithFullMappingsInContext) {
    EXPECT_EQ(unicode::code_points("aé歌😀"), 4u);
    EXPECT_EQ(unicode::to_lower("ΟΔΟΣ"), "οδος") << "a final sigma in context";
    EXPECT_EQ(unicode::to_lower("\u0130"), "i\u0307") << "a mapping that grows the text";
    EXPECT_EQ(unicode::to_lower("ＡＢＣ Song"), "ａｂｃ song");
}
