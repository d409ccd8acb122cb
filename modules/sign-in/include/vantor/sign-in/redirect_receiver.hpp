#pragma once
/// Receives the one browser redirect that ends a provider's consent page: the loopback listener,
/// the check of `state` and the success page.

#include <chrono>
#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>

#include "vantor/base/result.hpp"
#include "vantor/http/listener.hpp"

namespace vantor::sign_in {

/// The page translates it by this exact text (frontend/src/shared/i18n/backendError.ts).
inline constexpr std::string_view kTimeoutText = "認証がタイムアウトしました (2分)";
inline constexpr std::string_view kCancelledText = "認証がキャンセルされました";

/// The loopback listener a sign-in waits on; SO_REUSEADDR lets a new sign-in bind the port again
/// at once after the previous one ended.
using http::Listener;

enum class SuccessPage { google, discord };

/// The short page the browser is shown after a good redirect: the sign and "go back to the program".
[[nodiscard]] std::string success_page(SuccessPage page);

/// Why a request to the redirect port does not bring the sign-in its code.
enum class Refusal {
    /// The redirect ("/" with the expected `state`), but the provider sent no code, as when the
    /// user declines. It ends the wait.
    no_code,
    /// A code with another `state`, or none. Answered 400; the wait goes on.
    forged,
    /// "/" with another `state` and no code: the end of another sign-in, as an older tab gives.
    /// Answered 400; the wait goes on.
    other_state,
    /// Not a redirect of this sign-in at all. Answered 400; the wait goes on.
    foreign,
};

/// The decoded `code` of the request's bytes (read as UTF-8, invalid sequences replaced) when
/// it targets "/" with `state` equal to `expected_state`; else why not.
[[nodiscard]] tl::expected<std::string, Refusal> read_redirect_request(std::string_view bytes,
                                                                       std::string_view expected_state);

/// Waits until `limit` has passed for the browser's redirect: the one request to "/" that
/// carries `expected_state`. It answers that request with the page and returns its decoded
/// code. Every other request is answered 400 and the wait goes on, so that no other program on
/// the computer can end it and take the port over; at the deadline the message says whether a
/// code with a wrong state was among them. Several connections are read at once, and one whose
/// request has not arrived whole within 2 s is dropped. Returns the code or one bare message.
/// Blocks its thread, which a stop of `cancel` wakes at once: the wait then ends with
/// `kCancelledText`. The listener is closed whatever the outcome.
[[nodiscard]] Result<std::string> wait_for_oauth_redirect(Listener listener, std::string expected_state,
                                                          std::chrono::milliseconds limit, SuccessPage page,
                                                          std::stop_token cancel = {});

}  // namespace vantor::sign_in
