#include "audio_thread.hpp"

#include <pthread.h>
#include <sched.h>

namespace vantor::audio_device {
namespace {

/// Above the desktop's ordinary threads, below the sound servers' own (which use 70 to 95).
constexpr int kPriority = 60;

enum class Asked { no, granted, refused };
thread_local Asked asked = Asked::no;

}  // namespace

bool request_realtime_priority() noexcept {
    if (asked == Asked::no) {
        sched_param param{};
        param.sched_priority = kPriority;
        asked = pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0 ? Asked::granted : Asked::refused;
    }
    return asked == Asked::granted;
}

}  // namespace vantor::audio_device
