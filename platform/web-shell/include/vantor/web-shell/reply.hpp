#pragma once
/// The answer to one call from the page.

#include <memory>
#include <string>

#include "vantor/base/json.hpp"

namespace vantor::web_shell {

namespace detail {
struct PendingReply;
}

/// Settles the page's promise of one call. Copies share the call: the first `resolve` or `reject`
/// wins and later ones are ignored. Callable from any thread; the answer is handed to the main
/// thread, where the page receives it. When the last copy goes without an answer, the page gets
/// the rejection "{name} gave no answer", so that no promise waits for ever.
class Reply {
public:
    explicit Reply(std::shared_ptr<detail::PendingReply> pending) : pending_(std::move(pending)) {}

    void resolve(json::Value value) const;
    void reject(std::string message) const;

    /// Whether an answer was given already (by any copy).
    [[nodiscard]] bool settled() const noexcept;

private:
    std::shared_ptr<detail::PendingReply> pending_;
};

/// One app command from the program's own page.
struct AppCall {
    std::string command;  ///< the exact name, e.g. "set_channel_volume"
    json::Value args;     ///< the arguments as the page wrote them (an object, or null)
    std::string window;   ///< label of the calling window: always "main"
    Reply reply;
};

}  // namespace vantor::web_shell
