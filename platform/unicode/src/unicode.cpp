#include "vantor/unicode/unicode.hpp"

#include <unicode/ucasemap.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <memory>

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

}  // namespace vantor::unicode
