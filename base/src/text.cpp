/*
 * Checks and searches byte strings in place, without allocating or throwing. One function strictly
 * validates UTF-8. A second decodes UTF-8 leniently to look for white space, so it relies on
 * well-formed input. The third compares bytes and folds ASCII letters only.
 */
#include "vantor/base/text.hpp"

#include <cstdint>

namespace vantor::text {
namespace {

/// The code points of Unicode's White_Space property.
constexpr bool is_white_space(std::uint32_t code) noexcept {
    return (code >= 0x09 && code <= 0x0D) || code == 0x20 || code == 0x85 || code == 0xA0 || code == 0x1680 ||
           (code >= 0x2000 && code <= 0x200A) || code == 0x2028 || code == 0x2029 || code == 0x202F || code == 0x205F ||
           code == 0x3000;
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) noexcept {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int length = 0;
        std::uint32_t code = 0;
        std::uint32_t minimum = 0;
        if ((c & 0xE0) == 0xC0) {
            length = 2, code = c & 0x1Fu, minimum = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3, code = c & 0x0Fu, minimum = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4, code = c & 0x07u, minimum = 0x10000;
        } else {
            return false;
        }
        // A sequence cut off by the end of the input is invalid; testing first also keeps p[i]
        // below within bounds.
        if (end - p < length) return false;
        for (int i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
            code = (code << 6) | (p[i] & 0x3Fu);
        }
        // Rejects overlong forms, values past Unicode's range and surrogates. C0 AF decodes to
        // 0x2F, below the two-byte minimum 0x80, so it fails.
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        p += length;
    }
    return true;
}

// True for empty input. Continuation bytes are not checked here, so the answer is meaningful only
// for valid UTF-8.
bool is_blank(std::string_view bytes) noexcept {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned char c = *p;
        const int length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 4;
        if (end - p < length) return false;
        // The shift leaves the payload bits of the lead byte: 0x1F for length 2, 0x0F for 3, 0x07
        // for 4.
        std::uint32_t code = length == 1 ? c : c & (0x7Fu >> length);
        for (int i = 1; i < length; ++i) code = (code << 6) | (p[i] & 0x3Fu);
        if (!is_white_space(code)) return false;
        p += length;
    }
    return true;
}

// The needle must already be lower case, since only the text is folded. An empty needle is found
// in any text.
bool contains_ascii_lowered(std::string_view text, std::string_view lower_needle) noexcept {
    auto lowered = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower_needle.size() > text.size()) return false;
    for (std::size_t at = 0; at + lower_needle.size() <= text.size(); ++at) {
        std::size_t i = 0;
        while (i < lower_needle.size() && lowered(text[at + i]) == lower_needle[i]) ++i;
        if (i == lower_needle.size()) return true;
    }
    return false;
}

}  // namespace vantor::text
