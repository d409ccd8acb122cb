#pragma once
/// Checks of the names by which a page reaches a loopback server. A page of another site whose
/// name was pointed at 127.0.0.1 still sends that name in Host and its own origin in Origin.

#include <cstdint>
#include <string_view>

namespace vantor::http {

/// Whether a Host field names the loopback server on `port`: "127.0.0.1", "localhost" or "[::1]"
/// (letters in any case), then ":" and the port in decimal.
[[nodiscard]] bool is_loopback_host(std::string_view host, std::uint16_t port) noexcept;

/// Whether an Origin field is a page of the loopback server on `port` itself: "http://", then what
/// `is_loopback_host` accepts. A page of another loopback server (another port, another scheme)
/// is someone else's.
[[nodiscard]] bool is_loopback_origin(std::string_view origin, std::uint16_t port) noexcept;

}  // namespace vantor::http
