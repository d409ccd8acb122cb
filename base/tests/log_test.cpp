#include "vantor/base/log.hpp"

#include <gtest/gtest.h>

using namespace vantor;

TEST(LogTest, LineLayoutAndContinuationIndent) {
    // 2026-03-01T09:05:07Z
    EXPECT_EQ(log::format_line(log::Level::info, "vantor_desk", "started", 1772355907),
              "[2026-03-01T09:05:07Z INFO  vantor_desk] started\n");
    EXPECT_EQ(log::format_line(log::Level::error, "t", "a\nb\nc", 0),
              "[1970-01-01T00:00:00Z ERROR t] a\n    b\n    c\n");
}

TEST(LogTest, FilterByDefaultLevelAndTargetPrefix) {
    log::set_filter("info");
    EXPECT_TRUE(log::enabled(log::Level::warn, "x"));
    EXPECT_FALSE(log::enabled(log::Level::debug, "x"));

    log::set_filter("warn,audio_engine=debug");
    EXPECT_TRUE(log::enabled(log::Level::debug, "audio_engine::pipeline"));
    EXPECT_FALSE(log::enabled(log::Level::debug, "audio_engineer"));
    EXPECT_FALSE(log::enabled(log::Level::info, "vantor_desk"));

    log::set_filter("");
    EXPECT_TRUE(log::enabled(log::Level::info, "x"));
    EXPECT_FALSE(log::enabled(log::Level::debug, "x"));
}
