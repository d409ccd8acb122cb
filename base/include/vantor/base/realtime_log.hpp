#pragma once
/// Logging from an audio thread. A record is formatted into a fixed slot of a lock-free queue
/// (no allocation, no lock, no system call) and written out later by a normal thread, the drain.
/// A full queue drops the record and counts the loss; the next record that gets through says so.
///
///     constexpr log::RealtimeTarget kRtLog{"audio_engine::stream::input_proc"};
///     kRtLog.warn("Monitor vocal ring overflow: dropped {} samples ({} events)", n, count);
///
/// The filter is applied when the drain writes the record; the audio thread only compares the
/// level with the most verbose level of the filter, one relaxed load.

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include <fmt/format.h>

#include "vantor/base/log.hpp"

namespace vantor::log {

/// Longest message kept; longer ones are cut.
inline constexpr std::size_t kRealtimeMessageBytes = 240;

namespace detail {
/// Queues one record; false when the queue is full. Safe from any number of threads at once.
bool push_realtime(Level level, std::string_view target, std::string_view message) noexcept;
[[nodiscard]] bool realtime_may_log(Level level) noexcept;
}  // namespace detail

/// A named origin of records on an audio thread. The name must outlive the program (a literal).
class RealtimeTarget {
public:
    constexpr explicit RealtimeTarget(std::string_view name) : name_(name) {}

    [[nodiscard]] constexpr std::string_view name() const noexcept { return name_; }

    template <class... Args>
    void error(fmt::format_string<Args...> format, Args&&... args) const noexcept {
        emit(Level::error, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    void warn(fmt::format_string<Args...> format, Args&&... args) const noexcept {
        emit(Level::warn, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    void info(fmt::format_string<Args...> format, Args&&... args) const noexcept {
        emit(Level::info, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    void debug(fmt::format_string<Args...> format, Args&&... args) const noexcept {
        emit(Level::debug, format, std::forward<Args>(args)...);
    }
    template <class... Args>
    void trace(fmt::format_string<Args...> format, Args&&... args) const noexcept {
        emit(Level::trace, format, std::forward<Args>(args)...);
    }

    template <class... Args>
    void emit(Level level, fmt::format_string<Args...> format, Args&&... args) const noexcept {
        if (!detail::realtime_may_log(level)) return;
        std::array<char, kRealtimeMessageBytes> text;
        std::size_t size = 0;
        try {
            // Formatting numbers and views into a fixed buffer allocates nothing.
            auto result = fmt::format_to_n(text.data(), text.size(), format, std::forward<Args>(args)...);
            size = std::min(result.size, text.size());
        } catch (...) {
            return;
        }
        detail::push_realtime(level, name_, std::string_view(text.data(), size));
    }

private:
    std::string_view name_;
};

/// Paces a rare event: `admit()` counts one event and is true for the 1st, (N+1)th, (2N+1)th ...
/// A process-wide counter of its kind, never reset; `count` is the number including this event.
class EveryNth {
public:
    constexpr explicit EveryNth(std::uint32_t n) : n_(n) {}

    bool admit(std::uint32_t& count) noexcept {
        std::uint32_t before = events_.fetch_add(1, std::memory_order_relaxed);
        count = before + 1;
        return before % n_ == 0;
    }

private:
    std::uint32_t n_;
    std::atomic<std::uint32_t> events_{0};
};

/// Paces an event that may come on every block to one log line a second: `admit()` counts one
/// event and is true for the first, then for the first one a second or more after the last line.
/// `since_last` is the number of events since the previous line, this one included; `total()`
/// counts them all. The clock is read only when an event comes (a vDSO read: no system call).
class OncePerSecond {
public:
    /// Nanoseconds on a clock that never goes back.
    using Clock = std::int64_t (*)() noexcept;
    /// The steady clock of the system.
    static std::int64_t steady_ns() noexcept;

    constexpr explicit OncePerSecond(Clock now_ns = &steady_ns) noexcept : now_ns_(now_ns) {}

    bool admit(std::uint64_t& since_last) noexcept;
    [[nodiscard]] std::uint64_t total() const noexcept { return total_.load(std::memory_order_relaxed); }

private:
    Clock now_ns_;
    std::atomic<std::int64_t> last_line_ns_{-1};
    std::atomic<std::uint64_t> total_{0}, at_last_line_{0};
};

/// Starts the drain thread (once; later calls do nothing). It writes queued records every 20 ms.
void start_realtime_drain();

/// Writes every queued record now, on the calling thread. Returns the number written.
std::size_t drain_realtime_records();

/// Records lost to a full queue since the start.
[[nodiscard]] std::uint64_t dropped_realtime_records() noexcept;

}  // namespace vantor::log
