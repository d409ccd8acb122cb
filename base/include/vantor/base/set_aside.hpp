#pragma once
/// The copies made during this run of stored files that could not be read. The stores note each
/// one; the window asks for them, so that the singer learns that a file was set aside and under
/// which name, rather than finding a screen empty. Safe from any thread.

#include <filesystem>
#include <string>
#include <vector>

namespace vantor::set_aside {

void note(const std::filesystem::path& copy);

/// Every copy noted so far, oldest first, as full paths.
[[nodiscard]] std::vector<std::string> copies();

}  // namespace vantor::set_aside
