#pragma once
/// The arguments of one call after the dispatcher has checked them against the declaration:
/// every declared key is present with a value of its type, or absent when optional. Handlers
/// read them by key; asking for an undeclared key or the wrong type is a programming error.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "commands/declaration.hpp"
#include "vantor/base/json.hpp"
#include "vantor/base/result.hpp"

namespace vantor::commands {

/// One checked argument: absent, a scalar converted to its declared width, or (text, records,
/// lists, enumerations) the JSON value itself, which the call keeps alive.
using ArgumentValue =
    std::variant<std::monostate, bool, float, double, std::uint64_t, std::int64_t, const json::Value*>;

class Arguments {
public:
    Arguments(const Command& command, std::array<ArgumentValue, kMaxArguments> values)
        : command_(command), values_(values) {}

    [[nodiscard]] const std::string& text(std::string_view key) const;
    [[nodiscard]] std::optional<std::string> optional_text(std::string_view key) const;
    [[nodiscard]] bool boolean(std::string_view key) const;
    [[nodiscard]] std::optional<bool> optional_boolean(std::string_view key) const;
    [[nodiscard]] float f32(std::string_view key) const;
    [[nodiscard]] std::optional<float> optional_f32(std::string_view key) const;
    [[nodiscard]] double f64(std::string_view key) const;
    [[nodiscard]] std::optional<double> optional_f64(std::string_view key) const;
    /// u16, u32 and index arguments, already within their range.
    [[nodiscard]] std::uint64_t unsigned_integer(std::string_view key) const;
    [[nodiscard]] std::optional<std::uint64_t> optional_unsigned_integer(std::string_view key) const;
    [[nodiscard]] std::int64_t i8(std::string_view key) const;
    /// Records and lists (checked for their JSON kind only), or nullptr when absent.
    [[nodiscard]] const json::Value* json(std::string_view key) const;

    /// The dispatcher's argument error, for a record whose reader refused it.
    [[nodiscard]] Error invalid(std::string_view key, std::string_view reason) const;

    [[nodiscard]] const Command& command() const noexcept { return command_; }

private:
    [[nodiscard]] const ArgumentValue& value(std::string_view key) const;

    const Command& command_;
    std::array<ArgumentValue, kMaxArguments> values_;
};

/// "invalid args `{key}` for command `{name}`: {reason}"
[[nodiscard]] Error invalid_argument(std::string_view command, std::string_view key, std::string_view reason);
/// "command {name} missing required key {key}"
[[nodiscard]] Error missing_argument(std::string_view command, std::string_view key);

/// Checks `args` (the call's arguments object) against the declaration. Keys that the command
/// does not declare are ignored; a text anywhere in a declared argument must be valid UTF-8.
[[nodiscard]] Result<Arguments> check_arguments(const Command& command, const json::Value& args);

}  // namespace vantor::commands
