#pragma once
/// The lexical layer of the reader: a position in a document and the scanners of its tokens.
/// Every reader of stored bytes (the value parser, the record source, the skipper) stands on it,
/// so that whitespace, strings, numbers, literals and error positions are the same everywhere.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "vantor/base/json_read.hpp"

namespace vantor::json::detail {

template <class T>
using Read = tl::expected<T, ReadError>;
using ReadStatus = Read<void>;

inline bool is_digit(int c) noexcept {
    return c >= '0' && c <= '9';
}

class Cursor {
public:
    /// Each document starts with 128 units: 127 containers may be open at once.
    static constexpr int kNestingBudget = 128;

    Cursor(std::string_view input, InputForm form) : input_(input), form_(form) {}

    /// Skips the four whitespace bytes; returns the next byte without taking it, or -1 at the end.
    int peek_token() noexcept;
    [[nodiscard]] int peek() const noexcept { return at_end() ? -1 : static_cast<unsigned char>(input_[index_]); }
    [[nodiscard]] bool at_end() const noexcept { return index_ >= input_.size(); }
    void advance() noexcept { ++index_; }

    /// An error placed at the last byte taken ("after the value").
    [[nodiscard]] ReadError error(std::string message) const;
    /// An error placed at the next byte, the one that could not be taken.
    [[nodiscard]] ReadError error_at_next(std::string message) const;
    /// An error placed at the byte at `index`.
    [[nodiscard]] ReadError error_at(std::size_t index, std::string message) const {
        return position(std::move(message), index + 1);
    }
    [[nodiscard]] std::size_t index() const noexcept { return index_; }
    [[nodiscard]] tl::unexpected<ReadError> fail(std::string message) const {
        return tl::unexpected(error(std::move(message)));
    }
    [[nodiscard]] tl::unexpected<ReadError> fail_at_next(std::string message) const {
        return tl::unexpected(error_at_next(std::move(message)));
    }

    /// Reads a string whose opening quote is next, decoded into `out`. `checked` strings must be
    /// valid UTF-8 (byte form) and may hold no lone surrogate escape; unchecked ones (skipped
    /// values) only need escapes of a valid form.
    ReadStatus string(std::string& out, bool checked = true);
    /// Reads the scalar that starts at the next value, or announces the array or object whose
    /// opening byte is next (and leaves it there). A string's text goes to `text`. Skipping
    /// reads strings unchecked and numbers by their grammar alone (as a floating token).
    Read<Token> token(std::string& text, bool skipping = false);

    /// Reads a number whose first byte (a minus sign or a digit) is next.
    Read<Token> number();
    /// Checks a number's grammar only, as a skipped value needs; returns its text.
    Read<std::string_view> number_text();
    /// Reads the literal `word` (null, true, false) whose first byte is next.
    ReadStatus literal(std::string_view word);

    /// Takes one unit of the nesting budget for the container whose opening byte is next.
    ReadStatus open_container();
    void close_container() noexcept { ++budget_; }

    /// After '[' or an element: true when an element follows (its comma taken), false when the
    /// closing bracket was taken.
    Read<bool> next_element(bool first);
    /// After '{' or a member's value: true when a member name (its quote) is next, false when the
    /// closing brace was taken.
    Read<bool> next_member(bool first);
    /// The colon between a member's name and its value.
    ReadStatus colon();

    /// Skips one well-formed value of any depth without building it: no budget, no UTF-8 check,
    /// no recursion (a heap stack of one bit per open container).
    ReadStatus skip_value();

    /// After the top value: only whitespace may follow.
    ReadStatus finish();

private:
    ReadStatus escape(std::string& out, bool checked);
    Read<std::uint32_t> hex4();
    ReadError position(std::string message, std::size_t end) const;

    std::string_view input_;
    InputForm form_;
    std::size_t index_ = 0;
    int budget_ = kNestingBudget;
};

/// The value of a scalar token (null, boolean, number, string).
Value scalar_value(const Token& token);

/// Reads one value of any kind whole, taking nesting budget for its containers. Iterative: the
/// open containers are kept on the heap.
Read<Value> read_value(Cursor& cursor);

/// Sorts an object's members by name in byte order; of a repeated name the last value stays.
void sort_members(Object& members);

/// The reader's syntax messages, spelt once for every reader.
namespace message {
inline constexpr std::string_view eof_value = "EOF while parsing a value";
inline constexpr std::string_view eof_list = "EOF while parsing a list";
inline constexpr std::string_view eof_object = "EOF while parsing an object";
inline constexpr std::string_view expected_value = "expected value";
inline constexpr std::string_view trailing_comma = "trailing comma";
inline constexpr std::string_view trailing_characters = "trailing characters";
inline constexpr std::string_view key_must_be_string = "key must be a string";
inline constexpr std::string_view expected_colon = "expected `:`";
inline constexpr std::string_view expected_comma_or_brace = "expected `,` or `}`";
inline constexpr std::string_view expected_comma_or_bracket = "expected `,` or `]`";
}  // namespace message

}  // namespace vantor::json::detail
