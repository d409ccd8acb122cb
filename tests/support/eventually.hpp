#pragma once
/// Waiting in tests on a condition rather than for a fixed time: a test waits as long as the
/// machine needs, and one whose condition never comes fails at a limit instead of hanging.

#include <chrono>
#include <thread>

namespace vantor::testing {

/// Polls `done` every 10 ms until it holds or `limit` passes; whether it held.
template <class Fn>
bool eventually(Fn&& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace vantor::testing
