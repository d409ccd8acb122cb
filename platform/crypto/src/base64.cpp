/*
 * Converts between bytes and Base64 text by way of 24-bit groups, three bytes to four characters.
 * Encoding indexes the alphabet directly; decoding uses a reverse table built from it at compile
 * time, so the two cannot drift apart.
 */
#include <array>

#include "vantor/crypto/crypto.hpp"

namespace vantor::crypto {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> decoding_table() {
    std::array<int, 256> table{};
    // Zero is the value of 'A', so symbols outside the alphabet need -1. That includes '=', which
    // makes misplaced padding an invalid symbol.
    table.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    return table;
}
constexpr auto kDecoding = decoding_table();

}  // namespace

std::string base64_encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::size_t left = bytes.size() - i;
        // "f" is 0x66, giving the group 0x660000 and the sextets 25 and 32: "Zg", then two padding
        // signs.
        std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        if (left > 1) group |= std::uint32_t{bytes[i + 1]} << 8;
        if (left > 2) group |= bytes[i + 2];
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        out += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return out;
}

Result<std::string> base64_decode(std::string_view text) {
    if (text.size() % 4 != 0) return fail("invalid length {} (not a multiple of 4)", text.size());
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        std::size_t padding = 0;
        // Padding counts only in the last group, so "Zg==Zg==" fails at offset 2.
        if (last) padding = text[i + 3] == '=' ? (text[i + 2] == '=' ? 2 : 1) : 0;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            if (k >= 4 - padding) continue;
            int sextet = kDecoding[static_cast<unsigned char>(text[i + k])];
            if (sextet < 0) return fail("invalid symbol {:?} at offset {}", text[i + k], i + k);
            group |= static_cast<std::uint32_t>(sextet) << (18 - 6 * k);
        }
        // Canonical text leaves the bits below the last whole byte at zero.
        if ((padding == 1 && (group & 0xFF) != 0) || (padding == 2 && (group & 0xFFFF) != 0)) {
            // Points at the last real symbol: in "Zh==" that is offset 1, where 'h' (33) leaves a
            // stray low bit.
            return fail("invalid last symbol at offset {}", i + 3 - padding);
        }
        out += static_cast<char>((group >> 16) & 0xFF);
        if (padding < 2) out += static_cast<char>((group >> 8) & 0xFF);
        if (padding < 1) out += static_cast<char>(group & 0xFF);
    }
    return out;
}

}  // namespace vantor::crypto
