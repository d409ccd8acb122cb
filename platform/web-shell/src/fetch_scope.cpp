/*
 * Decides which addresses the page may fetch, starting from the address of one service.
 * parse_http_url() reduces an address to lower-case scheme, host and port or refuses it, and both
 * the constructor and admits() rely on it, so the two sides are compared in the same form. A
 * service address that cannot be used leaves host_ empty, and then nothing is admitted.
 */
#include "vantor/web-shell/fetch_scope.hpp"

#include <algorithm>
#include <charconv>

namespace vantor::web_shell {
namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool is_host_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
}

// Looks at the characters only, so a short form such as "127.1" counts too.
bool is_ipv4(std::string_view host) {
    return !host.empty() &&
           std::all_of(host.begin(), host.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

unsigned default_port(std::string_view scheme) {
    return scheme == "https" ? 443 : 80;
}

}  // namespace

std::optional<UrlParts> parse_http_url(std::string_view url) {
    // A backslash means a slash to a browser but not to curl, and blanks or controls are never
    // part of an address: refusing them keeps every reader of the address in agreement.
    if (std::any_of(url.begin(), url.end(),
                    [](char c) { return c == '\\' || static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; })) {
        return std::nullopt;
    }
    const auto colon = url.find("://");
    if (colon == std::string_view::npos) return std::nullopt;
    UrlParts parts;
    for (char c : url.substr(0, colon)) parts.scheme += lower(c);
    if (parts.scheme != "http" && parts.scheme != "https") return std::nullopt;

    const auto rest = url.substr(colon + 3);
    // The authority ends at the first slash, question mark or hash, or with the address. User
    // information is refused, so that a name before an "@" cannot pass for the host.
    const auto authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return std::nullopt;

    std::string_view host = authority;
    std::string_view port;
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        // The brackets are dropped: "[::1]:8080" gives host "::1" and port 8080.
        host = authority.substr(1, close - 1);
        const auto after = authority.substr(close + 1);
        if (!after.empty()) {
            if (!after.starts_with(':')) return std::nullopt;
            port = after.substr(1);
        }
        if (host.empty() || !std::all_of(host.begin(), host.end(), [](char c) {
                return (c >= '0' && c <= '9') || (lower(c) >= 'a' && lower(c) <= 'f') || c == ':';
            })) {
            return std::nullopt;
        }
    } else if (const auto at = authority.rfind(':'); at != std::string_view::npos) {
        host = authority.substr(0, at);
        port = authority.substr(at + 1);
    }
    for (char c : host) parts.host += lower(c);
    if (parts.host.empty() || parts.host.ends_with('.') || parts.host.starts_with('.') ||
        parts.host.find("..") != std::string::npos) {
        return std::nullopt;
    }
    if (!authority.starts_with('[') && !std::all_of(parts.host.begin(), parts.host.end(), is_host_char)) {
        return std::nullopt;
    }
    if (!port.empty()) {
        // The whole text must be a number: "80x" stops early and is refused.
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), parts.port);
        if (error != std::errc{} || end != port.data() + port.size() || parts.port == 0 || parts.port > 65535) {
            return std::nullopt;
        }
        // Port 0 stands for the scheme's own port, so "https" with 443 equals "https" without a
        // port, while 8443 is kept.
        if (parts.port == default_port(parts.scheme)) parts.port = 0;
    } else if (authority.ends_with(':')) {
        return std::nullopt;
    }
    return parts;
}

bool is_loopback_host(std::string_view host) {
    // The digit check keeps a DNS name such as "127.a.test" from counting as loopback.
    return host == "localhost" || host == "::1" || (is_ipv4(host) && host.starts_with("127."));
}

FetchScope::FetchScope(std::string_view service_url) {
    const auto parts = parse_http_url(service_url);
    if (!parts) return;
    if (parts->scheme == "http") {
        // Plain HTTP is accepted for loopback only; otherwise host_ stays empty.
        if (!is_loopback_host(parts->host)) return;
        loopback_http_ = true;
        loopback_port_ = parts->port;
    }
    host_ = parts->host;
}

bool FetchScope::admits(std::string_view url) const {
    if (host_.empty()) return false;
    const auto parts = parse_http_url(url);
    if (!parts) return false;
    if (loopback_http_) return parts->scheme == "http" && parts->host == host_ && parts->port == loopback_port_;
    // The rules name no port, so only the scheme's own one matches.
    if (parts->scheme != "https" || parts->port != 0) return false;
    if (parts->host == host_) return true;
    const bool literal = is_ipv4(host_) || host_.find(':') != std::string::npos;
    // Subdomains need a dot before the suffix. For "a.test", "x.a.test" has one at index 8 - 6 - 1
    // = 1 and passes, while "yxa.test" has an "x" there and fails. IP literals have no subdomains.
    return !literal && parts->host.size() > host_.size() + 1 && parts->host.ends_with(host_) &&
           parts->host[parts->host.size() - host_.size() - 1] == '.';
}

}  // namespace vantor::web_shell
