#include "commands/arguments.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "commands/enumerations.hpp"
#include "vantor/base/text.hpp"

namespace vantor::commands {
namespace {

std::string_view found(const json::Value& value) {
    if (value.is_null()) return "null";
    if (value.is_bool()) return "a boolean";
    if (value.is_integer()) return "an integer";
    if (value.is_number()) return "a fraction";
    if (value.is_string()) return "a string";
    if (value.is_array()) return "an array";
    return "an object";
}

struct Range {
    std::int64_t low;
    std::uint64_t high;
};

Range integer_range(Kind kind) {
    switch (kind) {
        case Kind::u16:
            return {0, std::numeric_limits<std::uint16_t>::max()};
        case Kind::u32:
            return {0, std::numeric_limits<std::uint32_t>::max()};
        case Kind::i8:
            return {-128, 127};
        default:
            return {0, std::numeric_limits<std::uint64_t>::max()};
    }
}

/// An integer literal within the range of `kind`; fractions (2.0 too) are refused.
Result<ArgumentValue> read_integer(Kind kind, const json::Value& value) {
    Range range = integer_range(kind);
    auto refuse = [&](std::string_view what) {
        return fail("expected an integer from {} to {}, found {}", range.low, range.high, what);
    };
    if (const auto* u = std::get_if<std::uint64_t>(&value.storage())) {
        if (*u > range.high) return refuse(fmt::to_string(*u));
        if (kind == Kind::i8) return ArgumentValue{static_cast<std::int64_t>(*u)};
        return ArgumentValue{*u};
    }
    if (const auto* i = std::get_if<std::int64_t>(&value.storage())) {
        if (*i < range.low) return refuse(fmt::to_string(*i));
        if (kind == Kind::i8) return ArgumentValue{*i};
        return ArgumentValue{static_cast<std::uint64_t>(*i)};
    }
    return refuse(found(value));
}

Result<ArgumentValue> read_number(Kind kind, const json::Value& value) {
    if (!value.is_number()) return fail("expected a number, found {}", found(value));
    double number = value.as_double();
    if (kind == Kind::f64) return ArgumentValue{number};
    if (std::abs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        return fail("number {} is out of range for a 32-bit float", number);
    }
    return ArgumentValue{static_cast<float>(number)};
}

/// Every text inside a record or list must be valid UTF-8, member names included.
bool all_text_valid(const json::Value& value) {
    if (value.is_string()) return text::is_valid_utf8(value.as_string());
    if (value.is_array()) {
        for (const auto& element : value.as_array()) {
            if (!all_text_valid(element)) return false;
        }
    }
    if (value.is_object()) {
        for (const auto& [name, member] : value.as_object()) {
            if (!text::is_valid_utf8(name) || !all_text_valid(member)) return false;
        }
    }
    return true;
}

Result<ArgumentValue> read_enumeration(std::string_view name, const json::Value& value) {
    if (!value.is_string()) return fail("expected a string, found {}", found(value));
    const Enumeration* enumeration = find_enumeration(name);
    if (enumeration == nullptr) throw std::logic_error("undeclared enumeration");
    std::string expected;
    for (std::size_t i = 0; i < enumeration->count; ++i) {
        if (enumeration->values[i] == value.as_string()) return ArgumentValue{&value};
        expected += fmt::format("{}`{}`", i == 0 ? "" : ", ", enumeration->values[i]);
    }
    return fail("unknown variant `{}`, expected one of {}", value.as_string(), expected);
}

Result<ArgumentValue> read_value(Kind kind, std::string_view name, const json::Value& value) {
    switch (kind) {
        case Kind::text:
            if (!value.is_string()) return fail("expected a string, found {}", found(value));
            return ArgumentValue{&value};
        case Kind::boolean:
            if (!value.is_bool()) return fail("expected a boolean, found {}", found(value));
            return ArgumentValue{value.as_bool()};
        case Kind::f32:
        case Kind::f64:
            return read_number(kind, value);
        case Kind::u16:
        case Kind::u32:
        case Kind::index:
        case Kind::i8:
            return read_integer(kind, value);
        case Kind::enumeration:
            return read_enumeration(name, value);
        case Kind::record:
            if (!value.is_object()) return fail("expected an object, found {}", found(value));
            return ArgumentValue{&value};
        case Kind::list:
        case Kind::none:
            break;
    }
    throw std::logic_error("unreadable argument kind");
}

Result<ArgumentValue> read_argument(const Type& type, const json::Value& value) {
    if (!all_text_valid(value)) return fail("text is not valid UTF-8");
    if (type.kind != Kind::list) return read_value(type.kind, type.name, value);
    if (!value.is_array()) return fail("expected an array, found {}", found(value));
    const auto& elements = value.as_array();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        auto element = read_value(type.element, type.name, elements[i]);
        if (!element) return fail("element {}: {}", i, element.error().message);
    }
    return ArgumentValue{&value};
}

}  // namespace

Error invalid_argument(std::string_view command, std::string_view key, std::string_view reason) {
    return Error{fmt::format("invalid args `{}` for command `{}`: {}", key, command, reason)};
}

Error missing_argument(std::string_view command, std::string_view key) {
    return Error{fmt::format("command {} missing required key {}", command, key)};
}

Result<Arguments> check_arguments(const Command& command, const json::Value& args) {
    std::array<ArgumentValue, kMaxArguments> values{};
    for (std::size_t i = 0; i < command.argument_count; ++i) {
        const Argument& argument = command.arguments[i];
        const json::Value* value = args.find(argument.key);
        if (value == nullptr || (value->is_null() && argument.type.optional)) {
            if (!argument.type.optional) return tl::unexpected(missing_argument(command.name, argument.key));
            continue;
        }
        auto read = read_argument(argument.type, *value);
        if (!read) return tl::unexpected(invalid_argument(command.name, argument.key, read.error().message));
        values[i] = *read;
    }
    return Arguments(command, values);
}

}  // namespace vantor::commands
