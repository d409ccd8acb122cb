/*
 * Reads typed values out of one JSON object, with `get` deciding for all of them what counts as
 * absent. The optional readers separate three outcomes: a value, an empty optional for an absent
 * key, and an error for a wrong type. `string` builds on them and turns absence into an error too.
 */
#include "op_args.hpp"

#include <cmath>

namespace vantor::web_shell {

const json::Value* OpArgs::get(std::string_view key) const {
    const json::Value* value = args_.find(key);
    return value == nullptr || value->is_null() ? nullptr : value;
}

Result<std::string> OpArgs::string(std::string_view key) const {
    auto value = optional_string(key);
    if (!value) return tl::unexpected(value.error());
    // The outer result is a success here, so this tests the inner optional; an empty string counts
    // as present.
    if (!*value) return fail("Missing argument {}", key);
    return **value;
}

Result<std::optional<std::string>> OpArgs::optional_string(std::string_view key) const {
    const json::Value* value = get(key);
    if (value == nullptr) return std::optional<std::string>();
    if (!value->is_string()) return fail("Invalid argument {}: expected a string", key);
    return std::optional<std::string>(value->as_string());
}

Result<std::optional<bool>> OpArgs::optional_bool(std::string_view key) const {
    const json::Value* value = get(key);
    if (value == nullptr) return std::optional<bool>();
    if (!value->is_bool()) return fail("Invalid argument {}: expected true or false", key);
    return std::optional<bool>(value->as_bool());
}

Result<std::optional<double>> OpArgs::optional_number(std::string_view key) const {
    const json::Value* value = get(key);
    if (value == nullptr) return std::optional<double>();
    // The type test comes first, so `as_double` is reached only for a number; infinities and NaN
    // are refused.
    if (!value->is_number() || !std::isfinite(value->as_double())) {
        return fail("Invalid argument {}: expected a number", key);
    }
    return std::optional<double>(value->as_double());
}

}  // namespace vantor::web_shell
