#pragma once
/// The program's own origin, "vantor://app". Its local storage belongs to it, so it never
/// changes.

#include <string_view>

namespace vantor::web_shell {

inline constexpr std::string_view kScheme = "vantor";
inline constexpr std::string_view kOrigin = "vantor://app";

/// Whether `uri` is a page of the program's own origin ("vantor://app/…").
[[nodiscard]] bool is_own_page(std::string_view uri) noexcept;

/// Pages that a frame of "main" may show: the program's own, and the empty documents that the
/// page itself creates.
[[nodiscard]] bool main_may_show(std::string_view uri) noexcept;

}  // namespace vantor::web_shell
