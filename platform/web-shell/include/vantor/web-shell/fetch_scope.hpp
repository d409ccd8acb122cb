#pragma once
/// The addresses that the shell's HTTP client may fetch for the page: HTTPS on the web-service
/// host and on any subdomain of it, at any depth. Plain HTTP is admitted only when the service
/// address itself was overridden to a loopback host (a local test service).

#include <optional>
#include <string>
#include <string_view>

namespace vantor::web_shell {

/// The parts of an absolute http(s) address that the scope looks at. Host in lower case, without
/// brackets for IPv6; port 0 when absent.
struct UrlParts {
    std::string scheme;
    std::string host;
    unsigned port = 0;
};

/// Splits an absolute address; none for anything that is not a well-formed http(s) address
/// (no host, user information, a bad port, blanks or control characters).
[[nodiscard]] std::optional<UrlParts> parse_http_url(std::string_view url);

class FetchScope {
public:
    /// Admits nothing.
    FetchScope() = default;

    /// The scope of the web service at `service_url` ("https://api.example.test"). An empty or
    /// unparsable address admits nothing. A service address on plain HTTP counts only for a
    /// loopback host, and then admits exactly that scheme, host and port.
    explicit FetchScope(std::string_view service_url);

    /// Whether `url` may be fetched. Checked for the first address and for every redirect hop.
    [[nodiscard]] bool admits(std::string_view url) const;

    [[nodiscard]] const std::string& host() const noexcept { return host_; }

private:
    std::string host_;
    bool loopback_http_ = false;
    unsigned loopback_port_ = 0;
};

/// Whether `host` is 127.0.0.0/8, ::1 or "localhost".
[[nodiscard]] bool is_loopback_host(std::string_view host);

}  // namespace vantor::web_shell
