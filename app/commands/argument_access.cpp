/*
 * Reads checked arguments back out by key. Each reader finds its slot through value() and unpacks
 * the variant with one of two templates: optional_of turns an empty slot into nullopt, and
 * required throws for it. The exceptions are std::logic_error because they mean that a handler
 * disagrees with its command's declaration, not that the caller sent bad input.
 */
#include <stdexcept>

#include <fmt/format.h>

#include "commands/arguments.hpp"

namespace vantor::commands {
namespace {

template <class T>
std::optional<T> optional_of(const ArgumentValue& value, std::string_view key) {
    // Emptiness is tested before the type, so an absent argument gives nullopt for whatever T was
    // asked.
    if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw std::logic_error(fmt::format("argument `{}` read as the wrong type", key));
}

template <class T>
T required(const ArgumentValue& value, std::string_view key) {
    auto held = optional_of<T>(value, key);
    if (!held) throw std::logic_error(fmt::format("required argument `{}` is absent", key));
    return *held;
}

}  // namespace

// Slot i belongs to declaration i, the pairing that check_arguments sets up, so both arrays must
// keep the same order.
const ArgumentValue& Arguments::value(std::string_view key) const {
    for (std::size_t i = 0; i < command_.argument_count; ++i) {
        if (command_.arguments[i].key == key) return values_[i];
    }
    throw std::logic_error(fmt::format("command `{}` declares no argument `{}`", command_.name, key));
}

// Enumerations are read here too, as their slot also points at a JSON string.
const std::string& Arguments::text(std::string_view key) const {
    return required<const json::Value*>(value(key), key)->as_string();
}

std::optional<std::string> Arguments::optional_text(std::string_view key) const {
    auto held = optional_of<const json::Value*>(value(key), key);
    if (!held) return std::nullopt;
    return (*held)->as_string();
}

bool Arguments::boolean(std::string_view key) const {
    return required<bool>(value(key), key);
}

std::optional<bool> Arguments::optional_boolean(std::string_view key) const {
    return optional_of<bool>(value(key), key);
}

float Arguments::f32(std::string_view key) const {
    return required<float>(value(key), key);
}

std::optional<float> Arguments::optional_f32(std::string_view key) const {
    return optional_of<float>(value(key), key);
}

double Arguments::f64(std::string_view key) const {
    return required<double>(value(key), key);
}

std::optional<double> Arguments::optional_f64(std::string_view key) const {
    return optional_of<double>(value(key), key);
}

// The three unsigned kinds share the 64-bit slot, so a handler that needs a narrower type casts
// the result itself.
std::uint64_t Arguments::unsigned_integer(std::string_view key) const {
    return required<std::uint64_t>(value(key), key);
}

std::optional<std::uint64_t> Arguments::optional_unsigned_integer(std::string_view key) const {
    return optional_of<std::uint64_t>(value(key), key);
}

// Stored as 64 bits, the variant's only signed alternative, although the value was read as an i8.
std::int64_t Arguments::i8(std::string_view key) const {
    return required<std::int64_t>(value(key), key);
}

const json::Value* Arguments::json(std::string_view key) const {
    return optional_of<const json::Value*>(value(key), key).value_or(nullptr);
}

Error Arguments::invalid(std::string_view key, std::string_view reason) const {
    return invalid_argument(command_.name, key, reason);
}

}  // namespace vantor::commands
