/*
 * Runs libpulse's event loop on a thread of its own and lets other threads wait for its answers.
 * Callbacks on the loop thread signal the loop, and a waiter holding the lock wakes, tests its
 * condition again and goes on or gives up. The lock guards the context, the timeout flag and the
 * lost handler, so the waiting methods need it held.
 */
#include "pulse/connection.hpp"

#include <pulse/rtclock.h>

namespace vantor::audio_device::pulse {

Result<std::unique_ptr<Connection>> Connection::open(const char* client_name) {
    // Owned from the start, so an early return runs the destructor, which copes with a missing
    // loop or context.
    std::unique_ptr<Connection> c(new Connection());
    c->loop_ = pa_threaded_mainloop_new();
    if (c->loop_ == nullptr) return fail("the sound server's main loop cannot be made");
    c->context_ = pa_context_new(pa_threaded_mainloop_get_api(c->loop_), client_name);
    if (c->context_ == nullptr) return fail("the sound server's context cannot be made");
    pa_context_set_state_callback(c->context_, &Connection::context_state, c.get());
    // No lock is needed up to here, as the loop's thread does not run until the start call.
    if (pa_context_connect(c->context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(c->loop_) < 0) {
        return fail("No PulseAudio or PipeWire sound server answers: {}", c->last_error());
    }
    Lock lock(*c);
    if (!c->wait_locked([&] { return pa_context_get_state(c->context_) == PA_CONTEXT_READY; })) {
        return fail("No PulseAudio or PipeWire sound server answers: {}",
                    c->timed_out_ ? std::string("no answer within 5 s") : c->last_error());
    }
    return c;
}

Connection::~Connection() {
    if (loop_ != nullptr && context_ != nullptr) {
        pa_threaded_mainloop_lock(loop_);
        // Cleared before the disconnect, which itself ends the context and would otherwise be
        // reported as a loss.
        on_lost_ = nullptr;
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_threaded_mainloop_unlock(loop_);
    }
    // Called without the lock: stopping waits for the loop thread, which may need the lock to
    // finish.
    if (loop_ != nullptr) pa_threaded_mainloop_stop(loop_);
    if (context_ != nullptr) pa_context_unref(context_);
    if (loop_ != nullptr) pa_threaded_mainloop_free(loop_);
}

std::string Connection::last_error() const {
    return pa_strerror(pa_context_errno(context_));
}

bool Connection::wait_locked(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    timed_out_ = false;
    auto on_timeout = [](pa_mainloop_api*, pa_time_event*, const timeval*, void* self) {
        auto* c = static_cast<Connection*>(self);
        c->timed_out_ = true;
        pa_threaded_mainloop_signal(c->loop_, 0);
    };
    const auto usec = static_cast<pa_usec_t>(std::chrono::duration_cast<std::chrono::microseconds>(timeout).count());
    pa_time_event* timer = pa_context_rttime_new(context_, pa_rtclock_now() + usec, on_timeout, this);
    bool reached = false;
    for (;;) {
        // Tested before failure and timeout, so an answer that came in along with either still
        // counts.
        if (done()) {
            reached = true;
            break;
        }
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)) || timed_out_) break;
        // Releases the lock while asleep. Other callbacks signal too, hence the loop around it.
        pa_threaded_mainloop_wait(loop_);
    }
    // Freed before returning, so a late timer cannot mark a later wait as timed out.
    if (timer != nullptr) pa_threaded_mainloop_get_api(loop_)->time_free(timer);
    return reached;
}

bool Connection::finish_locked(pa_operation* operation) {
    if (operation == nullptr) return false;
    // True means the operation no longer runs, not that the server granted it; callers check the
    // result their callback stored.
    const bool done = wait_locked([&] { return pa_operation_get_state(operation) != PA_OPERATION_RUNNING; });
    // After this the callback does not run, so its userdata may be a local of the caller.
    if (!done) pa_operation_cancel(operation);
    pa_operation_unref(operation);
    return done;
}

void Connection::context_state(pa_context* context, void* self) {
    auto* c = static_cast<Connection*>(self);
    pa_threaded_mainloop_signal(c->loop_, 0);
    const pa_context_state_t state = pa_context_get_state(context);
    if ((state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) && c->on_lost_) {
        c->on_lost_(c->last_error());
    }
}

}  // namespace vantor::audio_device::pulse
