/*
 * Carries log records from audio threads to the ordinary log without locking or allocating on the
 * producer side. push_realtime() copies a message into a ring of 256 cells and drops it when the
 * ring is full. A background thread empties the ring every 20 milliseconds, applies the exact
 * filter and reports losses. OncePerSecond thins out repeated messages separately from the queue.
 */
#include "vantor/base/realtime_log.hpp"

#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

namespace vantor::log {
namespace {

// A bounded multi-producer queue of fixed cells: each cell's sequence number tells producers and
// the consumer whose turn it is, so neither side ever waits for the other.
constexpr std::size_t kCells = 256;

// For position p, a sequence of p means free, p + 1 means filled, and p + 256 means free again for
// the next lap. Cell 3 thus goes 3, 4, 259. The target is a view, so its characters must stay
// alive until the record is drained.
struct Cell {
    std::atomic<std::size_t> sequence{0};
    Level level = Level::info;
    std::string_view target;
    std::uint16_t size = 0;
    char text[kRealtimeMessageBytes];
};

struct Queue {
    Queue() {
        for (std::size_t i = 0; i < kCells; ++i) cells[i].sequence.store(i, std::memory_order_relaxed);
    }
    Cell cells[kCells];
    // Separate cache lines keep producers moving head from slowing the consumer on tail.
    alignas(64) std::atomic<std::size_t> head{0};  // next cell a producer claims
    alignas(64) std::size_t tail = 0;              // next cell the consumer reads; under drain_mutex
    std::atomic<std::uint64_t> dropped{0};
    std::atomic<std::uint64_t> dropped_reported{0};
    std::mutex drain_mutex;
};

static_assert(std::atomic<std::size_t>::is_always_lock_free);

Queue& queue() {
    static Queue instance;
    return instance;
}

std::once_flag drain_started;

}  // namespace

namespace detail {

// Reads one atomic and takes no lock. It can let through records that the filter rejects for their
// target; drain_realtime_records() sorts those out.
bool realtime_may_log(Level level) noexcept {
    return level != Level::off && level <= most_verbose_level();
}

bool push_realtime(Level level, std::string_view target, std::string_view message) noexcept {
    Queue& q = queue();
    std::size_t position = q.head.load(std::memory_order_relaxed);
    for (;;) {
        Cell& cell = q.cells[position % kCells];
        std::size_t sequence = cell.sequence.load(std::memory_order_acquire);
        auto lag = static_cast<std::ptrdiff_t>(sequence) - static_cast<std::ptrdiff_t>(position);
        if (lag == 0) {
            // Winning this exchange gives the producer sole use of the cell. A failed one reloads
            // position, and the loop tries again.
            if (q.head.compare_exchange_weak(position, position + 1, std::memory_order_relaxed)) {
                cell.level = level;
                cell.target = target;
                // Longer messages are cut to the size of the cell.
                cell.size = static_cast<std::uint16_t>(std::min(message.size(), kRealtimeMessageBytes));
                std::memcpy(cell.text, message.data(), cell.size);
                // The release store publishes the fields written above; the consumer's acquire
                // load pairs with it.
                cell.sequence.store(position + 1, std::memory_order_release);
                return true;
            }
        } else if (lag < 0) {
            // The cell still holds a record from the previous lap, so the ring is full. Position
            // 259 finding sequence 4 gives a lag of -255.
            q.dropped.fetch_add(1, std::memory_order_relaxed);
            return false;
        } else {
            // Another producer has already taken this position, so start again from the current
            // head.
            position = q.head.load(std::memory_order_relaxed);
        }
    }
}

}  // namespace detail

std::size_t drain_realtime_records() {
    Queue& q = queue();
    std::lock_guard lock(q.drain_mutex);
    std::size_t written = 0;
    for (;;) {
        Cell& cell = q.cells[q.tail % kCells];
        // Stops at an empty cell, and also at one claimed but not yet filled. Later records then
        // wait for the next drain, which keeps them in order.
        if (cell.sequence.load(std::memory_order_acquire) != q.tail + 1) break;
        if (enabled(cell.level, cell.target)) write(cell.level, cell.target, std::string_view(cell.text, cell.size));
        cell.sequence.store(q.tail + kCells, std::memory_order_release);
        ++q.tail;
        // Counts records taken from the queue, including those the filter turned away.
        ++written;
    }
    std::uint64_t dropped = q.dropped.load(std::memory_order_relaxed);
    // The exchange remembers the total already told, so each loss is reported once: 5 dropped with
    // 3 reported gives 2.
    std::uint64_t reported = q.dropped_reported.exchange(dropped, std::memory_order_relaxed);
    if (dropped != reported) {
        write(Level::warn, "vantor::log",
              fmt::format("{} audio-thread log records lost (queue full)", dropped - reported));
    }
    return written;
}

void start_realtime_drain() {
    // Repeated calls start only one thread. It is detached and runs until the process ends.
    std::call_once(drain_started, [] {
        std::thread([] {
            for (;;) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                drain_realtime_records();
            }
        }).detach();
    });
}

std::int64_t OncePerSecond::steady_ns() noexcept {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Lets one caller through per second; since_last is set only then. If the last line went out at
// total 10 and this is call 14, it becomes 4, counting the three refused calls and this one.
bool OncePerSecond::admit(std::uint64_t& since_last) noexcept {
    constexpr std::int64_t kSecond = 1'000'000'000;
    const std::uint64_t total = total_.fetch_add(1, std::memory_order_relaxed) + 1;
    const std::int64_t now = now_ns_();
    std::int64_t last = last_line_ns_.load(std::memory_order_relaxed);
    if (last >= 0 && now - last < kSecond) return false;
    // Of several threads arriving together only one wins; the calls of the others stay in the
    // total for a later line.
    if (!last_line_ns_.compare_exchange_strong(last, now, std::memory_order_relaxed)) return false;
    since_last = total - at_last_line_.exchange(total, std::memory_order_relaxed);
    return true;
}

// The total since the program began; draining does not reset it.
std::uint64_t dropped_realtime_records() noexcept {
    return queue().dropped.load(std::memory_order_relaxed);
}

}  // namespace vantor::log
