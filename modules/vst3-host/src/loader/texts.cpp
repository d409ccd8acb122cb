// Texts out of the plug-in's fixed-width records. Plug-ins fill these fields themselves, so
// nothing in them is trusted to be terminated or well formed.

#include <cstdint>
#include <string>
#include <string_view>

#include "vantor/vst3-host/vst3_module.hpp"

namespace vantor::vst3_host {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Writes one code point as a lead byte with the top bits, then continuation bytes of six bits
// each. U+00E9 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9. Surrogates are not checked for here,
// so the caller must keep them out.
void append_utf8(std::string& into, char32_t code) {
    if (code < 0x80) {
        into += static_cast<char>(code);
    } else if (code < 0x800) {
        into += static_cast<char>(0xC0 | (code >> 6));
        into += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        into += static_cast<char>(0xE0 | (code >> 12));
        into += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        into += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        into += static_cast<char>(0xF0 | (code >> 18));
        into += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        into += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        into += static_cast<char>(0x80 | (code & 0x3F));
    }
}

/// The length of the well-formed sequence that starts `bytes`, or 0.
std::size_t sequence_length(std::string_view bytes) {
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // The first byte is read without a check, so `bytes` must not be empty; the loop in
    // text_from_fixed_bytes sees to that.
    unsigned char lead = at(0);
    if (lead < 0x80) return 1;
    std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    // A sequence cut off by the end of the field counts as malformed, and testing the size first
    // keeps the loop below inside the view.
    if (length == 0 || bytes.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((at(i) & 0xC0) != 0x80) return 0;
    }
    if (lead == 0xE0 && at(1) < 0xA0) return 0;   // overlong
    if (lead == 0xED && at(1) >= 0xA0) return 0;  // surrogate
    if (lead == 0xF0 && at(1) < 0x90) return 0;   // overlong
    if (lead == 0xF4 && at(1) >= 0x90) return 0;  // beyond U+10FFFF
    return length;
}

}  // namespace

// Takes the bytes up to the first NUL, or all `width` of them if there is none. Since a refused
// byte becomes a three-byte replacement, the text can be longer than the field.
std::string text_from_fixed_bytes(const char* bytes, std::size_t width) {
    std::string_view field(bytes, width);
    field = field.substr(0, field.find('\0'));
    std::string text;
    while (!field.empty()) {
        std::size_t length = sequence_length(field);
        if (length == 0) {
            text += kReplacement;
            // Only the one bad byte is skipped, so the text after it survives: 41 C3 42 gives "A",
            // the replacement and "B".
            length = 1;
        } else {
            text += field.substr(0, length);
        }
        field.remove_prefix(length);
    }
    return text;
}

std::string text_from_utf16_name(const vst3::char16* units, std::size_t width) {
    std::string text;
    // `width` counts 16-bit units, not bytes, and is tested before the unit is read.
    for (std::size_t i = 0; i < width && units[i] != 0; ++i) {
        char32_t unit = units[i];
        bool high = unit >= 0xD800 && unit < 0xDC00;
        bool low = unit >= 0xDC00 && unit < 0xE000;
        // A pair is joined only if its second half still lies inside the field. D83D DE00 gives
        // 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        if (high && i + 1 < width && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            append_utf8(text, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00u));
            // Steps over the low half, which the next round would otherwise take for a lone
            // surrogate and replace.
            ++i;
        } else if (high || low) {
            text += kReplacement;
        } else {
            append_utf8(text, unit);
        }
    }
    return text;
}

}  // namespace vantor::vst3_host
