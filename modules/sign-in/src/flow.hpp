#pragma once
// What both sign-ins share: waiting for the receiver on the blocking pool and the expiry time.

#include <string>

#include "vantor/base/json.hpp"
#include "vantor/sign-in/providers.hpp"
#include "vantor/sign-in/redirect_receiver.hpp"

namespace vantor::sign_in::detail {

/// The receiver's outcome; `task_failed` when the job itself threw (its text in the error).
struct Redirect {
    Result<std::string> code;
    bool task_failed = false;
};

/// Blocks the calling worker until the receiver ends on the blocking pool.
[[nodiscard]] Redirect await_redirect(const SignInHost& host, Listener listener, std::string state, SuccessPage page);

/// Milliseconds since 1970 of now + `seconds`; 0 when the clock reads before 1970.
[[nodiscard]] std::int64_t expiry_millis(std::uint64_t seconds);

}  // namespace vantor::sign_in::detail
