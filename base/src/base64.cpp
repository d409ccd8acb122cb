/*
 * Converts bytes to Base64 text with padding and back, both ways through a 32-bit group filled
 * from the most significant bits down. Decoding is the more lenient side: it skips white space and
 * takes unpadded text.
 */
#include "vantor/base/base64.hpp"

#include <algorithm>
#include <cstdint>

namespace vantor::text {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

}  // namespace

std::string base64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            group = (group << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0U);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            // n input bytes fill n + 1 digits and the rest is padding: "M" gives the group
            // 0x4D0000, so digits 19 and 16, "TQ==".
            out += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 0x3F] : '=';
        }
    }
    return out;
}

Result<std::string> unbase64(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (!is_space(c)) digits += c;
    }
    // Padding is dropped only from a length divisible by four; any "=" still left makes the
    // decoding fail.
    if (digits.size() % 4 == 0 && digits.ends_with("==")) {
        digits.resize(digits.size() - 2);
    } else if (digits.size() % 4 == 0 && digits.ends_with('=')) {
        digits.pop_back();
    }
    // One digit over carries six bits, too few for a byte.
    if (digits.size() % 4 == 1) return fail("not Base64: {} characters leave one over", digits.size());
    std::string out;
    std::uint32_t group = 0;
    int bits = 0;
    for (char c : digits) {
        const auto value = kAlphabet.find(c);
        if (value == std::string_view::npos)
            return fail("not Base64: character 0x{:02x}", static_cast<unsigned char>(c));
        group = (group << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        // Bits short of a byte are dropped at the end: "TQ" brings 12 bits, one byte and four
        // unused.
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((group >> bits) & 0xFF);
        }
    }
    return out;
}

}  // namespace vantor::text
