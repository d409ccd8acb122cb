#pragma once
/// Receives the one browser redirect that ends a provider's consent page: the loopback listener,
/// the check of `state` and the success page.

#include <chrono>
#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>

#include "vantor/base/result.hpp"

namespace vantor::sign_in {

inline constexpr std::string_view kTimeoutText = "認証がタイムアウトしました (2分)";
inline constexpr std::string_view kCancelledText = "認証がキャンセルされました";

/// A listening TCP socket on 127.0.0.1, close-on-exec and with SO_REUSEADDR, so that a new
/// sign-in can bind the port again at once after the previous one ended. Move-only; closes on
/// destruction.
class Listener {
public:
    /// `port` 0 lets the system choose. The error is the system's text.
    [[nodiscard]] static Result<Listener> bind_loopback(std::uint16_t port);

    Listener(Listener&& other) noexcept : fd_(std::exchange(other.fd_, -1)), port_(other.port_) {}
    Listener& operator=(Listener&& other) noexcept;
    ~Listener();

    [[nodiscard]] std::uint16_t port() const noexcept { return port_; }
    [[nodiscard]] int fd() const noexcept { return fd_; }
    /// The system's error text on failure.
    [[nodiscard]] Status set_blocking(bool blocking) const;

private:
    Listener(int fd, std::uint16_t port) : fd_(fd), port_(port) {}
    int fd_ = -1;
    std::uint16_t port_ = 0;
};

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
/// code with a wrong state was among them. Several connections are read at once, a request at
/// most 4096 bytes, and one that has not arrived whole within 10 s is dropped. Returns
/// the code or one bare message. Blocks its thread, which a stop of `cancel` wakes at once: the
/// wait then ends with `kCancelledText`. The listener is closed whatever the outcome.
[[nodiscard]] Result<std::string> wait_for_oauth_redirect(Listener listener, std::string expected_state,
                                                          std::chrono::milliseconds limit, SuccessPage page,
                                                          std::stop_token cancel = {});

}  // namespace vantor::sign_in
