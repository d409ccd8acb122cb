#pragma once
/// What every backend does where its audio thread enters a callback.

#include <exception>

#include "vantor/base/realtime.hpp"

namespace vantor::audio_device {

/// Asks once per thread for real-time scheduling (SCHED_FIFO); without the right to it the thread
/// carries on at normal priority. Returns whether the thread runs real-time.
bool request_realtime_priority() noexcept;

/// Runs a data callback with the thread's real-time mark set and denormals flushed. An exception
/// that escapes it ends the program, as it would leave a device half-written.
template <class Fn>
void enter_callback(Fn&& fn) noexcept {
    request_realtime_priority();
    const realtime::AudioThreadScope scope;
    fn();
}

}  // namespace vantor::audio_device
