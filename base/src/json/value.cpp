/*
 * Gives typed access to a JSON value held in a variant, and builds and searches objects. An object
 * keeps its members as a sequence in insertion order, so lookup and replacement are linear scans.
 */
#include <fmt/format.h>

#include "vantor/base/json.hpp"

namespace vantor::json {

bool Value::is_number() const noexcept {
    return is_integer() || std::holds_alternative<double>(storage_) || std::holds_alternative<float>(storage_);
}

bool Value::is_integer() const noexcept {
    return std::holds_alternative<std::int64_t>(storage_) || std::holds_alternative<std::uint64_t>(storage_);
}

// Integers beyond 2^53 may be rounded. A value that is not a number ends in std::get, which throws
// std::bad_variant_access.
double Value::as_double() const {
    if (const auto* d = std::get_if<double>(&storage_)) return *d;
    if (const auto* f = std::get_if<float>(&storage_)) return *f;
    if (const auto* i = std::get_if<std::int64_t>(&storage_)) return static_cast<double>(*i);
    return static_cast<double>(std::get<std::uint64_t>(storage_));
}

// Returns null both for a missing key and for a value that is not an object. The pointer refers
// into this value, so changing the object can invalidate it.
const Value* Value::find(std::string_view key) const noexcept {
    const auto* members = std::get_if<Object>(&storage_);
    if (members == nullptr) return nullptr;
    for (const auto& [name, value] : *members) {
        if (name == key) return &value;
    }
    return nullptr;
}

// A null value first becomes an empty object; any other non-object throws. An existing key keeps
// its place and takes the new value.
Value& Value::set(std::string key, Value value) {
    if (is_null()) storage_ = Object{};
    auto& members = std::get<Object>(storage_);
    for (auto& [name, member] : members) {
        if (name == key) {
            member = std::move(value);
            return *this;
        }
    }
    members.emplace_back(std::move(key), std::move(value));
    return *this;
}

Value object(std::initializer_list<std::pair<std::string, Value>> members) {
    return Value(Object(members));
}

std::string ReadError::text() const {
    if (line == 0) return message;
    return fmt::format("{} at line {} column {}", message, line, column);
}

}  // namespace vantor::json
