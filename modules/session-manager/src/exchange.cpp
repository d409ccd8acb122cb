#include "vantor/session-manager/exchange.hpp"

#include <array>

#include "vantor/base/base64.hpp"
#include "vantor/base/files.hpp"
#include "vantor/base/text.hpp"

// The page shows the failures below in the user's language by matching their Japanese text, whole
// or up to its colon (frontend/src/shared/i18n/backendError.ts): a change of wording needs the same change there.

namespace vantor::session_manager {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void scramble(std::string& bytes, std::string_view key) {
    if (key.empty()) return;
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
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
    auto bytes = files::read_regular(path, kMaxImportBytes);
    if (!bytes) return fail("読み込み失敗: {}", bytes.error().message);
    if (!text::is_valid_utf8(*bytes)) return fail_text("読み込み失敗: stream did not contain valid UTF-8");
    return std::move(*bytes);
}

std::string encode_setlist_file(const Setlist& setlist, std::string_view key) {
    std::string bytes = json::write(to_json(setlist));
    scramble(bytes, key);
    return text::base64(bytes);
}

Result<json::Value> decode_setlist_file(std::string_view content, std::string_view key) {
    auto bytes = text::unbase64(content);
    if (!bytes) return tl::unexpected(bytes.error());
    scramble(*bytes, key);
    std::string_view text = *bytes;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    auto value = json::parse(text, json::InputForm::bytes);
    if (!value) return fail_text(value.error().text());
    return std::move(*value);
}

}  // namespace vantor::session_manager
