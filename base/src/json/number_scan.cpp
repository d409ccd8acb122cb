// The scanner of numbers: RFC 8259 grammar, integer literals within 64 bits, everything else a
// double by std::from_chars (which ignores the locale).

#include <algorithm>
#include <charconv>

#include "json/cursor.hpp"

namespace vantor::json::detail {
namespace {

/// For a literal that overflows or underflows a double: the decimal order of its first
/// significant digit (positive: too large; negative: too small). The exponent is clamped, since
/// only its sign matters here.
long decimal_order(std::string_view text) {
    long order = 0;
    bool seen_digit = false, in_fraction = false;
    std::size_t i = text.front() == '-' ? 1 : 0;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            in_fraction = true;
        } else if (seen_digit || text[i] != '0') {
            if (!seen_digit && in_fraction) --order;
            seen_digit = true;
            if (!in_fraction) ++order;
        } else if (in_fraction) {
            --order;
        }
    }
    long exponent = 0;
    bool negative = false;
    for (++i; i < text.size(); ++i) {
        if (text[i] == '-') negative = true;
        if (is_digit(text[i])) exponent = std::min(exponent * 10 + (text[i] - '0'), 1'000'000'000L);
    }
    return order + (negative ? -exponent : exponent);
}

}  // namespace

Read<std::string_view> Cursor::number_text() {
    std::size_t start = index_;
    auto digits = [&] {
        if (!is_digit(peek())) return false;
        while (is_digit(peek())) ++index_;
        return true;
    };
    if (peek() == '-') ++index_;
    if (peek() == '0') {
        ++index_;
        if (is_digit(peek())) return fail_at_next("invalid number");
    } else if (!digits()) {
        return fail_at_next("invalid number");
    }
    if (peek() == '.') {
        ++index_;
        if (!digits()) return fail_at_next("invalid number");
    }
    if (peek() == 'e' || peek() == 'E') {
        ++index_;
        if (peek() == '+' || peek() == '-') ++index_;
        if (!digits()) return fail_at_next("invalid number");
    }
    return input_.substr(start, index_ - start);
}

Read<Token> Cursor::number() {
    auto text = number_text();
    if (!text) return tl::unexpected(text.error());
    const char* first = text->data();
    const char* last = first + text->size();
    Token number;
    if (text->find_first_of(".eE") == std::string_view::npos) {
        if (text->front() != '-') {
            number.kind = Token::Kind::unsigned_integer;
            if (std::from_chars(first, last, number.u).ec == std::errc{}) return number;
        } else if (std::from_chars(first, last, number.i).ec == std::errc{} && number.i != 0) {
            number.kind = Token::Kind::signed_integer;
            return number;
        }
    }
    number.kind = Token::Kind::floating;
    auto [end, ec] = std::from_chars(first, last, number.d);
    if (ec == std::errc::result_out_of_range) {
        if (decimal_order(*text) > 0) return fail("number out of range");
        number.d = text->front() == '-' ? -0.0 : 0.0;
    }
    return number;
}

}  // namespace vantor::json::detail
