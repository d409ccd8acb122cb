// The main loop as editors use it: descriptors and timers called back until cancelled, also from
// inside their own callback, and work posted from other threads run on the loop's thread.

#include "vantor/plugin-window/main_loop.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <thread>

#include "eventually.hpp"

namespace vantor::plugin_window {
namespace {

using namespace std::chrono_literals;

/// Turns the loop for `length`: the stretch over which a test watches for calls that must not come.
void turn_for(std::chrono::milliseconds length) {
    auto until = std::chrono::steady_clock::now() + length;
    while (std::chrono::steady_clock::now() < until) {
        if (!iterate(false)) std::this_thread::sleep_for(1ms);
    }
}

/// Turns the loop until `done` holds or five seconds pass; whether it held.
template <class Fn>
bool turn_until(Fn&& done) {
    return vantor::testing::eventually([&] {
        (void)iterate(false);
        return done();
    });
}

TEST(MainLoop, ADescriptorIsWatchedUntilItsCallbackCancelsIt) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    int calls = 0;
    WatchId id = 0;
    id = watch_readable(fds[0], [&] {
        char byte;
        ASSERT_EQ(::read(fds[0], &byte, 1), 1);
        if (++calls == 2) cancel(id);
    });
    turn_for(20ms);
    EXPECT_EQ(calls, 0);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(::write(fds[1], "x", 1), 1);
    EXPECT_TRUE(turn_until([&] { return calls == 2; }));
    turn_for(20ms);
    EXPECT_EQ(calls, 2);  // the third byte finds no watch
    cancel(id);           // gone already: ignored
    ::close(fds[0]);
    ::close(fds[1]);
}

TEST(MainLoop, TimersRepeatUntilCancelledAndOneShotsRunOnce) {
    int ticks = 0, once = 0;
    WatchId timer = repeat_every(5ms, [&] { ++ticks; });
    run_after(5ms, [&] { ++once; });
    EXPECT_TRUE(turn_until([&] { return ticks >= 5 && once == 1; }));
    cancel(timer);
    int seen = ticks;
    turn_for(30ms);
    EXPECT_GE(seen, 5);
    EXPECT_EQ(ticks, seen);
    EXPECT_EQ(once, 1);
}

TEST(MainLoop, WorkPostedFromAnotherThreadRunsOnTheLoopsThread) {
    std::thread::id ran_on;
    std::thread poster([&] { run_on_main([&] { ran_on = std::this_thread::get_id(); }); });
    poster.join();
    EXPECT_EQ(ran_on, std::thread::id());  // queued, not run by the poster
    EXPECT_TRUE(turn_until([&] { return ran_on != std::thread::id(); }));
    EXPECT_EQ(ran_on, std::this_thread::get_id());
}

}  // namespace
}  // namespace vantor::plugin_window
