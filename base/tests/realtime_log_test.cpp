/*
 * Checks logging from audio threads, where a record is queued without touching the heap and
 * written later by a drain on an ordinary thread. The queue, its drop counter and the filter are
 * shared by the whole process, so tests first drain what is left over and compare counters by
 * difference. The rest covers the two pacers that thin out repeated events, one by count and one
 * by time.
 */
#include "vantor/base/realtime_log.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "vantor/base/realtime.hpp"

using namespace vantor;

namespace {
constexpr log::RealtimeTarget kRt{"realtime_log_test"};
}

TEST(RealtimeLogTest, QueuesWithoutAllocatingAndDrainsInOrder) {
    log::install_stderr("info", log::Style::never);
    // Empties the queue so that the count of 10 below belongs to this test alone.
    log::drain_realtime_records();
    {
        realtime::AudioThreadScope scope;
        realtime::reset_audio_allocations();
        for (int i = 0; i < 10; ++i) kRt.warn("event {} of {:.1f}", i, 2.5);
        // Below the info filter, so it never enters the queue and the drain finds 10 records, not
        // 11.
        kRt.trace("filtered out before formatting");
        EXPECT_EQ(realtime::audio_allocations(), 0u);
        EXPECT_EQ(realtime::audio_frees(), 0u);
    }
    EXPECT_EQ(log::drain_realtime_records(), 10u);
    EXPECT_EQ(log::drain_realtime_records(), 0u);
}

TEST(RealtimeLogTest, FullQueueDropsAndCountsFromManyThreads) {
    log::install_stderr("off", log::Style::never);
    log::set_filter("error");
    log::drain_realtime_records();
    // The counter runs on across tests, so only its growth is meaningful.
    std::uint64_t dropped_before = log::dropped_realtime_records();
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t) {
        producers.emplace_back([] {
            for (int i = 0; i < 200; ++i) kRt.error("record {}", i);
        });
    }
    for (auto& p : producers) p.join();
    std::size_t kept = log::drain_realtime_records();
    // 4 threads times 200 records: each one is either drained or counted as dropped, whatever the
    // interleaving.
    EXPECT_EQ(kept + (log::dropped_realtime_records() - dropped_before), 800u);
    EXPECT_LE(kept, 256u);
    log::set_filter("info");
}

TEST(RealtimeLogTest, EveryNthAdmitsFirstAndEachNthAfter) {
    log::EveryNth pace(200);
    std::vector<std::uint32_t> admitted;
    for (int i = 0; i < 450; ++i) {
        std::uint32_t count = 0;
        if (pace.admit(count)) admitted.push_back(count);
    }
    // Events 1, 201 and 401 pass; the next would be 601, beyond the 450 sent.
    EXPECT_EQ(admitted, (std::vector<std::uint32_t>{1, 201, 401}));
}

namespace {
// Stands in for the steady clock so that the test can move time by exact nanoseconds.
std::atomic<std::int64_t> fake_now_ns{0};
std::int64_t fake_clock() noexcept {
    return fake_now_ns.load();
}
}  // namespace

TEST(RealtimeLogTest, OncePerSecondAdmitsTheFirstEventAndThenOneASecondWithTheCount) {
    log::OncePerSecond pace(&fake_clock);
    std::vector<std::uint64_t> admitted;
    // Reserved up front, as push_back runs inside the audio scope and growing there would break
    // the zero-allocation check at the end.
    admitted.reserve(8);
    auto events = [&](int count) {
        realtime::AudioThreadScope audio_thread;
        for (int i = 0; i < count; ++i) {
            std::uint64_t since_last = 0;
            if (pace.admit(since_last)) admitted.push_back(since_last);
        }
    };
    realtime::reset_audio_allocations();
    fake_now_ns = 5'000'000'000;
    events(500);
    EXPECT_EQ(admitted, (std::vector<std::uint64_t>{1}));
    fake_now_ns += 1'010'000'000;
    events(3);
    // Of the first 500 events 499 were held back; with the one admitted now the count is 500.
    EXPECT_EQ(admitted, (std::vector<std::uint64_t>{1, 500}));
    EXPECT_EQ(pace.total(), 503u);
    fake_now_ns += 999'999'999;
    events(1);
    EXPECT_EQ(admitted, (std::vector<std::uint64_t>{1, 500})) << "a nanosecond short of a second";
    fake_now_ns += 1;
    events(1);
    // Two held back after the last admission, one a nanosecond early, and this one: 4.
    EXPECT_EQ(admitted, (std::vector<std::uint64_t>{1, 500, 4}));
    EXPECT_EQ(realtime::audio_allocations(), 0u);
    EXPECT_EQ(realtime::audio_frees(), 0u);
}

TEST(RealtimeLogTest, OncePerSecondReadsTheSteadyClockByDefault) {
    log::OncePerSecond pace;
    std::uint64_t since_last = 0;
    EXPECT_TRUE(pace.admit(since_last));
    EXPECT_FALSE(pace.admit(since_last));
    EXPECT_GT(log::OncePerSecond::steady_ns(), 0);
}
