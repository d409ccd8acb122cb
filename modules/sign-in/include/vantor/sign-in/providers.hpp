#pragma once
/// The two OAuth sign-ins of a desktop program (browser, loopback redirect, code exchange) and
/// the Google refresh. Client ids, secrets and addresses come from the settings; none of them,
/// nor any code or token, is ever written to the log or into a message.

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "vantor/base/result.hpp"

namespace vantor::sign_in {

struct OAuthClient {
    std::string id;
    std::string secret;
    [[nodiscard]] bool configured() const noexcept { return !id.empty() && !secret.empty(); }
};

/// Addresses without a closing "/"; the endpoint paths are fixed. Plain http is accepted only
/// for loopback addresses (the test stand-in), which the settings allow only when overridden.
struct ProviderAddresses {
    std::string google_accounts = "https://accounts.google.com";  ///< + "/o/oauth2/v2/auth"
    std::string google_token = "https://oauth2.googleapis.com";   ///< + "/token"
    std::string google_api = "https://www.googleapis.com";        ///< + "/oauth2/v2/userinfo"
    std::string discord = "https://discord.com";                  ///< + "/oauth2/authorize", "/api/..."
};

/// The loopback port of Discord's redirect: the redirect address registered with the
/// application at Discord names it, so the program always listens there.
inline constexpr std::uint16_t kDiscordPort = 53917;

struct SignInSettings {
    OAuthClient google;
    OAuthClient discord;
    ProviderAddresses addresses;
    /// Where Discord's redirect is received; 0 takes any free port, for a provider stand-in that
    /// follows whatever redirect address it is given.
    std::uint16_t discord_port = kDiscordPort;
    /// Each request to a provider, connect included: a provider that stalls ends the sign-in with
    /// a message instead of holding it open for good.
    std::chrono::milliseconds request_limit{10'000};
};

inline constexpr std::string_view kNotSetUp = "sign-in is not set up: {} client id and secret are missing";
/// The page translates it by this exact text (frontend/src/shared/i18n/backendError.ts).
inline constexpr std::string_view kProfileFailed = "プロフィール取得に失敗しました";

/// Ends the waits of the sign-ins that are running, from any thread: the user gave up on them
/// on the page, or the program is closing. A sign-in that takes its token afterwards waits as
/// usual.
class Cancellation {
public:
    [[nodiscard]] std::stop_token token() {
        std::lock_guard lock(mutex_);
        return source_.get_token();
    }
    void cancel() {
        std::lock_guard lock(mutex_);
        source_.request_stop();
        source_ = std::stop_source();
    }

private:
    std::mutex mutex_;
    std::stop_source source_;
};

/// What a sign-in needs of the program around it. A sign-in blocks its thread until the
/// browser's redirect, the limit or a stop of `cancel`, so each runs on a thread of its own.
struct SignInHost {
    /// Opens a local page in the user's browser; returns once the browser was started.
    std::function<Status(std::string_view url)> open_url;
    std::chrono::milliseconds redirect_limit{120'000};
    std::stop_token cancel = {};
};

/// A Google account's profile and tokens, after a sign-in or a refresh.
struct GoogleAccount {
    std::string id, email, name, picture;
    std::string id_token;  ///< empty after a refresh that brought none
    std::string access_token;
    std::optional<std::int64_t> access_token_expires_at;  ///< milliseconds since 1970
    std::optional<std::vector<std::string>> granted_scopes;
    std::optional<std::string> refresh_token;
};

/// A Discord account's profile and access token; Discord's refresh token is not kept.
struct DiscordAccount {
    std::string id, username;
    std::optional<std::string> global_name, avatar;
    std::string access_token;
};

[[nodiscard]] Result<GoogleAccount> google_sign_in(const SignInSettings& settings, const SignInHost& host,
                                                   const std::optional<std::string>& prompt, bool youtube);
/// The account with a new access token; the refresh token given is kept unless Google sent another.
[[nodiscard]] Result<GoogleAccount> google_refresh(const SignInSettings& settings, const std::string& refresh_token);
[[nodiscard]] Result<DiscordAccount> discord_sign_in(const SignInSettings& settings, const SignInHost& host);

/// 32 characters from A-Z a-z 0-9, uniform (rejection sampling of secure random bytes).
[[nodiscard]] Result<std::string> make_state();

}  // namespace vantor::sign_in
