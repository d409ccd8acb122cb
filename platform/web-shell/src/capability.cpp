/*
 * Formats the text with which a shell operation is refused, naming operation and window.
 */
#include "vantor/web-shell/capability.hpp"

#include <fmt/format.h>

namespace vantor::web_shell {

std::string refusal(std::string_view operation, std::string_view window) {
    return fmt::format("Shell operation {} is not allowed in window {}", operation, window);
}

}  // namespace vantor::web_shell
