/*
 * Feeds JSON arguments to webview_options and checks the resulting WindowOptions or the exact
 * error text. One test reads a full set of arguments and a minimal one, which shows the defaults;
 * the other goes through inputs that must be refused.
 */
#include "webview_options.hpp"

#include <gtest/gtest.h>

namespace vantor::web_shell {
namespace {

Result<WindowOptions> parse(json::Value args) {
    return webview_options(OpArgs(args));
}

TEST(WebviewOptions, ReadsThePlayerWindow) {
    // Mixes ordinary values with edge cases: a fractional height, a negative y and a null for
    // `visible`.
    auto options = parse(json::object({{"label", "yt-player"},
                                       {"url", "https://video.example.test/watch?v=abcdefghijk&autoplay=1"},
                                       {"title", "♪ YouTube — VANTOR"},
                                       {"width", 720},
                                       {"height", 480},
                                       {"minWidth", 480},
                                       {"minHeight", 320.4},
                                       {"alwaysOnTop", true},
                                       {"x", 1288},
                                       {"y", -8},
                                       {"visible", nullptr},
                                       {"allowInsecureLoopback", true}}));
    ASSERT_TRUE(options) << options.error().message;
    EXPECT_EQ(options->size, (Size{720, 480}));
    // The fraction is dropped: 320.4 becomes 320.
    EXPECT_EQ(options->min_size, (Size{480, 320}));
    EXPECT_TRUE(options->always_on_top);
    // Set because both x and y were given; -8 is a valid coordinate.
    EXPECT_TRUE(options->has_position);
    EXPECT_EQ(options->position, (Point{1288, -8}));
    // Null counts as not given, so the default of true applies.
    EXPECT_TRUE(options->visible);
    // Not among the arguments at all, so this too is the default.
    EXPECT_TRUE(options->decorations);
    EXPECT_TRUE(options->allow_insecure_loopback);
    auto main = parse(json::object({{"label", "main"}, {"url", "index.html"}}));
    ASSERT_TRUE(main) << main.error().message;
    // Insecure loopback has to be asked for; leaving it out means false. The relative address
    // "index.html" is accepted.
    EXPECT_FALSE(main->allow_insecure_loopback);
}

TEST(WebviewOptions, RefusesBadInput) {
    // Other schemes and addresses starting with "//" are refused. The last three rows use the
    // plain relative address "a", so their errors come from the argument under test. Types aren't
    // converted: the string "720" isn't a number, and 1 isn't true.
    for (const auto& [args, message] : std::vector<std::pair<json::Value, std::string>>{
             {json::object({{"url", "https://a.test/"}}), "Missing argument label"},
             {json::object({{"label", "w"}, {"url", "javascript:alert(1)"}}),
              "Window address not allowed: javascript:alert(1)"},
             {json::object({{"label", "w"}, {"url", "file:///etc/passwd"}}),
              "Window address not allowed: file:///etc/passwd"},
             {json::object({{"label", "w"}, {"url", "//evil.test/"}}), "Window address not allowed: //evil.test/"},
             {json::object({{"label", "w"}, {"url", "a"}, {"width", "720"}}),
              "Invalid argument width: expected a number"},
             {json::object({{"label", "w"}, {"url", "a"}, {"x", 10}}), "Give both x and y, or neither"},
             {json::object({{"label", "w"}, {"url", "a"}, {"center", 1}}),
              "Invalid argument center: expected true or false"},
         }) {
        auto options = parse(args);
        // Must stop the test on success, since the next line reads the error.
        ASSERT_FALSE(options) << message;
        EXPECT_EQ(options.error().message, message);
    }
}

}  // namespace
}  // namespace vantor::web_shell
