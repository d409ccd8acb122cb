#pragma once
// One printed line a figure: what was measured, the value, the target and whether it is met.
// Every benchmark program prints its figures this way, so that scripts/bench can count the misses.

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>

namespace vantor::bench {

struct Verdict {
    int failed = 0;

    void figure(std::string_view what, double value, std::string_view unit, std::string_view target, bool met) {
        line(what, value, unit, "target " + std::string(target), met ? "ok" : "MISSED");
        failed += met ? 0 : 1;
    }

    /// A figure that must not exceed `limit`, in the figure's own unit.
    void at_most(std::string_view what, double value, std::string_view unit, double limit) {
        char target[32];
        std::snprintf(target, sizeof target, "<= %g", limit);
        figure(what, value, unit, target, value <= limit);
    }

    /// A figure that has no target of its own: printed for the record, never a miss.
    void note(std::string_view what, double value, std::string_view unit) { line(what, value, unit, "", "info"); }

    /// A figure that could not be measured counts as missed.
    void not_measured(std::string_view what, std::string_view why) {
        std::printf("%-64.*s not measured: %.*s  MISSED\n", static_cast<int>(what.size()), what.data(),
                    static_cast<int>(why.size()), why.data());
        std::fflush(stdout);
        ++failed;
    }

private:
    static void line(std::string_view what, double value, std::string_view unit, std::string_view target,
                     std::string_view mark) {
        std::printf("%-64.*s %12.4f %-6.*s %-17.*s %.*s\n", static_cast<int>(what.size()), what.data(), value,
                    static_cast<int>(unit.size()), unit.data(), static_cast<int>(target.size()), target.data(),
                    static_cast<int>(mark.size()), mark.data());
        std::fflush(stdout);
    }
};

template <class Fn>
double seconds_of(Fn&& fn) {
    auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Processor time of the calling thread, in seconds: time spent waiting for a core that other
/// programs hold is left out, which a shared machine needs.
inline double thread_seconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The resident memory of this process, in MiB.
inline double resident_mb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

template <class Fn>
double thread_seconds_of(Fn&& fn) {
    const double start = thread_seconds();
    fn();
    return thread_seconds() - start;
}

/// What `thread_seconds_of` counts for a call that does nothing, in seconds: reading the thread's
/// processor time is a system call in a virtual machine (about 1 µs), enough to matter against a
/// block of audio. Benchmarks that time single blocks take it off each block's time.
inline double thread_clock_cost() {
    constexpr int kCalls = 20000;
    double total = 0;
    for (int i = 0; i < kCalls; ++i) total += thread_seconds_of([] {});
    return total / kCalls;
}

/// Runs `ours` and `theirs` `runs` times, alternately, so that a busy spell of the machine hits
/// both alike; the fastest processor time of each, in seconds.
template <class Ours, class Theirs>
std::pair<double, double> fastest_of_each(int runs, Ours&& ours, Theirs&& theirs) {
    double best_ours = 1e30, best_theirs = 1e30;
    for (int run = 0; run < runs; ++run) {
        best_ours = std::min(best_ours, thread_seconds_of(ours));
        best_theirs = std::min(best_theirs, thread_seconds_of(theirs));
    }
    return {best_ours, best_theirs};
}

}  // namespace vantor::bench
