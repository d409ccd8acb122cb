/*
 * Decides whether a Host or Origin value names this server by splitting off the port, then
 * comparing name and number separately. The origin check strips its scheme and reuses the host
 * check, so both accept the same names.
 */
#include "vantor/http/loopback.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

namespace vantor::http {
namespace {

bool is_loopback_name(std::string_view name) noexcept {
    static constexpr std::array<std::string_view, 3> kNames{"127.0.0.1", "localhost", "[::1]"};
    return std::ranges::any_of(kNames, [name](std::string_view known) {
        // Only the incoming letter is folded, so the known names must stay in lower case.
        return std::ranges::equal(name, known, [](unsigned char a, unsigned char b) { return std::tolower(a) == b; });
    });
}

/// `authority` split at the port's colon (the last one, after any "]"): the name and the digits,
/// or the whole text and nothing.
std::pair<std::string_view, std::string_view> split_port(std::string_view authority) noexcept {
    // "[::1]:80" splits into "[::1]" and "80". In a bare "[::1]" the last colon is followed by a
    // bracket, so it is not taken for a port's.
    const auto colon = authority.rfind(':');
    if (colon == std::string_view::npos || authority.find(']', colon) != std::string_view::npos) {
        return {authority, {}};
    }
    return {authority.substr(0, colon), authority.substr(colon + 1)};
}

std::optional<std::uint16_t> parse_port(std::string_view digits) noexcept {
    std::uint16_t port = 0;
    if (digits.empty() || !std::ranges::all_of(digits, [](unsigned char c) { return std::isdigit(c) != 0; })) {
        return std::nullopt;
    }
    // A number above 65535 fails here as out of range, while leading zeros are accepted: "080"
    // reads as 80.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return port;
}

}  // namespace

bool is_loopback_host(std::string_view host, std::uint16_t port) noexcept {
    const auto [name, digits] = split_port(host);
    // An absent or malformed port gives nullopt, which equals no number, so "localhost" alone is
    // refused even when the server is on port 80.
    return is_loopback_name(name) && parse_port(digits) == port;
}

bool is_loopback_origin(std::string_view origin, std::uint16_t port) noexcept {
    constexpr std::string_view kScheme = "http://";
    // The scheme must match in lower case, and a trailing slash is refused because "8080/" is not
    // all digits.
    return origin.starts_with(kScheme) && is_loopback_host(origin.substr(kScheme.size()), port);
}

}  // namespace vantor::http
