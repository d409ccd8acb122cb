#pragma once
/// The process's environment and its place in the file system.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vantor::process {

/// The variable's value; nullopt when it is not set (an empty value is set).
[[nodiscard]] std::optional<std::string> variable(const std::string& name);

/// Sets the variable unless it already has a value; true when it was set here.
bool set_variable_if_unset(const std::string& name, const std::string& value);

/// The user's home folder: `$HOME`, else the password database's entry; nullopt when neither.
[[nodiscard]] std::optional<std::filesystem::path> home_folder();

/// The running executable's own path; nullopt when the system cannot say.
[[nodiscard]] std::optional<std::filesystem::path> executable_path();

}  // namespace vantor::process
