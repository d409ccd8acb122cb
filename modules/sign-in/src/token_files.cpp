/*
 * Keeps sign-in tokens on disk in sealed form: one class holds a single token in a file, the other
 * a JSON object of account ids and tokens inside such a file. Writing goes through write_sealed,
 * which seals before it touches the disk, and reading through load, where a missing file means no
 * token and not a failure. A change to one account reads the whole map, alters it and seals it
 * again.
 */
#include "vantor/sign-in/token_files.hpp"

#include <system_error>

#include "vantor/base/files.hpp"
#include "vantor/base/json.hpp"
#include "vantor/base/text.hpp"

// The page shows the failures below in the user's language by matching their Japanese text, whole
// or up to its colon (frontend/src/shared/i18n/backendError.ts): a change of wording needs the same change there.

namespace vantor::sign_in {
namespace fs = std::filesystem;

Status TokenFile::write_sealed(std::string_view plain) const {
    auto sealed = sealer_.seal(plain);
    if (!sealed) return fail("暗号化失敗: {}", sealed.error().message);
    std::error_code ignored;
    fs::create_directories(path_.parent_path(), ignored);  // replace reports a folder that is still missing
    return files::replace(path_, *sealed,
                          {.temporary_extension = "enc.tmp", .mode = fs::perms::owner_read | fs::perms::owner_write});
}

Status TokenFile::save(std::string_view token) const {
    if (token.empty()) return fail_text("refresh_token が空です");
    return write_sealed(token);
}

Result<std::optional<std::string>> TokenFile::load() const {
    auto bytes = files::read(path_);
    // Absence is told apart from other read failures: no file is an ordinary "no token", while a
    // file that is there but cannot be read is reported.
    if (!bytes && bytes.error().kind == files::ReadFailure::not_found) return std::optional<std::string>{};
    if (!bytes) return fail_text(bytes.error().message);
    auto plain = sealer_.open(*bytes);
    if (!plain) return fail("復号失敗: {}", plain.error().message);
    if (!text::is_valid_utf8(*plain)) return fail_text("invalid utf-8 sequence in the stored token");
    if (plain->empty()) return std::optional<std::string>{};
    return std::optional<std::string>{std::move(*plain)};
}

Status TokenFile::clear() const {
    std::error_code error;
    // remove returns false without an error when the file was not there, so clearing twice
    // succeeds.
    if (!fs::remove(path_, error) && error) return fail("{} (os error {})", error.message(), error.value());
    return ok();
}

Result<std::map<std::string, std::string>> AccountTokens::read() const {
    auto plain = file_.load();
    if (!plain) return tl::unexpected(plain.error());
    std::map<std::string, std::string> tokens;
    if (!*plain) return tokens;
    auto doc = json::parse(**plain);
    if (!doc || !doc->is_object()) return fail_text("復号失敗: the saved accounts' tokens are not a JSON object");
    // Members that are not strings are left out of the map, so the next write drops them from the
    // file too.
    for (const auto& [id, token] : doc->as_object())
        if (token.is_string()) tokens.emplace(id, token.as_string());
    return tokens;
}

Status AccountTokens::write(const std::map<std::string, std::string>& tokens) const {
    // An empty map is stored as no file at all, which read turns back into an empty map.
    if (tokens.empty()) return file_.clear();
    json::Object doc;
    for (const auto& [id, token] : tokens) doc.emplace_back(id, token);
    return file_.write_sealed(json::write(json::Value(std::move(doc))));
}

Status AccountTokens::put(const std::string& account_id, std::string_view token) const {
    if (token.empty()) return fail_text("refresh_token が空です");
    auto tokens = read();
    // A file that cannot be read or opened stops the change here: going on with an empty map would
    // overwrite the other accounts' tokens.
    if (!tokens) return tl::unexpected(tokens.error());
    (*tokens)[account_id] = std::string(token);
    return write(*tokens);
}

Result<std::optional<std::string>> AccountTokens::get(const std::string& account_id) const {
    auto tokens = read();
    if (!tokens) return tl::unexpected(tokens.error());
    auto found = tokens->find(account_id);
    if (found == tokens->end()) return std::optional<std::string>{};
    return std::optional<std::string>{found->second};
}

Status AccountTokens::remove(const std::string& account_id) const {
    auto tokens = read();
    if (!tokens) return tl::unexpected(tokens.error());
    // An unknown id changes nothing, so the file is not sealed and written again.
    if (tokens->erase(account_id) == 0) return ok();
    return write(*tokens);
}

}  // namespace vantor::sign_in
