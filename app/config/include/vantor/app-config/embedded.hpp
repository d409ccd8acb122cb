#pragma once
/// File tables generated at build time by vantor-pack.

#include <span>

#include "vantor/web-shell/file_table.hpp"

namespace vantor::page {
/// The built page (Vite's output), "/index.html" and "/assets/…".
std::span<const web_shell::EmbeddedFile> files();
}  // namespace vantor::page

namespace vantor::app_config::icons {
/// The program's icons: "/vantor-desk.svg" and "/vantor-desk-<size>.png".
std::span<const web_shell::EmbeddedFile> files();
}  // namespace vantor::app_config::icons
