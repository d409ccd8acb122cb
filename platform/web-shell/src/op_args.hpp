#pragma once
/// Reading the arguments of the page's shell operations: one JSON object with camelCase keys; a
/// missing key and null both mean absent.

#include <optional>
#include <string>
#include <string_view>

#include "vantor/base/json.hpp"
#include "vantor/base/result.hpp"

namespace vantor::web_shell {

class OpArgs {
public:
    explicit OpArgs(const json::Value& args) : args_(args) {}

    [[nodiscard]] const json::Value& raw() const noexcept { return args_; }

    /// The value under `key`, or nullptr when absent or null.
    [[nodiscard]] const json::Value* get(std::string_view key) const;

    [[nodiscard]] Result<std::string> string(std::string_view key) const;
    [[nodiscard]] Result<std::optional<std::string>> optional_string(std::string_view key) const;
    [[nodiscard]] Result<std::optional<bool>> optional_bool(std::string_view key) const;
    /// A finite number, e.g. a size in logical pixels.
    [[nodiscard]] Result<std::optional<double>> optional_number(std::string_view key) const;

private:
    const json::Value& args_;
};

}  // namespace vantor::web_shell
