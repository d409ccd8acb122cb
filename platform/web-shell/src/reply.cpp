/*
 * Turns the outcome of a page call into envelope text and delivers it once. The copies of a Reply
 * share one PendingReply, and its destructor rejects the call if none of them answered.
 */
#include "vantor/web-shell/reply.hpp"

#include "pending_reply.hpp"
#include "shell_envelope.hpp"

namespace vantor::web_shell {

namespace detail {

PendingReply::~PendingReply() {
    settle(error_envelope(name + " gave no answer"));
}

void PendingReply::settle(std::string envelope) {
    // The atomic exchange lets one caller through, even when two threads settle together; later
    // answers are dropped.
    if (settled.exchange(true, std::memory_order_acq_rel)) return;
    deliver(std::move(envelope));
}

}  // namespace detail

void Reply::resolve(json::Value value) const {
    pending_->settle(ok_envelope(value));
}

void Reply::reject(std::string message) const {
    pending_->settle(error_envelope(message));
}

bool Reply::settled() const noexcept {
    return pending_->settled.load(std::memory_order_acquire);
}

std::string ok_envelope(const json::Value& value) {
    return json::write(json::object({{"ok", value}}));
}

std::string error_envelope(std::string_view message) {
    return json::write(json::object({{"err", std::string(message)}}));
}

}  // namespace vantor::web_shell
