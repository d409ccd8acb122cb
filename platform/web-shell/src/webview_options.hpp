#pragma once

#include "op_args.hpp"
#include "vantor/web-shell/geometry.hpp"

namespace vantor::web_shell {

/// The options of a window that the page creates: label, url, title, width, height, minWidth,
/// minHeight, resizable, decorations, alwaysOnTop, x and y (both or neither), center, visible,
/// allowInsecureLoopback.
/// Sizes are logical pixels. The address is an http(s) address or a path of the program's page;
/// any other scheme is refused.
[[nodiscard]] Result<WindowOptions> webview_options(const OpArgs& args);

}  // namespace vantor::web_shell
