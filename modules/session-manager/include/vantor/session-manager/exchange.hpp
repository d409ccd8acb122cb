#pragma once
/// Exported set-list files (".vmsl"): one line of standard Base64 of the list's compact JSON,
/// each byte XORed with a 16-byte scramble key (the setting VANTOR_SETLIST_SCRAMBLE_KEY). The key
/// is a file format, not a secret: every build that must open the same files uses the same one.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "vantor/base/json.hpp"
#include "vantor/base/result.hpp"
#include "vantor/session-manager/setlist.hpp"

namespace vantor::session_manager {

/// Writes `content` at `path` through a temporary sibling and one rename, so a failed write
/// leaves an earlier export whole. The path is used as given. Fails with "書き出し失敗: {}".
[[nodiscard]] Status export_file(const std::filesystem::path& path, std::string_view content);
/// A set-list file is refused above this size: a list of thousands of songs takes a few MiB.
inline constexpr std::uintmax_t kMaxImportBytes = 64ull << 20;

/// The file's whole text (a byte-order mark kept). Only a regular file of up to
/// `kMaxImportBytes` is read, so a FIFO or a device never hangs the caller. Fails with
/// "読み込み失敗: {}".
[[nodiscard]] Result<std::string> import_file(const std::filesystem::path& path);

/// The file content for a list.
[[nodiscard]] std::string encode_setlist_file(const Setlist& setlist, std::string_view key);
/// The JSON value in a file's content: Base64 with whitespace ignored and padding optional, a
/// leading byte-order mark of the decoded text dropped. Whether it is a set list is the reader's
/// business (`setlist_from_json`).
[[nodiscard]] Result<json::Value> decode_setlist_file(std::string_view content, std::string_view key);

}  // namespace vantor::session_manager
