// Discord sign-in on its fixed loopback port. Only the access token leaves this file: Discord's
// refresh token is read and dropped.

#include "flow.hpp"
#include "vantor/base/log.hpp"
#include "vantor/sign-in/url_text.hpp"

namespace vantor::sign_in {
namespace {

constexpr log::Target kLog = log::kCommands;

/// Only `access_token` is used; the rest is read so that a broken answer is refused.
struct TokenAnswer {
    std::string access_token, token_type;
    std::uint64_t expires_in = 0;
    std::optional<std::string> refresh_token;
};

struct User {
    std::string id, username;
    std::optional<std::string> global_name, avatar;
};

}  // namespace
}  // namespace vantor::sign_in

namespace vantor::json {

template <>
struct Record<sign_in::TokenAnswer> {
    using T = sign_in::TokenAnswer;
    static constexpr std::string_view name = "DiscordTokenResponse";
    static constexpr auto members = std::tuple{
        member("access_token", &T::access_token, Presence::required),
        member("token_type", &T::token_type, Presence::required),
        member("expires_in", &T::expires_in, Presence::required),
        member("refresh_token", &T::refresh_token),
    };
};

template <>
struct Record<sign_in::User> {
    using U = sign_in::User;
    static constexpr std::string_view name = "DiscordUserInfo";
    static constexpr auto members = std::tuple{
        member("id", &U::id, Presence::required),
        member("username", &U::username, Presence::required),
        member("global_name", &U::global_name),
        member("avatar", &U::avatar),
    };
};

}  // namespace vantor::json

namespace vantor::sign_in {

Result<DiscordAccount> discord_sign_in(const SignInSettings& settings, const SignInHost& host) {
    if (!settings.discord.configured()) return fail(fmt::runtime(kNotSetUp), "Discord");
    auto listener = Listener::bind_loopback(settings.discord_port);
    // Restarting does not free a port that another program holds: the user must end that program
    // or move the redirect (the Discord application's redirect address names the port too).
    if (!listener)
        return fail(
            "Discord 認証用ポート {} は他のプログラムが使っています ({})。そのプログラムを終了するか、"
            "VANTOR_DISCORD_REDIRECT_PORT で別のポートを選び、Discord アプリのリダイレクト先 "
            "http://127.0.0.1:<ポート> にも登録してください。",
            settings.discord_port, listener.error().message);
    const std::uint16_t port = listener->port();
    auto consent = detail::prepare_consent(port);
    if (!consent) return tl::unexpected(consent.error());
    const std::string url = fmt::format(
        "{}/oauth2/authorize?client_id={}&response_type=code&redirect_uri={}&scope=identify&state={}&prompt=consent"
        "&code_challenge={}&code_challenge_method=S256",
        settings.addresses.discord, settings.discord.id, percent_encode(consent->redirect_uri), consent->state,
        consent->proof.challenge);
    kLog.info("Opening browser for Discord OAuth (port {})", port);
    auto page = detail::open_consent(host, url);
    if (!page) return tl::unexpected(page.error());

    auto redirect = detail::await_redirect(host, std::move(*listener), consent->state, SuccessPage::discord);
    if (redirect.task_failed) return fail("Join error: {}", redirect.code.error().message);
    if (!redirect.code) return tl::unexpected(redirect.code.error());

    auto tokens = detail::request_tokens<TokenAnswer>(settings.addresses.discord + "/api/oauth2/token",
                                                      {{"client_id", settings.discord.id},
                                                       {"client_secret", settings.discord.secret},
                                                       {"grant_type", "authorization_code"},
                                                       {"code", *redirect.code},
                                                       {"redirect_uri", consent->redirect_uri},
                                                       {"code_verifier", consent->proof.verifier}},
                                                      settings.request_limit, "Token exchange failed");
    if (!tokens) return tl::unexpected(tokens.error());
    const std::string& access_token = tokens->access_token;

    auto info = detail::fetch_profile<User>(settings.addresses.discord + "/api/users/@me", access_token,
                                            settings.request_limit);
    if (!info) return tl::unexpected(info.error());
    // The account's id alone, as for Google: no name of the user's in the log.
    kLog.info("Discord OAuth success: id={}", info->id);
    return DiscordAccount{std::move(info->id), std::move(info->username), std::move(info->global_name),
                          std::move(info->avatar), access_token};
}

}  // namespace vantor::sign_in
