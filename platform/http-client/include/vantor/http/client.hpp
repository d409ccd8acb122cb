#pragma once
/// The core's one HTTP client. Certificates are always verified; plain http is refused unless the
/// caller says the address is a loopback stand-in it was configured with. Blocks its thread for
/// the whole exchange, so callers run it on a worker, never on the main thread.

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vantor/base/result.hpp"

namespace vantor::http {

struct Request {
    enum class Method { get, post };
    Method method = Method::get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  ///< sent only with post
    /// Whole exchange, connect included; absent: the library's default (no limit).
    std::optional<std::chrono::milliseconds> timeout;
};

struct Response {
    long status = 0;
    std::string body;
    [[nodiscard]] bool success() const noexcept { return status >= 200 && status < 300; }
};

/// The answer whatever its status; a failure only when no answer arrived (resolution, connect,
/// TLS, time-out, a broken answer). The error text is the library's description and never holds
/// a header value or the body.
[[nodiscard]] Result<Response> perform(const Request& request);

/// "application/x-www-form-urlencoded" of the pairs in order: letters, digits and "*-._"
/// unchanged, a space as "+", everything else as upper-case "%XX".
[[nodiscard]] std::string form_encode(const std::vector<std::pair<std::string, std::string>>& pairs);

/// Whether `url` is http(s) and, when plain http, points at 127.0.0.1, localhost or [::1].
[[nodiscard]] bool transport_allowed(std::string_view url) noexcept;

}  // namespace vantor::http
