#pragma once
/// The main thread's event loop as plug-in editors need it: descriptors watched for input and
/// timers, all called back on the main thread, where the window shell's loop runs. Without a
/// running loop (tests, tools) `iterate` turns it by hand.

#include <chrono>
#include <functional>

namespace vantor::plugin_window {

using WatchId = unsigned;

/// Calls `on_ready` whenever `fd` has input (or hangs up), until cancelled. Main thread.
[[nodiscard]] WatchId watch_readable(int fd, std::function<void()> on_ready);
/// Calls `tick` every `period` (at least 1 ms) until cancelled. Main thread.
[[nodiscard]] WatchId repeat_every(std::chrono::milliseconds period, std::function<void()> tick);
/// Stops a watch or timer; an id that is gone (or 0) is ignored. A callback may cancel itself.
void cancel(WatchId id) noexcept;

/// Calls `task` once, on the main thread, after `delay`. Main thread.
void run_after(std::chrono::milliseconds delay, std::function<void()> task);

/// Runs `task` on the main thread: at once when called from inside the loop there, else queued
/// behind what is pending. Any thread.
void run_on_main(std::function<void()> task);

/// Dispatches what is ready (waiting for it when `may_block`); true when something ran. For a
/// thread that owns no running loop: tests and tools.
bool iterate(bool may_block = false);

}  // namespace vantor::plugin_window
