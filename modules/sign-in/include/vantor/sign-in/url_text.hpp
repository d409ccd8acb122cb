#pragma once
/// The URL text functions of both sign-ins: building the authorization address and reading the
/// browser's redirect request.

#include <optional>
#include <string>
#include <string_view>

namespace vantor::sign_in {

/// Letters, digits and "-._~" unchanged; every other byte of the UTF-8 text as "%XX" (upper case).
[[nodiscard]] std::string percent_encode(std::string_view text);

/// "+" becomes a space, "%" with two hex digits its byte; a stray "%" stays. Invalid UTF-8 in
/// the result is replaced by U+FFFD.
[[nodiscard]] std::string percent_decode(std::string_view text);

/// The second piece of the request line of `request` (its target, query included); absent
/// when there is no such line or piece.
[[nodiscard]] std::optional<std::string_view> request_target(std::string_view request);

/// The decoded value of the first query parameter named `name` (exactly, case-sensitive) in the
/// request line of `request`; absent when the line, the query or the parameter is missing, or
/// when the first piece of that name has no "=".
[[nodiscard]] std::optional<std::string> parse_query_string(std::string_view request, std::string_view name);

/// `bytes` as UTF-8, each invalid sequence replaced by U+FFFD.
[[nodiscard]] std::string lossy_utf8(std::string_view bytes);

}  // namespace vantor::sign_in
