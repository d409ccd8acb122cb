// Discord sign-in on its fixed loopback port. Only the access token leaves this file: Discord's
// refresh token is read and dropped.

#include "flow.hpp"
#include "vantor/base/log.hpp"
#include "vantor/http/client.hpp"
#include "vantor/sign-in/url_text.hpp"

namespace vantor::sign_in {
namespace {

constexpr log::Target kLog{"vantor_desk_lib::commands"};
constexpr std::chrono::seconds kRequestLimit{10};  // whole exchange, per request

Result<std::string> read_access_token(const std::string& body) {
    auto doc = detail::object_body(body);
    if (!doc) return tl::unexpected(doc.error());
    auto access = detail::text_member(*doc, "access_token");
    if (!access) return access;
    if (auto type = detail::text_member(*doc, "token_type"); !type) return type;
    auto expires = detail::optional_unsigned(*doc, "expires_in");
    if (!expires) return tl::unexpected(expires.error());
    if (!*expires) return fail_text("missing field `expires_in`");
    if (auto refresh = detail::optional_text(*doc, "refresh_token"); !refresh) return tl::unexpected(refresh.error());
    return access;
}

Result<json::Value> read_user(const std::string& body, const std::string& access_token) {
    auto doc = detail::object_body(body);
    if (!doc) return tl::unexpected(doc.error());
    auto id = detail::text_member(*doc, "id");
    auto username = detail::text_member(*doc, "username");
    auto global_name = detail::optional_text(*doc, "global_name");
    auto avatar = detail::optional_text(*doc, "avatar");
    if (!id) return tl::unexpected(id.error());
    if (!username) return tl::unexpected(username.error());
    if (!global_name) return tl::unexpected(global_name.error());
    if (!avatar) return tl::unexpected(avatar.error());
    auto nullable = [](const std::optional<std::string>& text) { return text ? json::Value(*text) : json::Value(); };
    return json::object({{"id", *id},
                         {"username", *username},
                         {"global_name", nullable(*global_name)},
                         {"avatar", nullable(*avatar)},
                         {"access_token", access_token}});
}

}  // namespace

Result<json::Value> discord_sign_in(const SignInSettings& settings, const SignInHost& host) {
    if (!settings.discord.configured()) return fail(fmt::runtime(kNotSetUp), "Discord");
    auto listener = Listener::bind_loopback(kDiscordPort);
    if (!listener)
        return fail(
            "Discord 認証用ポート {} を確保できませんでした ({}). 既に同じ認証が走っている可能性があります — "
            "一旦アプリを再起動してください。",
            kDiscordPort, listener.error().message);
    const std::string redirect_uri = fmt::format("http://127.0.0.1:{}", kDiscordPort);
    auto state = make_state();
    if (!state) return tl::unexpected(state.error());
    const std::string url = fmt::format(
        "{}/oauth2/authorize?client_id={}&response_type=code&redirect_uri={}&scope=identify&state={}&prompt=consent",
        settings.addresses.discord, settings.discord.id, percent_encode(redirect_uri), *state);
    kLog.info("Opening browser for Discord OAuth (port {})", kDiscordPort);
    if (auto opened = host.open_url(url); !opened) return fail("Failed to open browser: {}", opened.error().message);

    auto redirect = detail::await_redirect(host, std::move(*listener), std::move(*state), SuccessPage::discord);
    if (redirect.task_failed) return fail("Join error: {}", redirect.code.error().message);
    if (!redirect.code) return tl::unexpected(redirect.code.error());

    auto exchanged =
        http::outbound::perform({.method = http::outbound::Request::Method::post,
                                 .url = settings.addresses.discord + "/api/oauth2/token",
                                 .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                                 .body = http::outbound::form_encode({{"client_id", settings.discord.id},
                                                                      {"client_secret", settings.discord.secret},
                                                                      {"grant_type", "authorization_code"},
                                                                      {"code", *redirect.code},
                                                                      {"redirect_uri", redirect_uri}}),
                                 .timeout = kRequestLimit});
    if (!exchanged) return fail("Token exchange failed: {}", exchanged.error().message);
    if (!exchanged->success()) return fail("Token exchange failed: {}", exchanged->body);
    auto access_token = read_access_token(exchanged->body);
    if (!access_token) return fail("Token parse error: {}", access_token.error().message);

    auto user = http::outbound::perform({.url = settings.addresses.discord + "/api/users/@me",
                                         .headers = {{"Authorization", "Bearer " + *access_token}},
                                         .body = {},
                                         .timeout = kRequestLimit});
    if (!user) return fail("Profile fetch failed: {}", user.error().message);
    if (!user->success()) return fail_text(std::string(kProfileFailed));
    auto account = read_user(user->body, *access_token);
    if (!account) return fail("Profile parse error: {}", account.error().message);
    // The account's id alone, as for Google: no name of the user's in the log.
    kLog.info("Discord OAuth success: id={}", account->find("id")->as_string());
    return account;
}

}  // namespace vantor::sign_in
