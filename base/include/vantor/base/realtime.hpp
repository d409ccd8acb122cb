#pragma once
/// The audio thread's marks. An audio callback opens an `AudioThreadScope` where it is entered:
/// the thread is then known as an audio thread, and denormal numbers are flushed to zero, so a
/// decaying filter tail never costs a hundred times the cycles of a normal sample.
///
/// Test and bench builds link `vantor_allocation_probe`, which counts every allocation and every
/// free made on a marked thread; `audio_allocations()` and `audio_frees()` read those counts
/// (always 0 without the probe).
///
/// What an audio thread must never run (code that allocates, locks, waits or writes a file)
/// starts with `assert_off_audio_thread()`: one thread-local load when the rule holds. A breach
/// is logged through the real-time log and counted; the builds that link the probe (tests,
/// vantor-drive, vantor-bench) stop at once instead, naming the function that broke the rule.

#include <cstdint>
#include <source_location>

namespace vantor::realtime {

class AudioThreadScope {
public:
    AudioThreadScope() noexcept;
    ~AudioThreadScope();
    AudioThreadScope(const AudioThreadScope&) = delete;
    AudioThreadScope& operator=(const AudioThreadScope&) = delete;

private:
    bool was_marked_;
    unsigned int saved_fp_state_;
};

[[nodiscard]] bool on_audio_thread() noexcept;

namespace detail {
[[gnu::cold]] void ran_on_audio_thread(const std::source_location& where) noexcept;
}  // namespace detail

inline void assert_off_audio_thread(const std::source_location& where = std::source_location::current()) noexcept {
    if (on_audio_thread()) [[unlikely]]
        detail::ran_on_audio_thread(where);
}

/// Breaches of `assert_off_audio_thread` since the start, in builds that go on after one.
[[nodiscard]] std::uint64_t audio_thread_breaches() noexcept;

/// Whether a breach stops the program (set by the allocation probe, so only where it is linked).
void set_stop_on_audio_thread_breach(bool stop) noexcept;

/// Allocations and frees made on marked threads since the start (or the last reset, which
/// clears both).
[[nodiscard]] std::uint64_t audio_allocations() noexcept;
[[nodiscard]] std::uint64_t audio_frees() noexcept;
void reset_audio_allocations() noexcept;

/// Called by the probe's operators new and delete; not for other callers.
void count_audio_allocation() noexcept;
void count_audio_free() noexcept;

}  // namespace vantor::realtime
