#include "vantor/base/realtime.hpp"

#include <atomic>

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#endif

namespace vantor::realtime {
namespace {

thread_local bool marked = false;
std::atomic<std::uint64_t> allocations{0};

#if defined(__x86_64__) || defined(__i386__)
constexpr unsigned int kFlushToZero = 0x8000;     // MXCSR FTZ
constexpr unsigned int kDenormalsAreZero = 0x40;  // MXCSR DAZ
#endif

}  // namespace

AudioThreadScope::AudioThreadScope() noexcept : was_marked_(marked), saved_fp_state_(0) {
    marked = true;
#if defined(__x86_64__) || defined(__i386__)
    saved_fp_state_ = _mm_getcsr();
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

std::uint64_t audio_allocations() noexcept {
    return allocations.load(std::memory_order_relaxed);
}

void reset_audio_allocations() noexcept {
    allocations.store(0, std::memory_order_relaxed);
}

void count_audio_allocation() noexcept {
    if (marked) allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace vantor::realtime
