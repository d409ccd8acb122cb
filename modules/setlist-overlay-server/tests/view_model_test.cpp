/*
 * Checks the conversions behind the overlay without starting a server: a set list into rows with
 * their states, a state into JSON text, and JSON into a theme that is then limited. JSON and error
 * texts are compared word for word, so a change in field order, spacing or wording fails here.
 */
#include "vantor/setlist-overlay-server/view_model.hpp"

#include <gtest/gtest.h>

namespace vantor::setlist_overlay_server {
namespace {

struct Entry {
    std::string title, artist;
    int key_offset = 0;
    std::optional<std::string> played_at;
    bool is_played = false;
};

// state_from_setlist accepts this local type, so it depends on the member names used here and in
// Entry and not on one particular set-list class.
struct Setlist {
    std::vector<Entry> entries;
    std::optional<std::uint64_t> current_index;
    std::string name = "Live";
};

// Two letters are enough to tell the four states apart: pl, cu, ne, up. Every row adds a space, so
// a set list without rows gives an empty string.
std::string states_of(const OverlayState& state) {
    std::string out;
    for (const auto& entry : state.entries) out += std::string(entry_state_text(entry.state)).substr(0, 2) + " ";
    return out;
}

TEST(StateFromSetlist, MarksEachRowByTheFirstRuleThatApplies) {
    const Entry fresh{"a", "b", 0, std::nullopt, false};
    Entry sung = fresh;
    sung.is_played = true;
    Entry stamped = fresh;
    stamped.played_at = "2026-01-01T00:00:00Z";
    struct Case {
        std::vector<Entry> entries;
        std::optional<std::uint64_t> current;
        std::string states;
        std::uint64_t current_index;
    };
    // Played comes first, by flag or by time stamp, then current, then next for the row after the
    // current one. Without a current index, row 0 counts as next and current_index becomes the
    // total; in the last case row 0 is already sung, so no row is next. An index beyond the list
    // is passed on unchanged. UINT64_MAX plus one would wrap to 0 and wrongly mark the first row.
    const Case cases[] = {
        {{}, std::nullopt, "", 0},
        {{fresh, fresh, fresh}, std::nullopt, "ne up up ", 3},
        {{sung, fresh, fresh}, 1, "pl cu ne ", 1},
        {{fresh, fresh, fresh}, 2, "up up cu ", 2},
        {{stamped, fresh}, 0, "pl ne ", 0},  // a sung entry stays played even where it is current
        {{fresh, fresh}, 7, "up up ", 7},
        {{fresh, fresh}, UINT64_MAX, "up up ", UINT64_MAX},  // one past it is no row either
        {{sung, fresh}, std::nullopt, "pl up ", 2},
    };
    for (const auto& c : cases) {
        const auto state = state_from_setlist(Setlist{c.entries, c.current, "Live"});
        EXPECT_EQ(states_of(state), c.states);
        EXPECT_EQ(state.current_index, c.current_index);
        EXPECT_EQ(state.total, c.entries.size());
    }
}

TEST(StateJson, IsCompactWithEveryFieldInOrder) {
    Setlist setlist{
        {{"夜に<駆ける>", "A \"B\"", -3, std::nullopt, false}, {"x", "y", 0, std::nullopt, false}}, 0, "名前"};
    const auto text = state_text(state_from_setlist(setlist));
    // Quotes are escaped, while Japanese text and angle brackets pass through as they are.
    EXPECT_EQ(text, R"({"type":"state","current_index":0,"total":2,"entries":[{"index":0,"title":"夜に<駆ける>",)"
                    R"("artist":"A \"B\"","state":"current","key_offset":-3},{"index":1,"title":"x","artist":"y",)"
                    R"("state":"next","key_offset":0}],"setlist_name":"名前","theme":{"preset":"default","accent":"",)"
                    R"("font":"gothic","outline":0,"glow":0,"animation":"fade","bg_opacity":100,"scale":100,)"
                    R"("uppercase":true,"sung_color":"","sung_scale":100,"sung_max_visible":0}})");
    // The expected beginning is 71 characters long, so the comparison stops before the values of
    // the name and the theme.
    EXPECT_EQ(state_text(OverlayState{}).substr(0, 71),
              R"({"type":"state","current_index":0,"total":0,"entries":[],"setlist_name")");
}

json::Value theme_json(std::string_view text) {
    return json::parse(text).value();
}

TEST(ThemeReader, TakesObjectsAndArraysAndNamesWhatIsWrong) {
    // Left without braces and without the three sung fields, so each use can add its own fields.
    // Several numbers are outside the limits but still fit their types.
    const auto base = R"("preset":"p","accent":"#fff","font":"custom:X","outline":9,"glow":200,"animation":"spin",)"
                      R"("bg_opacity":150,"scale":10,"uppercase":false)";
    // Doubled braces stand for single ones in a format string. The unknown field "extra" is
    // ignored, and the absent sung fields take their defaults.
    auto read = read_theme(theme_json(fmt::format("{{{},\"extra\":1}}", base)));
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read->animation, "spin");
    EXPECT_EQ(read->sung_scale, 100);
    EXPECT_EQ(read->sung_color, "");

    // Reading accepts 255 and 5000 as they are; only within_limits brings them down to 200 and
    // 999.
    const auto limited = within_limits(
        read_theme(theme_json(fmt::format("{{{},\"sung_scale\":255,\"sung_max_visible\":5000}}", base))).value());
    EXPECT_EQ(limited.scale, 50);
    EXPECT_EQ(limited.sung_scale, 200);
    EXPECT_EQ(limited.outline, 6);
    EXPECT_EQ(limited.glow, 3);
    EXPECT_EQ(limited.bg_opacity, 100);
    EXPECT_EQ(limited.sung_max_visible, 999);
    EXPECT_EQ(limited.font, "custom:X");

    // An array gives the fields by position. Nine elements are enough, since the three sung fields
    // at the end have defaults; the eight in the refusal below are not.
    const auto array = read_theme(theme_json(R"(["p","","gothic",0,0,"fade",100,100,true])"));
    ASSERT_TRUE(array);
    EXPECT_EQ(array->sung_scale, 100);

    struct Refusal {
        std::string_view json, message;
    };
    // A number that does not fit its type is refused, not limited: a scale of 300 is an error,
    // although 255 would be read.
    const Refusal refusals[] = {
        {R"({"preset":"p","accent":"","font":"f","outline":0,"animation":"a","bg_opacity":1,"scale":100,"uppercase":true})",
         "missing field `glow`"},
        {R"({"preset":"p","accent":"","font":"f","outline":0,"glow":0,"animation":"a","bg_opacity":1,"scale":300,"uppercase":true})",
         "invalid value: integer `300`, expected u8"},
        {R"({"preset":"p","accent":"","font":"f","outline":1.5,"glow":0,"animation":"a","bg_opacity":1,"scale":100,"uppercase":true})",
         "invalid type: floating point `1.5`, expected u8"},
        {R"(["p","","gothic",0,0,"fade",100,100])", "invalid length 8, expected struct OverlayTheme with 12 elements"},
        {R"("theme")", "invalid type: string \"theme\", expected struct OverlayTheme"},
    };
    for (const auto& r : refusals) {
        const auto refused = read_theme(theme_json(r.json));
        ASSERT_FALSE(refused) << r.json;
        EXPECT_EQ(refused.error().message, r.message);
    }
}

}  // namespace
}  // namespace vantor::setlist_overlay_server
