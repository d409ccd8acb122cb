/*
 * Walks JSON text token by token through one shared position, `index_`, without building a tree.
 * Each step skips white space, looks at the next byte and moves on only when it accepts it. The
 * container steps say whether another element or member follows, so the caller drives the loop:
 * open, ask, read the value, ask again. Errors carry the line and column derived from `index_`, so
 * where a step leaves it decides what the message points at.
 */
#include "json/cursor.hpp"

#include <algorithm>
#include <vector>

#include "vantor/base/text.hpp"

namespace vantor::json::detail {
namespace {

bool is_whitespace(int c) noexcept {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
}  // namespace

// Leaves the cursor on the token's first byte. The callers take a negative result as the end of
// the input.
int Cursor::peek_token() noexcept {
    while (!at_end() && is_whitespace(peek())) ++index_;
    return peek();
}

// Line and column of the byte just before `end`: the column counts the bytes of that line up
// to and including it, so an error at the first byte of a line is at column 1.
ReadError Cursor::position(std::string message, std::size_t end) const {
    std::string_view before = input_.substr(0, end);
    std::size_t line_start = before.rfind('\n');
    line_start = line_start == std::string_view::npos ? 0 : line_start + 1;
    auto lines = static_cast<std::size_t>(std::count(before.begin(), before.begin() + line_start, '\n'));
    return ReadError{std::move(message), lines + 1, end - line_start};
}

ReadError Cursor::error(std::string message) const {
    return position(std::move(message), index_);
}

ReadError Cursor::error_at_next(std::string message) const {
    // Counts the byte not yet consumed as well, so the position names the offending byte; at the
    // end of the input there is none to add.
    return position(std::move(message), std::min(input_.size(), index_ + 1));
}

ReadStatus Cursor::literal(std::string_view word) {
    for (char expected : word) {
        if (at_end()) return fail(std::string(message::eof_value));
        char c = input_[index_++];
        if (c != expected) return fail("expected ident");
    }
    return {};
}

ReadStatus Cursor::open_container() {
    // The open that brings the budget to zero fails: from a budget of 3, two nested opens pass and
    // the third does not.
    if (--budget_ == 0) return fail_at_next("recursion limit exceeded");
    ++index_;
    return {};
}

// Expects the opening bracket to be consumed. False means that the closing one was consumed too;
// true leaves the cursor before the next value, past any comma. `first` is what makes a missing
// comma acceptable.
Read<bool> Cursor::next_element(bool first) {
    int c = peek_token();
    if (c == ']') {
        ++index_;
        return false;
    }
    if (c < 0) return fail(std::string(message::eof_list));
    if (first) return true;
    if (c != ',') return fail_at_next(std::string(message::expected_comma_or_bracket));
    ++index_;
    if (peek_token() == ']') return fail_at_next(std::string(message::trailing_comma));
    return true;
}

Read<bool> Cursor::next_member(bool first) {
    int c = peek_token();
    if (c == '}') {
        ++index_;
        return false;
    }
    if (c < 0) return fail(std::string(message::eof_object));
    if (!first) {
        if (c != ',') return fail_at_next(std::string(message::expected_comma_or_brace));
        ++index_;
        c = peek_token();
        if (c == '}') return fail_at_next(std::string(message::trailing_comma));
        if (c < 0) return fail(std::string(message::eof_value));
    }
    // The quote stays unread, because the caller reads the key as a string and then calls `colon`.
    if (c != '"') return fail_at_next(std::string(message::key_must_be_string));
    return true;
}

ReadStatus Cursor::colon() {
    int c = peek_token();
    if (c == ':') {
        ++index_;
        return {};
    }
    if (c < 0) return fail(std::string(message::eof_object));
    return fail_at_next(std::string(message::expected_colon));
}

Read<Token> Cursor::token(std::string& text, bool skipping) {
    Token token;
    int c = peek_token();
    if (c == '"') {
        if (auto s = string(text, !skipping); !s) return tl::unexpected(s.error());
        token.kind = Token::Kind::string;
        token.text = text;
    } else if (c == '-' || is_digit(c)) {
        if (!skipping) return number();
        if (auto n = number_text(); !n) return tl::unexpected(n.error());
        // A skipped number is not converted, so it gets this kind whatever its form.
        token.kind = Token::Kind::floating;
    } else if (c == 'n' || c == 't' || c == 'f') {
        if (auto s = literal(c == 'n' ? "null" : c == 't' ? "true" : "false"); !s) return tl::unexpected(s.error());
        token.kind = c == 'n' ? Token::Kind::null : Token::Kind::boolean;
        token.boolean = c == 't';
    } else if (c == '[' || c == '{') {
        // The bracket stays unread: `open_container` or `skip_value` steps over it.
        token.kind = c == '[' ? Token::Kind::array : Token::Kind::object;
    } else if (c < 0) {
        return fail(std::string(message::eof_value));
    } else {
        return fail_at_next(std::string(message::expected_value));
    }
    return token;
}

// Keeps the nesting in a vector instead of recursing, so deep input costs no call stack and
// `budget_` is not touched. For [1,{"a":2}] the array is pushed, 1 is read, the comma leads on to
// the object, its key is read and it is pushed; after 2 both containers are popped and the value
// is done.
ReadStatus Cursor::skip_value() {
    std::vector<bool> open;  // true: an object
    std::string scratch;
    for (;;) {
        auto token = this->token(scratch, true);
        if (!token) return tl::unexpected(token.error());
        if (token->kind == Token::Kind::array || token->kind == Token::Kind::object) {
            bool object = token->kind == Token::Kind::object;
            ++index_;
            auto more = object ? next_member(true) : next_element(true);
            if (!more) return tl::unexpected(more.error());
            // An empty container is already closed here, so it falls through as a complete value
            // and is never pushed.
            if (*more) {
                if (object) {
                    if (auto s = string(scratch, false); !s) return s;
                    if (auto s = colon(); !s) return s;
                }
                open.push_back(object);
                continue;
            }
        }
        // A value is complete: close every container that ends with it.
        for (;;) {
            if (open.empty()) return {};
            auto more = open.back() ? next_member(false) : next_element(false);
            if (!more) return tl::unexpected(more.error());
            if (*more) break;
            open.pop_back();
        }
        // Another member follows, so its key and colon go first and the outer loop starts at a
        // value again.
        if (open.back()) {
            if (auto s = string(scratch, false); !s) return s;
            if (auto s = colon(); !s) return s;
        }
    }
}

ReadStatus Cursor::finish() {
    if (peek_token() >= 0) return fail_at_next(std::string(message::trailing_characters));
    return {};
}

}  // namespace vantor::json::detail
