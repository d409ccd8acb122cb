#pragma once
/// The error value of the song library's code: the text shown to the user, and the cause behind
/// a context (kept for the log, never shown).

#include <string>
#include <utility>

#include <tl/expected.hpp>

#include "vantor/base/result.hpp"

namespace vantor::melodex_bridge {

struct BridgeError {
    std::string message;  ///< the display text
    std::string cause;    ///< empty unless the message is a context over a lower-level error
    /// The credential store could not give the key: nothing sealed may be replaced on its word.
    bool key_store = false;
    /// The container was written by a newer version of the program: whole, but not ours to read.
    bool newer = false;

    [[nodiscard]] Error display() const { return Error{message}; }
};

template <class T>
using Bridged = tl::expected<T, BridgeError>;

[[nodiscard]] inline tl::unexpected<BridgeError> bridge_fail(std::string message, std::string cause = {}) {
    return tl::unexpected(BridgeError{std::move(message), std::move(cause)});
}

}  // namespace vantor::melodex_bridge
