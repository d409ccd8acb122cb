/*
 * Stores tokens into typed C++ targets and words the errors for tokens that do not fit. One
 * callback serves both entry points, which differ only in the source they hand it: stored bytes or
 * a parsed value. A token of the wrong kind gives "invalid type", one of the right kind that the
 * target cannot hold gives "invalid value", and the source adds the position. A scalar target is
 * written only after its checks pass, so a failed read leaves it as it was.
 */
#include <cfloat>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "json/number_text.hpp"
#include "json/sources.hpp"
#include "vantor/base/json_enumeration.hpp"

namespace vantor::json {
namespace {

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // Only the backslash is written here; the character itself follows from the last branch.
        if (c == '"' || c == '\\') out.push_back('\\');
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative
            // there and be taken for a control character.
            out += "\\t";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<unsigned>(c));
        } else {
            out.push_back(c);
        }
    }
    return out + '"';
}

// Accepts integer tokens within the range of T. For int8_t, 127 is stored, while 128 and -129 are
// invalid values. A floating token is an invalid type even when whole, and that covers 1.0, 1e2,
// -0 and literals beyond 64 bits, since the number scanner marks them all as floating.
template <class T>
Read<void> read_integer(Source& source, const Token& token, T& out) {
    constexpr std::string_view name = detail::scalar_name<T>();
    using Limits = std::numeric_limits<T>;
    if (token.kind == Token::Kind::unsigned_integer) {
        // The comparison is made in 64 bits, before the narrowing cast that would otherwise wrap
        // the number.
        if (token.u > static_cast<std::uint64_t>(Limits::max()))
            return tl::unexpected(invalid_value(source, token, name));
        out = static_cast<T>(token.u);
        return {};
    }
    if (token.kind == Token::Kind::signed_integer) {
        // A signed token is always negative.
        if constexpr (Limits::is_signed) {
            if (token.i >= static_cast<std::int64_t>(Limits::min())) {
                out = static_cast<T>(token.i);
                return {};
            }
        }
        // For an unsigned T the range test above is compiled out, so each signed token ends here.
        return tl::unexpected(invalid_value(source, token, name));
    }
    return tl::unexpected(invalid_type(source, token, name));
}

// Integer tokens are welcome too, so 3 reads as 3.0. Beyond 2^53 they round to the nearest double:
// 9007199254740993 becomes 9007199254740992.
template <class T>
Read<void> read_floating(Source& source, const Token& token, T& out) {
    constexpr std::string_view name = detail::scalar_name<T>();
    double value = 0;
    if (token.kind == Token::Kind::unsigned_integer) {
        value = static_cast<double>(token.u);
    } else if (token.kind == Token::Kind::signed_integer) {
        value = static_cast<double>(token.i);
    } else if (token.kind == Token::Kind::floating) {
        value = token.d;
    } else {
        return tl::unexpected(invalid_type(source, token, name));
    }
    if constexpr (std::is_same_v<T, float>) {
        // Doubles from FLT_MAX up to half a step beyond it still round to FLT_MAX; larger ones
        // would become infinite, which no setting means.
        constexpr double kLargest = static_cast<double>(FLT_MAX) + 0x1p103;
        // The bound itself is refused, since a tie rounds to the even neighbour, which here is
        // infinity. A value that is already infinite or NaN is not stopped by this test.
        if (std::isfinite(value) && std::abs(value) >= kLargest) {
            return tl::unexpected(invalid_value(source, token, name));
        }
    }
    out = static_cast<T>(value);
    return {};
}

}  // namespace

// Names what was found, for the middle of an error message. Scalars show their value, containers
// only their kind.
std::string describe(const Token& token) {
    switch (token.kind) {
        case Token::Kind::null:
            return "null";
        case Token::Kind::boolean:
            return fmt::format("boolean `{}`", token.boolean);
        case Token::Kind::unsigned_integer:
            return fmt::format("integer `{}`", token.u);
        case Token::Kind::signed_integer:
            return fmt::format("integer `{}`", token.i);
        case Token::Kind::floating:
            // Written without an exponent and with a point, so a floating 3.0 can be told from the
            // integer 3.
            return fmt::format("floating point `{}`", detail::plain_floating_text(token.d));
        case Token::Kind::string:
            return "string " + quoted(token.text);
        case Token::Kind::array:
            return "sequence";
        case Token::Kind::object:
            return "map";
    }
    return {};
}

ReadError invalid_type(const Source& source, const Token& found, std::string_view expected) {
    return source.error(fmt::format("invalid type: {}, expected {}", describe(found), expected));
}

ReadError invalid_value(const Source& source, const Token& found, std::string_view expected) {
    return source.error(fmt::format("invalid value: {}, expected {}", describe(found), expected));
}

namespace detail {

// Words the choice by its size: `a`, then `a` or `b`, then one of `a`, `b`, `c`.
std::string expected_variants(std::span<const std::string_view> texts) {
    if (texts.size() == 1) return fmt::format("`{}`", texts[0]);
    if (texts.size() == 2) return fmt::format("`{}` or `{}`", texts[0], texts[1]);
    std::string list = "one of ";
    for (std::size_t i = 0; i < texts.size(); ++i)
        fmt::format_to(std::back_inserter(list), "{}`{}`", i ? ", " : "", texts[i]);
    return list;
}

Read<void> read_scalar(Source& source, const Token& token, bool& out) {
    if (token.kind != Token::Kind::boolean) return tl::unexpected(invalid_type(source, token, "a boolean"));
    out = token.boolean;
    return {};
}

Read<void> read_scalar(Source& source, const Token& token, std::string& out) {
    if (token.kind != Token::Kind::string) return tl::unexpected(invalid_type(source, token, "a string"));
    out.assign(token.text);
    return {};
}

// Takes a token of any kind; for an array or object the source supplies the whole content.
Read<void> read_scalar(Source& source, const Token& token, Value& out) {
    auto value = source.value(token);
    if (!value) return tl::unexpected(value.error());
    out = std::move(*value);
    return {};
}

// clang-format off
Read<void> read_scalar(Source& s, const Token& t, float& out) { return read_floating(s, t, out); }
Read<void> read_scalar(Source& s, const Token& t, double& out) { return read_floating(s, t, out); }
Read<void> read_scalar(Source& s, const Token& t, std::int8_t& out) { return read_integer(s, t, out); }
Read<void> read_scalar(Source& s, const Token& t, std::int32_t& out) { return read_integer(s, t, out); }
Read<void> read_scalar(Source& s, const Token& t, std::int64_t& out) { return read_integer(s, t, out); }
Read<void> read_scalar(Source& s, const Token& t, std::uint16_t& out) { return read_integer(s, t, out); }
Read<void> read_scalar(Source& s, const Token& t, std::uint32_t& out) { return read_integer(s, t, out); }
Read<void> read_scalar(Source& s, const Token& t, std::uint64_t& out) { return read_integer(s, t, out); }
// clang-format on

Read<void> read_stored(std::string_view input, InputForm form, ReadInto read, void* out) {
    // The callback casts the untyped pointer itself, so `out` must point to the type that `read`
    // expects.
    StreamSource source(input, form);
    if (auto status = read(source, out); !status) return status;
    // Checked only after a successful read, so an error inside the value is reported before any
    // about what follows it. By then the target has already been filled.
    return source.finish();
}

Read<void> read_parsed(const Value& value, ReadInto read, void* out) {
    // There is no finish step here, because nothing can follow a value that is already parsed.
    ValueSource source(value);
    return read(source, out);
}

}  // namespace detail
}  // namespace vantor::json
