#include "vantor/unicode/unicode.hpp"

#include <unicode/ucasemap.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace vantor::unicode {
namespace {

struct CaseMapClose {
    void operator()(UCaseMap* map) const noexcept { ucasemap_close(map); }
};

/// The root locale's mapping; used read-only, so one instance serves every thread.
const UCaseMap* root_case_map() {
    static const std::unique_ptr<UCaseMap, CaseMapClose> map = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<UCaseMap, CaseMapClose>(ucasemap_open("", 0, &status));
    }();
    return map.get();
}

}  // namespace

bool is_blank(std::string_view utf8) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    auto length = static_cast<std::int32_t>(utf8.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0 || !u_hasBinaryProperty(c, UCHAR_WHITE_SPACE)) return false;
    }
    return true;
}

std::string_view trim(std::string_view utf8) {
    // One pass: where the first character that is no space starts, and where the last one ends.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    auto length = static_cast<std::int32_t>(utf8.size());
    std::int32_t start = -1, end = 0;
    for (std::int32_t i = 0; i < length;) {
        std::int32_t at = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c >= 0 && u_hasBinaryProperty(c, UCHAR_WHITE_SPACE)) continue;
        if (start < 0) start = at;
        end = i;
    }
    if (start < 0) return utf8.substr(0, 0);
    return utf8.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

std::size_t code_points(std::string_view utf8) noexcept {
    std::size_t count = 0;
    for (char byte : utf8) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

std::string to_lower(std::string_view utf8) {
    // Full mappings may grow the text (U+0130 becomes two code points); try once at a
    // generous size, then at the size that ICU asks for.
    std::string out(utf8.size() + utf8.size() / 2 + 4, '\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        std::int32_t written = ucasemap_utf8ToLower(root_case_map(), out.data(), static_cast<std::int32_t>(out.size()),
                                                    utf8.data(), static_cast<std::int32_t>(utf8.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            out.assign(static_cast<std::size_t>(written), '\0');
            continue;
        }
        if (U_FAILURE(status)) return std::string(utf8);
        out.resize(static_cast<std::size_t>(written));
        return out;
    }
    return std::string(utf8);
}

std::string to_nfc(std::string_view utf8) {
    // ASCII is its own composition, and it is most of what comes in.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(utf8);
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
    if (U_FAILURE(status)) return std::string(utf8);
    const std::string text(utf8);
    std::vector<UChar> wide(text.size() + 1);
    std::int32_t wide_length = 0;
    u_strFromUTF8(wide.data(), static_cast<std::int32_t>(wide.size()), &wide_length, text.c_str(),
                  static_cast<std::int32_t>(text.size()), &status);
    if (U_FAILURE(status)) return text;
    if (unorm2_isNormalized(nfc, wide.data(), wide_length, &status) && U_SUCCESS(status)) return text;
    status = U_ZERO_ERROR;
    // NFC grows a text by at most three times (UAX #15), as a few characters never recompose.
    std::vector<UChar> composed(static_cast<std::size_t>(wide_length) * 3 + 1);
    const std::int32_t composed_length = unorm2_normalize(nfc, wide.data(), wide_length, composed.data(),
                                                          static_cast<std::int32_t>(composed.size()), &status);
    if (U_FAILURE(status)) return text;
    std::string out(static_cast<std::size_t>(composed_length) * 3, '\0');
    std::int32_t out_length = 0;
    u_strToUTF8(out.data(), static_cast<std::int32_t>(out.size()), &out_length, composed.data(), composed_length,
                &status);
    if (U_FAILURE(status)) return text;
    out.resize(static_cast<std::size_t>(out_length));
    return out;
}

}  // namespace vantor::unicode
