/*
 * Marks threads as audio threads for the length of a scope and counts what they should not do
 * there. The mark is thread-local, while the counters and the stop switch are shared by all
 * threads. Relaxed atomics are enough, because the counters order no other data.
 */
#include "vantor/base/realtime.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "vantor/base/realtime_log.hpp"

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#endif

namespace vantor::realtime {
namespace {

thread_local bool marked = false;
std::atomic<std::uint64_t> allocations{0};
std::atomic<std::uint64_t> frees{0};
std::atomic<std::uint64_t> breaches{0};
std::atomic<bool> stop_on_breach{false};

constexpr log::RealtimeTarget kAudioLog{"realtime"};

#if defined(__x86_64__) || defined(__i386__)
constexpr unsigned int kFlushToZero = 0x8000;     // MXCSR FTZ
constexpr unsigned int kDenormalsAreZero = 0x40;  // MXCSR DAZ
#endif

}  // namespace

// Remembers the earlier mark, so scopes can nest: leaving an inner scope keeps the thread marked.
// A scope must end on the thread that began it, since both the mark and the floating-point state
// belong to that thread.
AudioThreadScope::AudioThreadScope() noexcept : was_marked_(marked), saved_fp_state_(0) {
    marked = true;
#if defined(__x86_64__) || defined(__i386__)
    saved_fp_state_ = _mm_getcsr();
    // Treats denormal numbers as zero, because arithmetic on them can be very slow, as in a fading
    // tail. The OR keeps the other control bits.
    _mm_setcsr(saved_fp_state_ | kFlushToZero | kDenormalsAreZero);
#endif
}

AudioThreadScope::~AudioThreadScope() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_setcsr(saved_fp_state_);
#endif
    marked = was_marked_;
}

bool on_audio_thread() noexcept {
    return marked;
}

namespace detail {
// Either ends the program at the first breach or counts and logs it. The message uses kAudioLog
// because log::write() takes a lock and carries the audio-thread check itself.
void ran_on_audio_thread(const std::source_location& where) noexcept {
    if (stop_on_breach.load(std::memory_order_relaxed)) {
        std::fprintf(stderr, "%s:%u: %s ran on an audio thread\n", where.file_name(),
                     static_cast<unsigned>(where.line()), where.function_name());
        std::abort();
    }
    breaches.fetch_add(1, std::memory_order_relaxed);
    kAudioLog.error("{} ran on an audio thread ({}:{})", where.function_name(), where.file_name(), where.line());
}
}  // namespace detail

std::uint64_t audio_thread_breaches() noexcept {
    return breaches.load(std::memory_order_relaxed);
}

void set_stop_on_audio_thread_breach(bool stop) noexcept {
    stop_on_breach.store(stop, std::memory_order_relaxed);
}

std::uint64_t audio_allocations() noexcept {
    return allocations.load(std::memory_order_relaxed);
}

std::uint64_t audio_frees() noexcept {
    return frees.load(std::memory_order_relaxed);
}

// Clears allocations and frees only; the breach count stays.
void reset_audio_allocations() noexcept {
    allocations.store(0, std::memory_order_relaxed);
    frees.store(0, std::memory_order_relaxed);
}

// Does nothing on unmarked threads, so it can be called for every allocation.
void count_audio_allocation() noexcept {
    if (marked) allocations.fetch_add(1, std::memory_order_relaxed);
}

void count_audio_free() noexcept {
    if (marked) frees.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace vantor::realtime
