#pragma once

#include "shell_impl.hpp"

namespace vantor::web_shell {

/// Connects the window's close, destroy, resize, load and crash signals to the shell.
void connect_window_events(Shell::Impl& impl, WindowEntry& entry);

/// Tells the page in "main" that `entry` is asked to close, when the page listens for that;
/// destroys the window otherwise. A page that crashed or left is not waited for.
void request_close(Shell::Impl& impl, WindowEntry& entry);

/// The names of a window's events as the page listens to them.
[[nodiscard]] std::string close_requested_event(std::string_view label);
[[nodiscard]] std::string resized_event(std::string_view label);

}  // namespace vantor::web_shell
