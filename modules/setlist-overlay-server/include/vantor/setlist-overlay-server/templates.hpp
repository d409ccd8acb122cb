#pragma once
/// The thirteen overlay templates built into the program, and the address of their pages.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor::setlist_overlay_server {

class OverlayServer;

/// The catalogue in its fixed order; "simple-white-a" first, the default.
[[nodiscard]] std::vector<std::string> template_names();
/// The catalogue's own text of `name` when it is one byte for byte, else "simple-white-a".
[[nodiscard]] std::string_view resolve_template(std::string_view name) noexcept;
[[nodiscard]] bool is_template(std::string_view name) noexcept;

/// A file of the built-in tree by its path ("neon/style.css", "_shared/app.js"); "/" and "\"
/// separate components, empty and "." components are skipped, and case matters, so nothing
/// outside the directory named can be reached. nullptr for no such file.
[[nodiscard]] const std::string* find_embedded_file(std::string_view path);

/// "http://127.0.0.1:<port>/?template=<name>" plus "&hide=" and the members of `hide` that name
/// a row state, in order; none while the server is stopped.
[[nodiscard]] std::optional<std::string> build_overlay_url(const OverlayServer& server, std::string_view name,
                                                           const std::vector<std::string>& hide = {});

}  // namespace vantor::setlist_overlay_server
