/*
 * Checks how a log line is laid out and which records pass the filter. Formatting is tested as a
 * pure function of level, target, message and time in seconds, while the filter is shared state
 * that each call replaces.
 */
#include "vantor/base/log.hpp"

#include <gtest/gtest.h>

using namespace vantor;

TEST(LogTest, LineLayoutAndContinuationIndent) {
    // 2026-03-01T09:05:07Z
    EXPECT_EQ(log::format_line(log::Level::info, "vantor_desk", "started", 1772355907),
              "[2026-03-01T09:05:07Z INFO  vantor_desk] started\n");
    // Only the first line carries the header; later ones are indented by four spaces. Level names
    // are padded to five characters, so INFO takes one more space than ERROR.
    EXPECT_EQ(log::format_line(log::Level::error, "t", "a\nb\nc", 0),
              "[1970-01-01T00:00:00Z ERROR t] a\n    b\n    c\n");
}

TEST(LogTest, ControlCharactersAreWrittenAsEscapes) {
    // A title from a friend's list must not start a line of its own or steer the terminal.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"T\r[forged line]", "T\\r[forged line]"},
        {"a\x1b[2Jb", "a\\x1b[2Jb"},
        {"tab\there", "tab\\there"},
        {std::string_view("nul\0!", 5), "nul\\x00!"},
        {"del\x7f", "del\\x7f"},
        {"csi\xc2\x9b"
         "31m",
         "csi\\u009b31m"},
        {"caf\xc3\xa9 \xe2\x99\xaa", "caf\xc3\xa9 \xe2\x99\xaa"},
    };
    // Escaping goes by code point, not byte: C2 9B is the control character U+009B and is escaped,
    // while the bytes of é and ♪ pass unchanged.
    for (auto [message, written] : cases) {
        EXPECT_EQ(log::format_line(log::Level::info, "t", message, 0),
                  fmt::format("[1970-01-01T00:00:00Z INFO  t] {}\n", written))
            << message;
    }
}

TEST(LogTest, FilterByDefaultLevelAndTargetPrefix) {
    log::set_filter("info");
    EXPECT_TRUE(log::enabled(log::Level::warn, "x"));
    EXPECT_FALSE(log::enabled(log::Level::debug, "x"));

    // A target rule covers the name itself and what follows it after `::`, so audio_engineer does
    // not match and falls back to warn.
    log::set_filter("warn,audio_engine=debug");
    EXPECT_TRUE(log::enabled(log::Level::debug, "audio_engine::pipeline"));
    EXPECT_FALSE(log::enabled(log::Level::debug, "audio_engineer"));
    EXPECT_FALSE(log::enabled(log::Level::info, "vantor_desk"));

    log::set_filter("");
    EXPECT_TRUE(log::enabled(log::Level::info, "x"));
    EXPECT_FALSE(log::enabled(log::Level::debug, "x"));
}
