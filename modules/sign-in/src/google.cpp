// Google sign-in: consent page, loopback redirect, code exchange and the profile; and the
// refresh, which trades a refresh token for a new access token without the browser.

#include <algorithm>

#include "flow.hpp"
#include "vantor/base/log.hpp"
#include "vantor/sign-in/url_text.hpp"

namespace vantor::sign_in {
namespace {

constexpr log::Target kLog = log::kCommands;
// Requested only when the caller asks for YouTube access; it is appended to the basic scopes after
// a space.
constexpr std::string_view kYouTubeScope = "https://www.googleapis.com/auth/youtube.readonly";

// Lives in the unnamed namespace, so it is a different type from the TokenAnswer in discord.cpp.
// The optional fields let with_tokens and the two entry points decide what a missing value means.
struct TokenAnswer {
    std::string access_token, token_type;
    std::optional<std::uint64_t> expires_in;
    std::optional<std::string> id_token, refresh_token, scope;
};

struct UserInfo {
    std::string id, email, name, picture;
};

}  // namespace
}  // namespace vantor::sign_in

namespace vantor::json {

// The specialization has to stand in this namespace and come before the first use that would
// instantiate Record for the type, hence the break in the sign_in namespace. Members not marked
// required are the std::optional ones.
template <>
struct Record<sign_in::TokenAnswer> {
    using T = sign_in::TokenAnswer;
    static constexpr std::string_view name = "TokenResponse";
    static constexpr auto members = std::tuple{
        member("access_token", &T::access_token, Presence::required),
        member("token_type", &T::token_type, Presence::required),
        member("expires_in", &T::expires_in),
        member("id_token", &T::id_token),
        member("refresh_token", &T::refresh_token),
        member("scope", &T::scope),
    };
};

// All four texts are required, so a profile answer lacking one, such as the picture, is meant to
// fail as a parse error in fetch_profile.
template <>
struct Record<sign_in::UserInfo> {
    using U = sign_in::UserInfo;
    static constexpr std::string_view name = "GoogleUserInfo";
    static constexpr auto members = std::tuple{
        member("id", &U::id, Presence::required),
        member("email", &U::email, Presence::required),
        member("name", &U::name, Presence::required),
        member("picture", &U::picture, Presence::required),
    };
};

}  // namespace vantor::json

namespace vantor::sign_in {
namespace {

/// Google's token endpoint, which both the sign-in and the refresh ask.
Result<TokenAnswer> request_tokens(const SignInSettings& settings,
                                   const std::vector<std::pair<std::string, std::string>>& form,
                                   std::string_view failed) {
    // `failed` opens the error text, which tells a failed exchange from a failed refresh although
    // both use this endpoint.
    return detail::request_tokens<TokenAnswer>(settings.addresses.google_token + "/token", form, settings.request_limit,
                                               failed);
}

/// The account's four profile texts; the tokens are left empty.
Result<GoogleAccount> read_profile(const SignInSettings& settings, const std::string& access_token) {
    auto info = detail::fetch_profile<UserInfo>(settings.addresses.google_api + "/oauth2/v2/userinfo", access_token,
                                                settings.request_limit);
    if (!info) return tl::unexpected(info.error());
    GoogleAccount account;
    account.id = std::move(info->id);
    account.email = std::move(info->email);
    account.name = std::move(info->name);
    account.picture = std::move(info->picture);
    return account;
}

// Splits at runs of whitespace and yields no empty entries. For "openid  email" the first piece is
// 0 to 6, the next starts at 8, and the search for its end finds nothing, so min() turns npos into
// the size, 13. Trailing whitespace ends the loop through the break; an empty text gives an empty
// list.
std::vector<std::string> split_scopes(const std::string& scope) {
    std::vector<std::string> scopes;
    std::size_t at = 0;
    while (at < scope.size()) {
        const std::size_t start = scope.find_first_not_of(" \t\r\n", at);
        if (start == std::string::npos) break;
        const std::size_t end = std::min(scope.find_first_of(" \t\r\n", start), scope.size());
        scopes.push_back(scope.substr(start, end - start));
        at = end;
    }
    return scopes;
}

/// The profile with a token answer's tokens; `id_token` and `refresh_token` as chosen.
GoogleAccount with_tokens(GoogleAccount profile, const TokenAnswer& tokens, std::string id_token,
                          std::optional<std::string> refresh_token) {
    profile.id_token = std::move(id_token);
    profile.access_token = tokens.access_token;
    // Without expires_in or scope in the answer, the matching account field keeps the default it
    // had in read_profile. The answer gives a lifetime in seconds, while the account stores a
    // point in time in milliseconds.
    if (tokens.expires_in) profile.access_token_expires_at = detail::expiry_millis(*tokens.expires_in);
    if (tokens.scope) profile.granted_scopes = split_scopes(*tokens.scope);
    profile.refresh_token = std::move(refresh_token);
    return profile;
}

// Text of whitespace alone gives an empty string, which google_sign_in relies on to pick its
// default prompt. For " consent " the bounds are 1 and 7, so 7 characters are kept.
std::string trimmed(std::string_view text) {
    const auto start = text.find_first_not_of(" \t\r\n\f\v");
    if (start == std::string_view::npos) return {};
    return std::string(text.substr(start, text.find_last_not_of(" \t\r\n\f\v") - start + 1));
}

}  // namespace

// Runs the whole sign-in on the calling thread and blocks it through the browser wait and both
// requests. Each step returns at its first error, and no account is returned unless the token
// answer, the profile and an id_token are all there.
Result<GoogleAccount> google_sign_in(const SignInSettings& settings, const SignInHost& host,
                                     const std::optional<std::string>& prompt, bool youtube) {
    if (!settings.google.configured()) return fail(fmt::runtime(kNotSetUp), "Google");
    // Port 0 lets the system choose a free port, unlike Discord's fixed one. Binding comes first
    // because the redirect address contains the port, and because the listener must exist before
    // the browser can be sent back to it.
    auto listener = Listener::bind_loopback(0);
    if (!listener) return fail("Failed to bind callback server: {}", listener.error().message);
    const std::uint16_t port = listener->port();
    auto consent = detail::prepare_consent(port);
    if (!consent) return tl::unexpected(consent.error());
    std::string chosen_prompt = trimmed(prompt.value_or(""));
    // An absent, empty or blank prompt all end up as "consent". Together with access_type=offline
    // this asks Google for a refresh token even when the user has agreed before.
    if (chosen_prompt.empty()) chosen_prompt = "consent";
    std::string scope = "openid email profile";
    if (youtube) scope += fmt::format(" {}", kYouTubeScope);

    // Values that may hold spaces or URL punctuation are percent-encoded, so the scope begins
    // "openid%20email%20profile". Only the challenge is sent here; the verifier stays in `consent`
    // until the code exchange. Scopes granted earlier are merged in only for a YouTube request.
    const std::string url = fmt::format(
        "{}/o/oauth2/v2/auth?client_id={}&redirect_uri={}&response_type=code&scope={}&state={}"
        "&access_type=offline&prompt={}&include_granted_scopes={}&code_challenge={}&code_challenge_method=S256",
        settings.addresses.google_accounts, settings.google.id, percent_encode(consent->redirect_uri),
        percent_encode(scope), consent->state, percent_encode(chosen_prompt), youtube ? "true" : "false",
        consent->proof.challenge);
    kLog.info("Opening browser for Google OAuth (port {})", port);
    // `page` is not read again, but it must remain a local of this function: dropping it early
    // would delete the file while the browser may still be loading it.
    auto page = detail::open_consent(host, url);
    if (!page) return tl::unexpected(page.error());

    auto redirect = detail::await_redirect(host, std::move(*listener), consent->state, SuccessPage::google);
    // An exception in the receiver is reported as a task error; its ordinary failures, such as a
    // timeout, a cancel or a declined consent, come under "Auth error" below.
    if (redirect.task_failed) return fail("Task error: {}", redirect.code.error().message);
    if (!redirect.code) return fail("Auth error: {}", redirect.code.error().message);
    kLog.info("Received OAuth code, exchanging for tokens...");

    // redirect_uri must be the same text the authorization address carried, and the verifier must
    // match the challenge sent there, or the provider refuses the code.
    auto tokens = request_tokens(settings,
                                 {{"code", *redirect.code},
                                  {"client_id", settings.google.id},
                                  {"client_secret", settings.google.secret},
                                  {"redirect_uri", consent->redirect_uri},
                                  {"grant_type", "authorization_code"},
                                  {"code_verifier", consent->proof.verifier}},
                                 "Token exchange failed");
    if (!tokens) return tl::unexpected(tokens.error());
    auto profile = read_profile(settings, tokens->access_token);
    if (!profile) return tl::unexpected(profile.error());
    // The sign-in insists on an id_token, whereas google_refresh accepts an answer without one.
    if (!tokens->id_token) return fail_text("Google did not return an id_token (scope must include openid)");

    // Logs just the number of scopes, as "Some(3)", or "None" when the answer has no scope field.
    const std::string scopes =
        tokens->scope ? fmt::format("Some({})", split_scopes(*tokens->scope).size()) : std::string("None");
    // The account's id alone: its name and e-mail are personal data, which the log never holds.
    kLog.info("Google OAuth success: id={} scopes={}", profile->id, scopes);
    // The profile is moved from here, so the log line that reads its id has to come before.
    return with_tokens(std::move(*profile), *tokens, *tokens->id_token, tokens->refresh_token);
}

// Needs no listener, state or proof key, only the stored refresh token. The profile is fetched
// again, so the returned account carries current texts along with the new access token.
Result<GoogleAccount> google_refresh(const SignInSettings& settings, const std::string& refresh_token) {
    if (!settings.google.configured()) return fail(fmt::runtime(kNotSetUp), "Google");
    auto tokens = request_tokens(settings,
                                 {{"refresh_token", refresh_token},
                                  {"client_id", settings.google.id},
                                  {"client_secret", settings.google.secret},
                                  {"grant_type", "refresh_token"}},
                                 "Token refresh failed");
    if (!tokens) return tl::unexpected(tokens.error());
    // A refresh answer may omit the refresh token; the one passed in is then carried over, so the
    // caller can store the result without losing it. A newly issued token takes precedence.
    const std::string kept = tokens->refresh_token.value_or(refresh_token);
    auto profile = read_profile(settings, tokens->access_token);
    if (!profile) return tl::unexpected(profile.error());
    // A missing id_token becomes an empty text here, so callers must be ready for that.
    return with_tokens(std::move(*profile), *tokens, tokens->id_token.value_or(""), kept);
}

}  // namespace vantor::sign_in
