#include "vantor/session-manager/exchange.hpp"

#include <array>

#include "vantor/base/files.hpp"
#include "vantor/base/text.hpp"

namespace vantor::session {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void scramble(std::string& bytes, std::string_view key) {
    if (key.empty()) return;
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
}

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
            out += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 0x3F] : '=';
        }
    }
    return out;
}

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

/// The forgiving decoding of the web platform: whitespace ignored, padding optional, one
/// character over a whole group refused.
Result<std::string> unbase64(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (!is_space(c)) digits += c;
    }
    if (digits.size() % 4 == 0 && digits.ends_with("==")) {
        digits.resize(digits.size() - 2);
    } else if (digits.size() % 4 == 0 && digits.ends_with('=')) {
        digits.pop_back();
    }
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
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((group >> bits) & 0xFF);
        }
    }
    return out;
}

}  // namespace

Status export_file(const std::filesystem::path& path, std::string_view content) {
    // The sibling keeps the chosen name whole: "a.vmsl" goes through "a.vmsl.tmp".
    const std::string extension = path.extension().string();
    const std::string temporary = (extension.empty() ? std::string() : extension.substr(1) + ".") + "tmp";
    if (auto written = files::replace(path, content, {.temporary_extension = temporary}); !written) {
        return fail("書き出し失敗: {}", written.error().message);
    }
    return ok();
}

Result<std::string> import_file(const std::filesystem::path& path) {
    auto bytes = files::read(path);
    if (!bytes) return fail("読み込み失敗: {}", bytes.error().message);
    if (!text::is_valid_utf8(*bytes)) return fail_text("読み込み失敗: stream did not contain valid UTF-8");
    return std::move(*bytes);
}

std::string encode_setlist_file(const Setlist& setlist, std::string_view key) {
    std::string bytes = json::write(to_json(setlist));
    scramble(bytes, key);
    return base64(bytes);
}

Result<json::Value> decode_setlist_file(std::string_view content, std::string_view key) {
    auto bytes = unbase64(content);
    if (!bytes) return tl::unexpected(bytes.error());
    scramble(*bytes, key);
    std::string_view text = *bytes;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    auto value = json::parse(text, json::InputForm::bytes);
    if (!value) return fail_text(value.error().text());
    return std::move(*value);
}

}  // namespace vantor::session
