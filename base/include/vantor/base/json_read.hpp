#pragma once
/// Typed reading: one reader per type, written once, that reads stored bytes (errors carry a
/// line and column) and already-parsed values (command arguments; errors carry none) alike.
///
///     auto song = json::read<SongEntry>(bytes);           // tl::expected<SongEntry, ReadError>
///     auto gain = json::to<float>(*args.find("volume"));  // Result<float>
///
/// A reader takes tokens from a `Source`. Scalars are `Reader<T>` specialisations below; lists,
/// optional values and whole JSON values are built in; records are described once by
/// `json::Record<T>` (json_record.hpp), enumerations by `json::Enumeration<E>`
/// (json_enumeration.hpp). Any other type of one's own specialises `Reader` with `expected()`
/// and `from()`, built on the `Source` calls.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "vantor/base/json.hpp"

namespace vantor::json {

template <class T>
using Read = tl::expected<T, ReadError>;

/// The value that stood where one was expected. Of an array or object only the kind is known.
struct Token {
    enum class Kind { null, boolean, unsigned_integer, signed_integer, floating, string, array, object };
    Kind kind = Kind::null;
    bool boolean = false;
    std::uint64_t u = 0;
    std::int64_t i = 0;
    double d = 0;
    std::string_view text;  ///< a string's decoded text; valid until the source is called again
};

/// How messages name what was found: "null", "boolean `true`", "integer `-3`", "floating point
/// `2.0`", "string \"a\\\"b\"", "sequence", "map".
[[nodiscard]] std::string describe(const Token& token);

/// A stream of tokens over stored bytes or over a parsed value.
class Source {
public:
    virtual ~Source() = default;

    /// Takes the next value if it is a scalar, else announces the array or object (see `enter`).
    virtual Read<Token> next() = 0;
    /// Opens the array or object that `next` announced; stored bytes spend nesting budget.
    virtual Read<void> enter() = 0;
    /// Inside an array: true when another element follows; false closes the array.
    virtual Read<bool> next_element(bool first) = 0;
    /// Inside an object: the next member's name (valid until the next call), or nullopt, which
    /// closes the object. A parsed value yields its members in its own (sorted) order.
    virtual Read<std::optional<std::string_view>> next_key(bool first) = 0;
    /// Passes over the value of the member just named, whatever it holds.
    virtual Read<void> skip() = 0;
    /// The whole value whose token `next` gave.
    virtual Read<Value> value(const Token& token) = 0;
    /// Closes an array that held a whole record; the array must end here.
    virtual Read<void> end_of_record() = 0;
    /// The name of an enumeration's variant: a string, or the one member of an object, whose
    /// value `end_variant` then checks to be null. The name is valid until the next call.
    virtual Read<std::string_view> variant(const Token& token) = 0;
    /// After the variant's name was matched: the rest of its object form, if it had one.
    virtual Read<void> end_variant() = 0;
    /// A failure at the current place.
    [[nodiscard]] virtual ReadError error(std::string message) const = 0;
};

/// "invalid type: <found>, expected <expected>"
[[nodiscard]] ReadError invalid_type(const Source& source, const Token& found, std::string_view expected);
/// "invalid value: <found>, expected <expected>"
[[nodiscard]] ReadError invalid_value(const Source& source, const Token& found, std::string_view expected);

/// Specialised per type: `static std::string expected()` names the kind in messages, and
/// `static Read<void> from(Source&, const Token&, T& out)` reads a value whose token was taken.
template <class T>
struct Reader;

/// Reads the next value into `out`.
template <class T>
Read<void> read_next(Source& source, T& out) {
    auto token = source.next();
    if (!token) return tl::unexpected(token.error());
    return Reader<T>::from(source, *token, out);
}

namespace detail {
// The built-in scalars. Integers must be integer literals within range (2.0 is no u32); floating
// kinds take any number; u64 is named "usize", as it holds positions in lists.
Read<void> read_scalar(Source& source, const Token& token, bool& out);
Read<void> read_scalar(Source& source, const Token& token, std::string& out);
Read<void> read_scalar(Source& source, const Token& token, float& out);
Read<void> read_scalar(Source& source, const Token& token, double& out);
Read<void> read_scalar(Source& source, const Token& token, std::int8_t& out);
Read<void> read_scalar(Source& source, const Token& token, std::int32_t& out);
Read<void> read_scalar(Source& source, const Token& token, std::int64_t& out);
Read<void> read_scalar(Source& source, const Token& token, std::uint16_t& out);
Read<void> read_scalar(Source& source, const Token& token, std::uint32_t& out);
Read<void> read_scalar(Source& source, const Token& token, std::uint64_t& out);
/// Any well-formed value, kept whole.
Read<void> read_scalar(Source& source, const Token& token, Value& out);

template <class T>
constexpr std::string_view scalar_name() {
    if constexpr (std::is_same_v<T, bool>) return "a boolean";
    if constexpr (std::is_same_v<T, std::string>) return "a string";
    if constexpr (std::is_same_v<T, float>) return "f32";
    if constexpr (std::is_same_v<T, double>) return "f64";
    if constexpr (std::is_same_v<T, std::int8_t>) return "i8";
    if constexpr (std::is_same_v<T, std::int32_t>) return "i32";
    if constexpr (std::is_same_v<T, std::int64_t>) return "i64";
    if constexpr (std::is_same_v<T, std::uint16_t>) return "u16";
    if constexpr (std::is_same_v<T, std::uint32_t>) return "u32";
    if constexpr (std::is_same_v<T, std::uint64_t>) return "usize";
    if constexpr (std::is_same_v<T, Value>) return "any valid JSON value";
}
}  // namespace detail

template <class T>
    requires requires(Source& source, const Token& token, T& out) { detail::read_scalar(source, token, out); }
struct Reader<T> {
    static std::string expected() { return std::string(detail::scalar_name<T>()); }
    static Read<void> from(Source& source, const Token& token, T& out) {
        return detail::read_scalar(source, token, out);
    }
};

/// null means absent; anything else is read as T.
template <class T>
struct Reader<std::optional<T>> {
    static std::string expected() { return Reader<T>::expected(); }
    static Read<void> from(Source& source, const Token& token, std::optional<T>& out) {
        if (token.kind == Token::Kind::null) {
            out.reset();
            return {};
        }
        return Reader<T>::from(source, token, out.emplace());
    }
};

/// An array, its elements in document order; the first element that fails fails the list.
template <class T>
struct Reader<std::vector<T>> {
    static std::string expected() { return "a sequence"; }
    static Read<void> from(Source& source, const Token& token, std::vector<T>& out) {
        if (token.kind != Token::Kind::array) return tl::unexpected(invalid_type(source, token, expected()));
        if (auto open = source.enter(); !open) return open;
        out.clear();
        for (bool first = true;; first = false) {
            auto more = source.next_element(first);
            if (!more) return tl::unexpected(more.error());
            if (!*more) return {};
            if (auto element = read_next(source, out.emplace_back()); !element) return element;
        }
    }
};

namespace detail {
using ReadInto = Read<void> (*)(Source&, void* out);
/// Reads one whole stored document (nothing but whitespace may follow it).
Read<void> read_stored(std::string_view input, InputForm form, ReadInto read, void* out);
/// Reads a parsed value; errors carry no position.
Read<void> read_parsed(const Value& value, ReadInto read, void* out);
}  // namespace detail

/// Reads a stored document whose top value is a T.
template <class T>
[[nodiscard]] Read<T> read(std::string_view input, InputForm form = InputForm::bytes) {
    T out{};
    auto into = [](Source& source, void* o) { return read_next(source, *static_cast<T*>(o)); };
    if (auto status = detail::read_stored(input, form, into, &out); !status) return tl::unexpected(status.error());
    return out;
}

/// Converts a parsed value (a command argument) to a T, with the same rules and messages.
template <class T>
[[nodiscard]] Result<T> to(const Value& value) {
    T out{};
    auto into = [](Source& source, void* o) { return read_next(source, *static_cast<T*>(o)); };
    if (auto status = detail::read_parsed(value, into, &out); !status) return fail_text(status.error().message);
    return out;
}

}  // namespace vantor::json
