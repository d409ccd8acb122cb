#include "vantor/base/realtime.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <memory>
#include <thread>

using namespace vantor;

namespace {
// Keeps the compiler from eliding a new/delete pair.
int* volatile escaped = nullptr;
}  // namespace

TEST(RealtimeTest, CountsAllocationsOnlyOnMarkedThreads) {
    realtime::reset_audio_allocations();
    auto outside = std::make_unique<int>(1);
    escaped = outside.get();
    EXPECT_EQ(realtime::audio_allocations(), 0u);
    std::thread([] {
        realtime::AudioThreadScope scope;
        EXPECT_TRUE(realtime::on_audio_thread());
        auto inside = std::make_unique<int>(2);
        escaped = inside.get();
    }).join();
    EXPECT_EQ(realtime::audio_allocations(), 1u);
    EXPECT_FALSE(realtime::on_audio_thread());
}

TEST(RealtimeTest, FlushesDenormalsInsideTheScopeOnly) {
    volatile float tiny = FLT_MIN;
    {
        realtime::AudioThreadScope scope;
        volatile float result = tiny * 0.5f;
        EXPECT_EQ(result, 0.0f);
    }
    volatile float result = tiny * 0.5f;
    EXPECT_GT(result, 0.0f);
}
