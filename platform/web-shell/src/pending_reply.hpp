#pragma once
/// The state that the copies of one `Reply` share.

#include <atomic>
#include <functional>
#include <string>

namespace vantor::web_shell::detail {

/// `deliver` receives the envelope text exactly once, on the thread that settles the call (or
/// that drops its last copy); it is responsible for reaching the main thread.
struct PendingReply {
    PendingReply(std::string call_name, std::function<void(std::string)> deliver_envelope)
        : name(std::move(call_name)), deliver(std::move(deliver_envelope)) {}
    ~PendingReply();
    PendingReply(const PendingReply&) = delete;
    PendingReply& operator=(const PendingReply&) = delete;

    /// Hands over `envelope` unless an answer went already.
    void settle(std::string envelope);

    std::atomic<bool> settled{false};
    std::string name;
    std::function<void(std::string)> deliver;
};

}  // namespace vantor::web_shell::detail
