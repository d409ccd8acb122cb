// The scanner of strings: escapes, surrogate pairs, control bytes and the UTF-8 check.

#include "json/cursor.hpp"
#include "vantor/base/text.hpp"

namespace vantor::json::detail {
namespace {

// Gives the value 0 to 15 of a hex digit in either case, so 'b' and 'B' are both 11, or -1 for
// other characters, which hex4() turns into an error.
int hex_digit(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Appends the shortest UTF-8 form of a code point. U+20AC falls in the three-byte branch and
// becomes E2 82 AC. The value must not be a surrogate or exceed 0x10FFFF: nothing is tested here,
// and escape() keeps to that range before calling.
void append_utf8(std::string& out, std::uint32_t code) {
    auto byte = [&](std::uint32_t b) { out.push_back(static_cast<char>(b)); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | (code >> 6)), byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | (code >> 12)), byte(0x80 | ((code >> 6) & 0x3F)), byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | (code >> 18)), byte(0x80 | ((code >> 12) & 0x3F));
        byte(0x80 | ((code >> 6) & 0x3F)), byte(0x80 | (code & 0x3F));
    }
}

}  // namespace

// Must be entered with index_ on the opening quote; on success index_ is just past the closing
// one. Plain runs are appended in one piece, and the loop stops only for a quote, a backslash, a
// control byte or the end of the input.
ReadStatus Cursor::string(std::string& out, bool checked) {
    out.clear();
    ++index_;  // the opening quote
    for (;;) {
        std::size_t run = index_;
        while (run < input_.size()) {
            auto c = static_cast<unsigned char>(input_[run]);
            if (c == '"' || c == '\\' || c < 0x20) break;
            ++run;
        }
        out.append(input_.substr(index_, run - index_));
        index_ = run;
        if (at_end()) return fail("EOF while parsing a string");
        char c = input_[index_++];
        if (c == '"') break;
        if (c != '\\') return fail("control character (\\u0000-\\u001F) found while parsing a string");
        if (auto s = escape(out, checked); !s) return s;
    }
    // Escapes append well-formed UTF-8 by themselves, so this one pass over the finished text is
    // there for the raw bytes copied from the input. It is left out for other input forms and for
    // unchecked reads.
    if (checked && form_ == InputForm::bytes && !text::is_valid_utf8(out)) return fail("invalid unicode code point");
    return {};
}

Read<std::uint32_t> Cursor::hex4() {
    // index_ never passes the end of the input, so the subtraction cannot wrap. With fewer than
    // four characters left, the index moves to the end before the failure is made.
    if (input_.size() - index_ < 4) {
        index_ = input_.size();
        return fail("EOF while parsing a string");
    }
    std::uint32_t code = 0;
    for (int i = 0; i < 4; ++i) {
        int digit = hex_digit(input_[index_++]);
        if (digit < 0) return fail("invalid escape");
        code = code * 16 + static_cast<std::uint32_t>(digit);
    }
    return code;
}

ReadStatus Cursor::escape(std::string& out, bool checked) {
    if (at_end()) return fail("EOF while parsing a string");
    switch (input_[index_++]) {
        case '"':
            out.push_back('"');
            return {};
        case '\\':
            out.push_back('\\');
            return {};
        case '/':
            out.push_back('/');
            return {};
        case 'b':
            out.push_back('\b');
            return {};
        case 'f':
            out.push_back('\f');
            return {};
        case 'n':
            out.push_back('\n');
            return {};
        case 'r':
            out.push_back('\r');
            return {};
        case 't':
            out.push_back('\t');
            return {};
        case 'u':
            break;
        default:
            return fail("invalid escape");
    }
    auto code = hex4();
    if (!code) return tl::unexpected(code.error());
    if (!checked) return {};  // a skipped string is discarded; only the escape's form counts
    if (*code >= 0xDC00 && *code <= 0xDFFF) return fail("lone leading surrogate in hex escape");
    if (*code >= 0xD800 && *code <= 0xDBFF) {
        if (at_end()) return fail("EOF while parsing a string");
        if (input_[index_] != '\\') return fail_at_next("unexpected end of hex escape");
        ++index_;
        if (at_end()) return fail("EOF while parsing a string");
        if (input_[index_] != 'u') return fail_at_next("unexpected end of hex escape");
        ++index_;
        auto low = hex4();
        if (!low) return tl::unexpected(low.error());
        // The two halves carry ten bits each. For D83D DE00, 0x3D shifted by ten is 0xF400, plus
        // 0x200 and 0x10000 gives 0x1F600.
        if (*low < 0xDC00 || *low > 0xDFFF) return fail("lone leading surrogate in hex escape");
        *code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
    }
    append_utf8(out, *code);
    return {};
}

}  // namespace vantor::json::detail
