/*
 * Checks the guard around audio threads: a scope object marks the current thread, and while it
 * lives heap use is counted, denormals are flushed to zero and forbidden operations are caught. A
 * breach either stops the process or is only counted, depending on a process-wide switch. Both
 * modes run the same table of operations.
 */
#include "vantor/base/realtime.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "vantor/base/files.hpp"
#include "vantor/base/guarded.hpp"
#include "vantor/base/log.hpp"

using namespace vantor;

namespace {
// Keeps the compiler from eliding a new/delete pair.
int* volatile escaped = nullptr;
}  // namespace

TEST(RealtimeTest, CountsAllocationsAndFreesOnlyOnMarkedThreads) {
    realtime::reset_audio_allocations();
    auto outside = std::make_unique<int>(1);
    escaped = outside.get();
    EXPECT_EQ(realtime::audio_allocations(), 0u);
    EXPECT_EQ(realtime::audio_frees(), 0u);
    // The mark belongs to one thread, so the allocation and the free both have to happen within
    // this scope. What std::thread itself allocates falls on the unmarked caller and is not
    // counted.
    std::thread([] {
        realtime::AudioThreadScope scope;
        EXPECT_TRUE(realtime::on_audio_thread());
        auto inside = std::make_unique<int>(2);
        escaped = inside.get();
    }).join();
    EXPECT_EQ(realtime::audio_allocations(), 1u);
    EXPECT_EQ(realtime::audio_frees(), 1u);
    EXPECT_FALSE(realtime::on_audio_thread());
}

TEST(RealtimeTest, FlushesDenormalsInsideTheScopeOnly) {
    // Half of the smallest normal float is a denormal. Volatile makes the multiplication happen at
    // run time, under the thread's current floating-point mode.
    volatile float tiny = FLT_MIN;
    {
        realtime::AudioThreadScope scope;
        volatile float result = tiny * 0.5f;
        EXPECT_EQ(result, 0.0f);
    }
    volatile float result = tiny * 0.5f;
    EXPECT_GT(result, 0.0f);
}

namespace {
const std::filesystem::path kScratch = std::filesystem::temp_directory_path() / "vantor-realtime-test";

// What an audio thread must never run, each a different way in to the rule, and the function
// that a breach names.
struct Forbidden {
    const char* what;
    // Becomes the start of the regular expression matched against the death message, so special
    // characters in it would need escaping.
    const char* caller;
    std::function<void()> run;
};
// Each entry must cause exactly one breach, because the counting test expects the total to equal
// the size of this table.
const Forbidden kForbidden[] = {
    {"the ordinary log", "log::Target::emit", [] { log::Target{"test"}.trace("{}", 1); }},
    {"a wait for a lock", "Guarded<T>::with",
     [] {
         Guarded<int> guarded(0);
         (void)guarded.with([](int& value) { return value; });
     }},
    {"a file write", "files::replace", [] { (void)files::replace(kScratch, "x"); }},
};
}  // namespace

TEST(RealtimeDeathTest, WhatAnAudioThreadMustNeverRunStopsATestBuildAndNamesTheCaller) {
    // This style starts the test program afresh for the child instead of only forking, which
    // matters when other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Forbidden& f : kForbidden) {
        SCOPED_TRACE(f.what);
        f.run();  // allowed anywhere else
        EXPECT_DEATH(
            {
                realtime::AudioThreadScope scope;
                f.run();
            },
            std::string(f.caller) + ".* ran on an audio thread");
    }
    std::filesystem::remove(kScratch);
}

TEST(RealtimeTest, TheShippedProgramCountsABreachAndGoesOn) {
    // Without this the first entry would end the test process.
    realtime::set_stop_on_audio_thread_breach(false);
    const std::uint64_t before = realtime::audio_thread_breaches();
    {
        realtime::AudioThreadScope scope;
        for (const Forbidden& f : kForbidden) f.run();
    }
    // Restored for later tests, as the switch outlives this one.
    realtime::set_stop_on_audio_thread_breach(true);
    std::filesystem::remove(kScratch);
    EXPECT_EQ(realtime::audio_thread_breaches() - before, std::size(kForbidden));
}
