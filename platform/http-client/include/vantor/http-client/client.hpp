#pragma once
/// The core's one HTTP client. Certificates are always verified; plain http is refused unless the
/// caller says the address is a loopback stand-in it was configured with. Blocks its thread for
/// the whole exchange, so callers run it on a worker, never on the main thread.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "vantor/base/result.hpp"

// A namespace of its own: the server's Request and Response live in vantor::http, and two
// different types of one name in one program share their inline members, of which the linker
// keeps only one.
namespace vantor::http_client {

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

/// What a download reports while it runs. Both are called on the caller's thread.
struct DownloadProgress {
    /// Once, before the first bytes of the body: the announced length, 0 when none was announced.
    std::function<void(std::uint64_t content_length)> started;
    /// After each piece of the body has been added to the answer, with its length.
    std::function<void(std::size_t bytes)> received;
};

/// As `perform`, reporting the body as it arrives. A body longer than `max_bytes`, or one that
/// ends before its announced length, is a failure.
[[nodiscard]] Result<Response> download(const Request& request, const DownloadProgress& progress,
                                        std::size_t max_bytes);

/// "application/x-www-form-urlencoded" of the pairs in order: letters, digits and "*-._"
/// unchanged, a space as "+", everything else as upper-case "%XX".
[[nodiscard]] std::string form_encode(const std::vector<std::pair<std::string, std::string>>& pairs);

/// Whether `url` is http(s) and, when plain http, points at 127.0.0.1, localhost or [::1].
[[nodiscard]] bool transport_allowed(std::string_view url) noexcept;

}  // namespace vantor::http_client
