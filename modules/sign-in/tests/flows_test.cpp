#include <filesystem>

#include <gtest/gtest.h>

#include "stand_in.hpp"
#include "vantor/base/json.hpp"
#include "vantor/http-client/client.hpp"
#include "vantor/sign-in/providers.hpp"
#include "vantor/sign-in/redirect_receiver.hpp"

namespace vantor::sign_in {
namespace {

using namespace std::chrono_literals;

const stand_in::Account kAlice{"g-1", "alice@example.test", "Alice", "https://pictures.example.test/a"};

/// Both providers on the stand-in; the browser approves as `account` unless told otherwise.
class Flows : public ::testing::Test {
protected:
    stand_in::Server server;
    SignInSettings settings{{"google-client", "google-secret"},
                            {"1234567890123456789", "discord-secret"},
                            {server.address(), server.address(), server.address(), server.address()},
                            0};        // Discord's redirect on any free port: checkouts side by side do not meet
    std::vector<std::string> targets;  ///< what the desktop's handler was given
    std::vector<std::string> opened;   ///< the addresses the browser was sent to
    // When set, the redirect carries this in place of the state the sign-in chose.
    std::optional<std::string> state_override;
    bool with_code = true;
    // The handler reads the fixture's members at each call, so a test can change state_override or
    // with_code between two sign-ins on the same host.
    SignInHost host{[this](std::string_view target) -> Status {
                        targets.emplace_back(target);
                        // The address has to be taken out of the page now: the page is deleted by
                        // the time the sign-in returns.
                        opened.push_back(stand_in::opened_address(targets.back()));
                        server.consent(targets.back(), kAlice, state_override, with_code);
                        return ok();
                    },
                    5s};
};

TEST_F(Flows, GoogleSignInThenRefreshRotates) {
    auto account = google_sign_in(settings, host, std::nullopt, false);
    ASSERT_TRUE(account) << account.error().message;
    EXPECT_EQ(account->id, kAlice.id);
    EXPECT_EQ(account->name, kAlice.name);
    EXPECT_EQ(account->picture, kAlice.picture);
    EXPECT_FALSE(account->id_token.empty());
    EXPECT_FALSE(account->access_token.empty());
    EXPECT_TRUE(account->access_token_expires_at);
    EXPECT_TRUE(account->granted_scopes);
    ASSERT_TRUE(account->refresh_token);
    EXPECT_EQ(account->email, kAlice.email);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("&scope=openid%20email%20profile&state="), std::string::npos);
    EXPECT_NE(opened[0].find("&access_type=offline&prompt=consent&include_granted_scopes=false"), std::string::npos);
    // The stand-in exchanges a code issued for a challenge only against its verifier.
    EXPECT_NE(opened[0].find("&code_challenge_method=S256"), std::string::npos);

    // Copied, as the second refresh below needs the old token after a new one has replaced it.
    const std::string first = *account->refresh_token;
    auto refreshed = google_refresh(settings, first);
    ASSERT_TRUE(refreshed) << refreshed.error().message;
    ASSERT_TRUE(refreshed->refresh_token);
    const std::string second = *refreshed->refresh_token;
    EXPECT_NE(second, first);
    EXPECT_FALSE(server.refresh_token_valid(first));
    EXPECT_TRUE(google_refresh(settings, first).error().message.starts_with("Token refresh failed: "));

    // A refresh may be answered without these two members. The caller then gets the token it
    // passed in, and an empty id_token, where a full sign-in without an id_token fails.
    server.omit("refresh_token");
    server.omit("id_token");
    auto kept = google_refresh(settings, second);
    ASSERT_TRUE(kept);
    ASSERT_TRUE(kept->refresh_token);
    EXPECT_EQ(*kept->refresh_token, second) << "without a new one the old one is kept";
    EXPECT_EQ(kept->id_token, "");
}

TEST_F(Flows, GoogleFailuresSayWhere) {
    // A redirect with another state is refused and the wait goes on; its end says why.
    state_override = "forged";
    // The refused redirect does not end the wait, so this sign-in lasts its whole limit; the
    // shorter one keeps the test quick.
    host.redirect_limit = 1s;
    EXPECT_EQ(google_sign_in(settings, host, "  ", true).error().message, "Auth error: CSRF state mismatch");
    host.redirect_limit = 5s;
    // The addresses were noted before the sign-in failed, so they can still be checked here.
    EXPECT_NE(opened.back().find("youtube.readonly&state="), std::string::npos);
    EXPECT_NE(opened.back().find("&prompt=consent&include_granted_scopes=true"), std::string::npos);
    state_override.reset();

    // The token exchange still succeeds here, so the failure can only come from the profile
    // request after it.
    server.fail("/oauth2/v2/userinfo", 401);
    EXPECT_EQ(google_sign_in(settings, host, std::nullopt, false).error().message, kProfileFailed);
    server.reset_faults();
    server.fail("/token", 400);
    // The provider's answer is passed on in the message, body and all.
    EXPECT_EQ(google_sign_in(settings, host, std::nullopt, false).error().message,
              R"(Token exchange failed: {"error":"told to fail"})");
    server.reset_faults();
    server.omit("id_token");
    EXPECT_EQ(google_sign_in(settings, host, std::nullopt, false).error().message,
              "Google did not return an id_token (scope must include openid)");
}

TEST_F(Flows, WithoutClientSettingsNothingIsSent) {
    settings.google = {};
    // A client id with an empty secret counts as not set up, just as having neither does.
    settings.discord = {"1234567890123456789", ""};
    EXPECT_TRUE(
        google_sign_in(settings, host, std::nullopt, false).error().message.starts_with("sign-in is not set up"));
    EXPECT_TRUE(google_refresh(settings, "rt").error().message.starts_with("sign-in is not set up"));
    EXPECT_TRUE(discord_sign_in(settings, host).error().message.starts_with("sign-in is not set up"));
    // The check of the settings comes before any effect: no browser is opened and no request
    // reaches the server.
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(server.seen().empty());
}

/// A port that was free a moment ago.
std::uint16_t free_port() {
    // Port 0 lets the system choose. The probe is closed on return, which leaves the port free for
    // the sign-in to bind.
    auto probe = Listener::bind_loopback(0);
    EXPECT_TRUE(probe) << probe.error().message;
    return probe ? probe->port() : 0;
}

TEST_F(Flows, DiscordSignInAndItsFailures) {
    EXPECT_EQ(SignInSettings{}.discord_port, kDiscordPort) << "the port registered at Discord";
    // The port must be known beforehand, as the redirect_uri is compared below with its number in
    // it.
    settings.discord_port = free_port();
    auto account = discord_sign_in(settings, host);
    ASSERT_TRUE(account) << account.error().message;
    EXPECT_EQ(account->id, "g-1");
    EXPECT_EQ(account->username, "Alice");
    EXPECT_FALSE(account->global_name);
    EXPECT_FALSE(account->avatar);
    EXPECT_NE(opened[0].find(
                  fmt::format("redirect_uri=http%3A%2F%2F127.0.0.1%3A{}&scope=identify&state=", settings.discord_port)),
              std::string::npos);
    // The stand-in exchanges a code issued for a challenge only against its verifier.
    EXPECT_NE(opened[0].find("&prompt=consent&code_challenge="), std::string::npos);
    EXPECT_NE(opened[0].find("&code_challenge_method=S256"), std::string::npos);

    // A redirect with the right state but no code ends the wait at once, so unlike a forged state
    // it needs no shorter limit. The sign-ins of this test share one port, so each must have
    // released it before the next.
    with_code = false;
    EXPECT_EQ(discord_sign_in(settings, host).error().message, "認証コードが見つかりません");
    with_code = true;
    server.fail("/api/users/@me", 401);
    EXPECT_EQ(discord_sign_in(settings, host).error().message, kProfileFailed);
}

/// Every user of the computer can read a command line, so the state and the challenge must not
/// be on the desktop handler's: it gets a private page that forwards to the consent address.
TEST_F(Flows, TheConsentAddressReachesTheBrowserThroughAPrivatePage) {
    namespace fs = std::filesystem;
    // Filled in pairs, folder first and page second: sign-in i has its modes at 2 * i and 2 * i +
    // 1.
    std::vector<fs::perms> modes;
    // Replaces the fixture's handler, so `opened` stays empty here. The permissions are read
    // inside the call, while the page still exists.
    host.open_url = [&](std::string_view target) -> Status {
        targets.emplace_back(target);
        modes.push_back(fs::status(fs::path(target).parent_path()).permissions());
        modes.push_back(fs::status(target).permissions());
        server.consent(targets.back(), kAlice);
        return ok();
    };
    ASSERT_TRUE(google_sign_in(settings, host, std::nullopt, false));
    ASSERT_TRUE(discord_sign_in(settings, host));
    // An assertion, as the loop below indexes `modes` by the number of targets.
    ASSERT_EQ(targets.size(), 2u);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const std::string& target = targets[i];
        EXPECT_TRUE(target.starts_with("/")) << target;
        // The question mark stands for a query of any kind: the target has to be a bare file path.
        for (std::string_view secret : {"state", "code_challenge", "?"})
            EXPECT_EQ(target.find(secret), std::string::npos) << target;
        EXPECT_EQ(modes[2 * i], fs::perms::owner_all) << "the page's folder is the user's alone";
        EXPECT_EQ(modes[2 * i + 1], fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_FALSE(fs::exists(fs::path(target).parent_path())) << "the page outlives its sign-in";
    }
}

TEST_F(Flows, ASecondDiscordSignInFindsThePortTaken) {
    // Kept open to the end of the test, so that the sign-in's own bind of the same port fails.
    auto held = Listener::bind_loopback(0);
    ASSERT_TRUE(held);
    settings.discord_port = held->port();
    auto refused = discord_sign_in(settings, host);
    const std::string& says = refused.error().message;
    EXPECT_TRUE(
        says.starts_with(fmt::format("Discord 認証用ポート {} は他のプログラムが使っています", settings.discord_port)))
        << says;
    EXPECT_NE(says.find("VANTOR_DISCORD_REDIRECT_PORT"), std::string::npos) << "says how to choose another";
    EXPECT_EQ(says.find("再起動"), std::string::npos) << "a restart frees nothing";
    // The port is bound before the browser is sent anywhere, so the user sees no consent page
    // whose redirect could not be received.
    EXPECT_TRUE(opened.empty());
}

TEST_F(Flows, AStalledProviderEndsInATimeOut) {
    settings.request_limit = 500ms;
    // The stalls add up within this test, but each call meets just one: Discord's token path
    // differs from Google's "/token", and a refresh asks for no profile.
    server.stall("/api/oauth2/token");
    auto stalled = discord_sign_in(settings, host);
    // Just the start is compared, as it names the step; what follows is the reason given by the
    // HTTP client.
    EXPECT_TRUE(stalled.error().message.starts_with("Token exchange failed: ")) << stalled.error().message;
    // Google's two requests are bounded the same way, or a stalled provider holds the sign-in open.
    server.stall("/oauth2/v2/userinfo");
    auto google_stalled = google_sign_in(settings, host, std::nullopt, false);
    EXPECT_TRUE(google_stalled.error().message.starts_with("Profile fetch failed: ")) << google_stalled.error().message;
    server.stall("/token");
    google_stalled = google_refresh(settings, "rt");
    EXPECT_TRUE(google_stalled.error().message.starts_with("Token refresh failed: ")) << google_stalled.error().message;
}

TEST_F(Flows, AnAnswerWithAMemberTwiceOrMissingIsUnreadable) {
    // The token answer names access_token twice. Taking either value would be a guess, so both
    // providers' readers refuse the answer and name the member.
    server.repeat("access_token");
    EXPECT_TRUE(google_sign_in(settings, host, std::nullopt, false)
                    .error()
                    .message.starts_with("Token parse error: duplicate field `access_token`"));
    EXPECT_TRUE(discord_sign_in(settings, host)
                    .error()
                    .message.starts_with("Token parse error: duplicate field `access_token`"));
    server.reset_faults();
    // The same gap is judged by provider: Google's sign-in goes through without a lifetime,
    // Discord's stops at it.
    server.omit("expires_in");
    EXPECT_TRUE(google_sign_in(settings, host, std::nullopt, false)) << "optional for Google";
    EXPECT_TRUE(
        discord_sign_in(settings, host).error().message.starts_with("Token parse error: missing field `expires_in`"));
}

TEST_F(Flows, NoRedirectOrAServiceThatIsDownEndInAClearMessage) {
    host.open_url = [](std::string_view) { return ok(); };  // the user never finishes the consent
    host.redirect_limit = 300ms;
    // Google's sign-in puts "Auth error: " before the receiver's text, while Discord's passes it
    // on bare.
    EXPECT_EQ(google_sign_in(settings, host, std::nullopt, false).error().message,
              "Auth error: 認証がタイムアウトしました (2分)");
    EXPECT_EQ(discord_sign_in(settings, host).error().message, kTimeoutText);

    auto closed = Listener::bind_loopback(0);
    ASSERT_TRUE(closed);
    settings.addresses.google_token = fmt::format("http://127.0.0.1:{}", closed->port());
    // The new listener is bound while the old one is still open, so it gets another port; the
    // assignment then closes the old one, and the address set above leads nowhere.
    closed = Listener::bind_loopback(0);  // the port is closed again: nothing listens there
    EXPECT_TRUE(google_refresh(settings, "rt").error().message.starts_with("Token refresh failed: "));
}

/// What the page will do with the account: sign up at the web service, then renew its session.
TEST_F(Flows, TheWebServiceStandInSignsUpAndRotatesItsRefreshToken) {
    auto account = google_sign_in(settings, host, std::nullopt, false);
    ASSERT_TRUE(account);
    ASSERT_FALSE(account->id_token.empty());
    // Statuses such as 404 come back as ordinary responses to compare. A request that gets no
    // response makes value() throw, which fails the test.
    auto post = [&](const std::string& path, const json::Value& body) {
        return http_client::perform({.method = http_client::Request::Method::post,
                                     .url = server.address() + "/api/v1/" + path,
                                     .headers = {{"Content-Type", "application/json"}},
                                     .body = json::write(body),
                                     .timeout = std::nullopt})
            .value();
    };
    const json::Value login =
        json::object({{"id_token", account->id_token}, {"device_fingerprint", "fp_0"}, {"device_label", "test"}});
    // The order matters: the account is unknown until the sign-up, a second sign-up is refused,
    // and the same login succeeds at the end.
    EXPECT_EQ(post("auth/login", login).status, 404);
    auto signed_up = post("auth/signup", login);
    ASSERT_EQ(signed_up.status, 200);
    EXPECT_EQ(post("auth/signup", login).status, 400);
    const json::Value signed_up_body = json::parse(signed_up.body).value();
    // find gives a null pointer for a missing member, so this must stop the test before the next
    // line follows it.
    ASSERT_NE(signed_up_body.find("refresh_token"), nullptr);
    const std::string first = signed_up_body.find("refresh_token")->as_string();
    auto renewed = post("auth/refresh", json::object({{"refresh_token", first}}));
    ASSERT_EQ(renewed.status, 200);
    const json::Value renewed_body = json::parse(renewed.body).value();
    ASSERT_NE(renewed_body.find("refresh_token"), nullptr);
    EXPECT_NE(renewed_body.find("refresh_token")->as_string(), first);
    // The renewal used up the first token, so presenting it again is refused.
    EXPECT_EQ(post("auth/refresh", json::object({{"refresh_token", first}})).status, 401);
    EXPECT_EQ(post("auth/login", login).status, 200);
}

}  // namespace
}  // namespace vantor::sign_in
