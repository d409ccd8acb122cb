/*
 * Tests a value reachable only through callables run under its lock, and what becomes of it after
 * one throws.
 */
#include "vantor/base/guarded.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vantor;

TEST(GuardedTest, AnExceptionPoisonsForTheRestOfTheRun) {
    Guarded<int> value(1);
    EXPECT_THROW((void)value.with([](int&) -> int { throw std::runtime_error("boom"); }), std::runtime_error);
    EXPECT_TRUE(value.poisoned());
    // The refusal comes before the callable runs: the value read below is still 1, not 2.
    auto refused = value.with([](int& v) { return ++v; });
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message, kPoisonedLock);
    // Still lockable, and readers that ignore the mark see the value unchanged.
    EXPECT_EQ(value.with_even_if_poisoned([](int& v) { return v; }), 1);
}

TEST(GuardedTest, ResultsAreNotWrappedTwice) {
    Guarded<int> value(5);
    // A callable that already returns a Result or Status has it handed on as it is, so one check
    // is enough.
    Result<int> doubled = value.with([](int& v) -> Result<int> { return v * 2; });
    EXPECT_EQ(doubled.value(), 10);
    Status failed = value.with([](int&) -> Status { return fail("no {}", "way"); });
    EXPECT_EQ(failed.error().message, "no way");
}

TEST(GuardedTest, TryWithGivesUpWhenTaken) {
    Guarded<int> value(3);
    // The outer call still holds the lock, so the inner attempt fails at once instead of waiting.
    value.with_even_if_poisoned([&](int&) { EXPECT_FALSE(value.try_with([](int& v) { return v; })); });
    EXPECT_EQ(value.try_with([](int& v) { return v; }), 3);
}
