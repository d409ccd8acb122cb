#pragma once
/// One connection to the sound server through libpulse: its own threaded main loop and context.
/// Every wait is bounded, so a server that hangs gives an error, never a hung caller.

#include <pulse/pulseaudio.h>

#include <chrono>
#include <functional>
#include <string>

#include "vantor/base/result.hpp"

namespace vantor::audio_device::pulse {

inline constexpr std::chrono::milliseconds kTimeout{5000};

class Connection {
public:
    /// Connects (never spawning a server). Fails with a text naming the server's answer.
    static Result<std::unique_ptr<Connection>> open(const char* client_name);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    [[nodiscard]] pa_context* context() const noexcept { return context_; }
    [[nodiscard]] pa_threaded_mainloop* loop() const noexcept { return loop_; }
    /// The text of the context's last error.
    [[nodiscard]] std::string last_error() const;

    /// With the loop locked: waits until `done` holds, the context fails, or the timeout passes.
    /// Returns false on failure or timeout.
    bool wait_locked(const std::function<bool()>& done, std::chrono::milliseconds timeout = kTimeout);
    /// With the loop locked: waits for an operation to finish and releases it.
    bool finish_locked(pa_operation* operation);

    /// Called on the loop thread, with the loop locked, when the context fails or ends.
    void on_context_lost(std::function<void(const std::string&)> handler) { on_lost_ = std::move(handler); }

    class Lock {
    public:
        explicit Lock(const Connection& c) : loop_(c.loop_) { pa_threaded_mainloop_lock(loop_); }
        ~Lock() { pa_threaded_mainloop_unlock(loop_); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        pa_threaded_mainloop* loop_;
    };

private:
    Connection() = default;
    static void context_state(pa_context* context, void* self);

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    bool timed_out_ = false;
    std::function<void(const std::string&)> on_lost_;
};

}  // namespace vantor::audio_device::pulse
