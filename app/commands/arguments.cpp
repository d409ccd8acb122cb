/*
 * Checks a call's JSON against the command's declaration and fills the typed slots that Arguments
 * hands out. check_arguments walks the declared arguments, read_argument deals with encoding and
 * lists, and read_value picks the reader for one kind. Failures travel up as bare reasons, and
 * check_arguments adds the key and the command name. Scalars are copied into the slots, but texts,
 * records, lists and enumerations are stored as pointers into the caller's JSON, which must
 * therefore outlive the result.
 */
#include "commands/arguments.hpp"

#include <stdexcept>
#include <type_traits>

#include <fmt/format.h>

#include "commands/enumerations.hpp"
#include "vantor/base/json_arguments.hpp"
#include "vantor/base/text.hpp"

namespace vantor::commands {
namespace {

/// What stood where a value was expected, in the JSON layer's words ("floating point `2.0`").
std::string found(const json::Value& value) {
    // The description is made from a token, so one is rebuilt from the value; an alternative with
    // no branch below leaves the token as it was constructed.
    json::Token token;
    std::visit(
        [&](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, bool>) {
                token.kind = json::Token::Kind::boolean, token.boolean = held;
            } else if constexpr (std::is_same_v<T, std::uint64_t>) {
                token.kind = json::Token::Kind::unsigned_integer, token.u = held;
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                token.kind = json::Token::Kind::signed_integer, token.i = held;
            } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
                token.kind = json::Token::Kind::floating, token.d = held;
            } else if constexpr (std::is_same_v<T, std::string>) {
                token.kind = json::Token::Kind::string, token.text = held;
            } else if constexpr (std::is_same_v<T, json::Array>) {
                token.kind = json::Token::Kind::array;
            } else if constexpr (std::is_same_v<T, json::Object>) {
                token.kind = json::Token::Kind::object;
            }
        },
        value.storage());
    return json::describe(token);
}

/// Converts with the JSON layer's typed reader and keeps the value at its declared width.
template <class Stored, class Read>
Result<ArgumentValue> convert(Read read, const json::Value& value) {
    // The typed reader decides whether the value fits. The cast then names the alternative to
    // fill, so u16, u32 and index all land in the one unsigned slot.
    auto converted = read(value);
    if (!converted) return tl::unexpected(converted.error());
    return ArgumentValue{static_cast<Stored>(*converted)};
}

/// Every text inside a value must be valid UTF-8, member names included.
bool all_text_valid(const json::Value& value) {
    // Numbers, booleans and null hold no text and fall through to true; arrays and objects are
    // searched to their full depth.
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

// The match is exact, case included. With declared values a and b, the input c gives "unknown
// variant `c`, expected one of `a`, `b`".
Result<ArgumentValue> read_enumeration(std::string_view name, const json::Value& value) {
    if (auto text = json::to_text(value); !text) return tl::unexpected(text.error());
    const Enumeration* enumeration = find_enumeration(name);
    // A name with no table is a mistake in the declaration, so it throws instead of becoming an
    // argument error.
    if (enumeration == nullptr) throw std::logic_error("undeclared enumeration");
    std::string expected;
    // The list for the error message grows during the search and is dropped as soon as a value
    // matches.
    for (std::size_t i = 0; i < enumeration->count; ++i) {
        if (enumeration->values[i] == value.as_string()) return ArgumentValue{&value};
        expected += fmt::format("{}`{}`", i == 0 ? "" : ", ", enumeration->values[i]);
    }
    return fail("unknown variant `{}`, expected one of {}", value.as_string(), expected);
}

/// Records are read whole by their owning module; here only their kind is checked, by the JSON
/// layer's record rule: an object of members, or an array of the members' values.
Result<ArgumentValue> read_record(std::string_view name, const json::Value& value) {
    if (!value.is_object() && !value.is_array()) {
        return fail("invalid type: {}, expected struct {}", found(value), name);
    }
    return ArgumentValue{&value};
}

Result<ArgumentValue> read_value(Kind kind, std::string_view name, const json::Value& value) {
    switch (kind) {
        case Kind::text:
            if (auto text = json::to_text(value); !text) return tl::unexpected(text.error());
            return ArgumentValue{&value};
        case Kind::boolean:
            return convert<bool>(json::to_bool, value);
        case Kind::f32:
            return convert<float>(json::to_f32, value);
        case Kind::f64:
            return convert<double>(json::to_f64, value);
        case Kind::u16:
            return convert<std::uint64_t>(json::to_u16, value);
        case Kind::u32:
            return convert<std::uint64_t>(json::to_u32, value);
        case Kind::index:
            return convert<std::uint64_t>(json::to_index, value);
        case Kind::i8:
            return convert<std::int64_t>(json::to_i8, value);
        case Kind::enumeration:
            return read_enumeration(name, value);
        case Kind::record:
            return read_record(name, value);
        // These kinds have no reader for a single value. Lists are taken apart in read_argument,
        // so a list declared as the element of a list also ends in the throw below.
        case Kind::u64:
        case Kind::i64:
        case Kind::list:
        case Kind::none:
            break;
    }
    throw std::logic_error("unreadable argument kind");
}

Result<ArgumentValue> read_argument(const Type& type, const json::Value& value) {
    // The whole value is checked before anything else, so the messages below, which may quote it,
    // are built from valid UTF-8.
    if (!all_text_valid(value)) return fail("text is not valid UTF-8");
    if (type.kind != Kind::list) return read_value(type.kind, type.name, value);
    if (!value.is_array()) return fail("invalid type: {}, expected a sequence", found(value));
    const auto& elements = value.as_array();
    // Elements are read only to check them: the converted values are dropped and the slot points
    // at the original array, which the handler converts again. The first bad element ends the
    // loop, and its index counts from 0, so a text in second place of a number list is reported as
    // "element 1".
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
    // Slots start as monostate, so an optional argument skipped below already reads as absent. The
    // array is of fixed size, which requires argument_count to stay within kMaxArguments.
    std::array<ArgumentValue, kMaxArguments> values{};
    for (std::size_t i = 0; i < command.argument_count; ++i) {
        const Argument& argument = command.arguments[i];
        const json::Value* value = args.find(argument.key);
        // For an optional argument a missing key and an explicit null mean the same. A null for a
        // required one goes on to its reader and is judged there by type, so it is not reported as
        // a missing key.
        if (value == nullptr || (value->is_null() && argument.type.optional)) {
            if (!argument.type.optional) return tl::unexpected(missing_argument(command.name, argument.key));
            continue;
        }
        auto read = read_argument(argument.type, *value);
        if (!read) return tl::unexpected(invalid_argument(command.name, argument.key, read.error().message));
        values[i] = *read;
    }
    // Arguments keeps a reference to the command, so the declaration must live at least as long as
    // the returned object.
    return Arguments(command, values);
}

}  // namespace vantor::commands
