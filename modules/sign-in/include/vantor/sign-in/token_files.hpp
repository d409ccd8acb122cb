#pragma once
/// Long-lived credentials kept for the page, each sealed in a file of its own in the song-library
/// folder. A token is opaque: never logged, parsed or trimmed; the only test is for emptiness.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "vantor/base/result.hpp"

namespace vantor::sign_in {

inline constexpr std::string_view kAuthTokenFile = "auth_refresh_token.enc";
inline constexpr std::string_view kYouTubeLinkFile = "youtube_link.enc";
/// The saved accounts' tokens: a sealed JSON object of account id to refresh token.
inline constexpr std::string_view kAccountTokensFile = "account_tokens.enc";

/// The local file container; the errors are its texts.
struct Sealer {
    std::function<Result<std::string>(std::string_view plain)> seal;
    std::function<Result<std::string>(std::string_view sealed)> open;
};

class TokenFile {
public:
    TokenFile(std::filesystem::path path, Sealer sealer) : path_(std::move(path)), sealer_(std::move(sealer)) {}

    /// Written through an "enc.tmp" sibling (mode 0600) replaced in one step.
    [[nodiscard]] Status save(std::string_view token) const;
    /// nullopt when there is no file or it holds the empty text. A file that does not open stays.
    [[nodiscard]] Result<std::optional<std::string>> load() const;
    [[nodiscard]] Status clear() const;

private:
    [[nodiscard]] Status write_sealed(std::string_view plain) const;
    friend class AccountTokens;
    std::filesystem::path path_;
    Sealer sealer_;
};

/// One sealed file mapping saved account ids to their refresh tokens.
class AccountTokens {
public:
    explicit AccountTokens(TokenFile file) : file_(std::move(file)) {}

    [[nodiscard]] Status put(const std::string& account_id, std::string_view token) const;
    [[nodiscard]] Result<std::optional<std::string>> get(const std::string& account_id) const;
    [[nodiscard]] Status remove(const std::string& account_id) const;
    [[nodiscard]] Status clear() const { return file_.clear(); }

private:
    [[nodiscard]] Result<std::map<std::string, std::string>> read() const;
    [[nodiscard]] Status write(const std::map<std::string, std::string>& tokens) const;
    TokenFile file_;
};

}  // namespace vantor::sign_in
