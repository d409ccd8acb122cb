#pragma once
/// Which of the shell's own operations a page may call. App commands are not gated here: they
/// go to the program's handler from the program's own page in any window.

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vantor::web_shell {

/// An operation of the page-side `shell(plugin, op, args)`, written "plugin.op".
struct Capability {
    std::set<std::string, std::less<>> windows;     ///< covered window labels, exact
    std::set<std::string, std::less<>> operations;  ///< granted "plugin.op" names

    /// Whether the program's own page shown in `window` may call `operation`.
    [[nodiscard]] bool allows(std::string_view window, std::string_view operation) const {
        return windows.contains(window) && operations.contains(operation);
    }
};

/// Every operation that the shell can run for a page, whether granted or not.
[[nodiscard]] std::vector<std::string_view> shell_operations();

/// The text with which a refused operation fails.
[[nodiscard]] std::string refusal(std::string_view operation, std::string_view window);

}  // namespace vantor::web_shell
