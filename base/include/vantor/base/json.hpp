#pragma once
/// The program's one JSON layer: a value type, a strict reader and a writer.
///
/// Reading follows one set of rules for every document (stored files and command arguments
/// alike): exact whitespace, RFC 8259 numbers, a nesting limit of 127 open containers, fixed
/// error texts ending in " at line L column C". Writing keeps the order in which members were
/// added, prints a 32-bit float by its shortest round-trip form, writes infinity and NaN as null,
/// and pretty-prints with two spaces.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "vantor/base/result.hpp"

namespace vantor::json {

class Value;
using Array = std::vector<Value>;
/// Members in order. `parse` yields them sorted by name, a repeated name keeping its last value;
/// values built in code keep the order in which members were added.
using Object = std::vector<std::pair<std::string, Value>>;

struct Null {
    friend bool operator==(Null, Null) = default;
};

class Value {
public:
    /// Integers keep their sign class: non-negative literals are unsigned, negative ones signed.
    /// `float` exists so that a 32-bit value is written by its own shortest form (0.1f -> 0.1).
    using Storage = std::variant<Null, bool, std::int64_t, std::uint64_t, double, float, std::string, Array, Object>;

    Value() = default;
    Value(Null) {}
    Value(std::nullptr_t) {}
    Value(bool b) : storage_(b) {}
    Value(int i) : storage_(static_cast<std::int64_t>(i)) {}
    Value(long i) : storage_(static_cast<std::int64_t>(i)) {}
    Value(long long i) : storage_(static_cast<std::int64_t>(i)) {}
    Value(unsigned u) : storage_(static_cast<std::uint64_t>(u)) {}
    Value(unsigned long u) : storage_(static_cast<std::uint64_t>(u)) {}
    Value(unsigned long long u) : storage_(static_cast<std::uint64_t>(u)) {}
    Value(double d) : storage_(d) {}
    Value(float f) : storage_(f) {}
    Value(const char* s) : storage_(std::string(s)) {}
    Value(std::string s) : storage_(std::move(s)) {}
    Value(std::string_view s) : storage_(std::string(s)) {}
    Value(Array a) : storage_(std::move(a)) {}
    Value(Object o) : storage_(std::move(o)) {}

    [[nodiscard]] bool is_null() const noexcept { return std::holds_alternative<Null>(storage_); }
    [[nodiscard]] bool is_bool() const noexcept { return std::holds_alternative<bool>(storage_); }
    [[nodiscard]] bool is_number() const noexcept;
    /// An integer literal (signed or unsigned storage).
    [[nodiscard]] bool is_integer() const noexcept;
    [[nodiscard]] bool is_string() const noexcept { return std::holds_alternative<std::string>(storage_); }
    [[nodiscard]] bool is_array() const noexcept { return std::holds_alternative<Array>(storage_); }
    [[nodiscard]] bool is_object() const noexcept { return std::holds_alternative<Object>(storage_); }

    /// Accessors for a value already known to be of that kind.
    [[nodiscard]] bool as_bool() const { return std::get<bool>(storage_); }
    /// Any number as a double (integers beyond 2^53 round).
    [[nodiscard]] double as_double() const;
    [[nodiscard]] const std::string& as_string() const { return std::get<std::string>(storage_); }
    [[nodiscard]] const Array& as_array() const { return std::get<Array>(storage_); }
    [[nodiscard]] Array& as_array() { return std::get<Array>(storage_); }
    [[nodiscard]] const Object& as_object() const { return std::get<Object>(storage_); }
    [[nodiscard]] Object& as_object() { return std::get<Object>(storage_); }

    /// The member named `key` of an object, or nullptr (also when this is no object).
    [[nodiscard]] const Value* find(std::string_view key) const noexcept;

    /// Sets the member `key` of an object: replaces its value where it exists, else appends it
    /// (a null value becomes an object first). Returns *this.
    Value& set(std::string key, Value value);

    [[nodiscard]] const Storage& storage() const noexcept { return storage_; }

    friend bool operator==(const Value&, const Value&) = default;

private:
    Storage storage_;
};

/// Builds an object in the given member order: `json::object({{"a", 1}, {"b", "x"}})`.
[[nodiscard]] Value object(std::initializer_list<std::pair<std::string, Value>> members = {});

/// A refused document. Line and column count from 1 (column 0: an empty line, or no input at
/// all); line 0 means no position, as for a value that was parsed before it was read.
struct ReadError {
    std::string message;  ///< e.g. "trailing comma"
    std::size_t line = 1;
    std::size_t column = 1;

    /// "<message> at line <L> column <C>", or the message alone without a position
    [[nodiscard]] std::string text() const;

    friend bool operator==(const ReadError&, const ReadError&) = default;
};

/// How text input is treated: bytes are checked to be UTF-8 inside every string that is read;
/// text is assumed valid already (the caller checked it).
enum class InputForm { bytes, text };

/// Reads one whole document as a JSON value. The parser keeps its open containers on the heap,
/// so its stack use does not grow with the nesting (which the budget limits to 127 anyway).
[[nodiscard]] tl::expected<Value, ReadError> parse(std::string_view input, InputForm form = InputForm::bytes);

enum class Layout { compact, pretty };

/// Writes a value: members in their order, strings escaped as needed (non-ASCII stays raw),
/// non-finite numbers as null, every floating value with a point or an exponent so that it reads
/// back as floating (100.0, 1e-7). `pretty` indents by two spaces. Recurses once per nesting
/// level: values from `parse` are at most 127 deep.
[[nodiscard]] std::string write(const Value& value, Layout layout = Layout::compact);

}  // namespace vantor::json
