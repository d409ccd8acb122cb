/*
 * Checks how settings are put together from build defaults and VANTOR_* environment variables, and
 * which values are refused. Each test sets variables, calls a reader function and compares the
 * result, which reflects the environment at the moment of the call. The environment is shared by
 * the whole process, so the tests unset what they set; a leftover value would change the defaults
 * seen by later tests. Refused values fall back to a default, to another address or to an empty
 * string, depending on the setting.
 */
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include <gtest/gtest.h>

#include "vantor/app/settings.hpp"

namespace vantor::app {
namespace {

TEST(Settings, EnvironmentOverridesTheBuildDefaults) {
    ::setenv("VANTOR_LOG", "warn,audio_engine=debug", 1);
    ::setenv("VANTOR_LOG_STYLE", "sometimes", 1);
    ::setenv("VANTOR_KEY_FILE", "/tmp/key", 1);
    ::setenv("VANTOR_UPDATE_PUBLIC_KEY", "attacker's key", 1);
    Settings settings = settings_from_environment();
    EXPECT_EQ(settings.log.filter, "warn,audio_engine=debug");
    // "sometimes" is not a known style, so the setting falls back to automatic instead of failing.
    EXPECT_EQ(settings.log.style, log::Style::automatic);
    EXPECT_EQ(settings.key_file, "/tmp/key");
    // The variable for this key was set above, yet its value must not show up: unlike the key
    // file, the update key cannot be replaced from the environment.
    EXPECT_EQ(settings.update_public_key, "");
    for (const char* name : {"VANTOR_LOG", "VANTOR_LOG_STYLE", "VANTOR_KEY_FILE", "VANTOR_UPDATE_PUBLIC_KEY"}) {
        ::unsetenv(name);
    }
    // With the variables gone, a fresh read gives the default filter again.
    EXPECT_EQ(settings_from_environment().log.filter, "info");
}

TEST(Settings, DiscordsRedirectStaysOnItsRegisteredPortUnlessAPortIsSet) {
    EXPECT_EQ(sign_in_settings_from_environment().discord_port, 53917);
    // Zero is accepted as it stands. 65536 is one more than a 16-bit port can hold, "4o123" has a
    // letter among its digits, and an empty value counts like an unset one; all of these give the
    // default port, as does a negative number.
    for (const auto& [set, port] : std::initializer_list<std::pair<const char*, std::uint16_t>>{
             {"0", 0}, {"40123", 40123}, {"65536", 53917}, {"-1", 53917}, {"4o123", 53917}, {"", 53917}}) {
        ::setenv("VANTOR_DISCORD_REDIRECT_PORT", set, 1);
        EXPECT_EQ(sign_in_settings_from_environment().discord_port, port) << '"' << set << '"';
    }
    ::unsetenv("VANTOR_DISCORD_REDIRECT_PORT");
}

TEST(Settings, TheScrambleKeyIsSixteenAsciiCharacters) {
    const std::string kBuildDefaultKey = "VtrSetlist7Qm2xK";
    EXPECT_EQ(settings_from_environment().setlist_scramble_key, kBuildDefaultKey);
    ::setenv("VANTOR_SETLIST_SCRAMBLE_KEY", "0123456789abcdef", 1);
    EXPECT_EQ(settings_from_environment().setlist_scramble_key, "0123456789abcdef");
    ::testing::internal::CaptureStderr();
    // The values fail for different reasons: too short, 17 characters, and a non-ASCII letter. In
    // UTF-8 the last one takes 14 + 2 = 16 bytes, so a check of the byte length alone would let it
    // through. The stderr capture around the loop has to be ended before another begins, as
    // GoogleTest allows one at a time.
    for (const char* refused : {"short", "0123456789abcdef0", "0123456789abcdé"}) {
        ::setenv("VANTOR_SETLIST_SCRAMBLE_KEY", refused, 1);
        EXPECT_EQ(settings_from_environment().setlist_scramble_key, kBuildDefaultKey) << refused;
    }
    (void)::testing::internal::GetCapturedStderr();
    ::unsetenv("VANTOR_SETLIST_SCRAMBLE_KEY");
}

TEST(Settings, PlainHttpOnlyForAnOverriddenLoopbackAddress) {
    ::testing::internal::CaptureStderr();
    // The flag says whether the address came from an override, and kept is the expected return
    // value, empty for a refused address.
    struct Case {
        const char* url;
        bool overridden;
        const char* kept;
    };
    const Case cases[] = {
        {"https://api.example.org", false, "https://api.example.org"},
        {"http://127.0.0.1:8080/api", true, "http://127.0.0.1:8080/api"},
        {"http://localhost", true, "http://localhost"},
        {"http://[::1]:9000", true, "http://[::1]:9000"},
        {"http://127.0.0.1:8080", false, ""},
        {"http://api.example.org", true, ""},
        {"http://localhost.example.org", true, ""},
        {"ftp://api.example.org", true, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(checked_web_service_url(c.url, c.overridden), c.kept) << c.url;
    (void)::testing::internal::GetCapturedStderr();
}

// The page learns where the player and sign-in windows go, checked like every address, and no
// secret comes with them.
TEST(Settings, ThePageReceivesTheVideoServiceAndAccountsAddressesOnly) {
    ::setenv("VANTOR_GOOGLE_CLIENT_SECRET", "do-not-tell", 1);
    // The whole JSON text is compared, so a field added to the page settings fails here, including
    // the client secret set just above.
    EXPECT_EQ(json::write(page_settings(settings_from_environment())),
              R"({"youtube_url":"https://www.youtube.com","google_accounts_url":"https://accounts.google.com"})");
    ::setenv("VANTOR_YOUTUBE_URL", "https://127.0.0.1:8443", 1);
    EXPECT_EQ(settings_from_environment().youtube_url, "https://127.0.0.1:8443");
    ::testing::internal::CaptureStderr();
    ::setenv("VANTOR_YOUTUBE_URL", "http://watch.example.org", 1);
    // A refused override leaves this address empty; it does not return to the default one.
    EXPECT_EQ(settings_from_environment().youtube_url, "");
    (void)::testing::internal::GetCapturedStderr();
    ::unsetenv("VANTOR_YOUTUBE_URL");
    ::unsetenv("VANTOR_GOOGLE_CLIENT_SECRET");
}

// The public pages live under the web service unless a site of their own is set; a refused address
// falls back the same way rather than turning them off.
TEST(Settings, ThePublicSiteFallsBackToTheWebService) {
    ::setenv("VANTOR_WEB_SERVICE_URL", "https://api.example.org", 1);
    EXPECT_EQ(public_site_url_from_environment(), "https://api.example.org");
    ::setenv("VANTOR_PUBLIC_SITE_URL", "https://songs.example.org", 1);
    // Once set, the site's own address wins over the web service address, which is still set.
    EXPECT_EQ(settings_from_environment().public_site_url, "https://songs.example.org");
    ::testing::internal::CaptureStderr();
    ::setenv("VANTOR_PUBLIC_SITE_URL", "http://songs.example.org", 1);
    // The http address is refused, and the result is the web service address set at the top of the
    // test.
    EXPECT_EQ(public_site_url_from_environment(), "https://api.example.org");
    (void)::testing::internal::GetCapturedStderr();
    ::unsetenv("VANTOR_PUBLIC_SITE_URL");
    EXPECT_EQ(settings_from_environment().x_url, "https://x.com");
    ::unsetenv("VANTOR_WEB_SERVICE_URL");
    // With neither variable set there is nothing to fall back to, so the address is empty. The web
    // service variable has to be removed before this call.
    EXPECT_EQ(public_site_url_from_environment(), "");
}

// The legal pages are links only when set; a plain http address is refused like any other.
TEST(Settings, TheLegalPagesAreCheckedAddresses) {
    // Has to run before the variables are set below.
    EXPECT_EQ(settings_from_environment().legal_pages.terms, "");
    ::setenv("VANTOR_TERMS_URL", "https://example.org/terms", 1);
    ::setenv("VANTOR_PRIVACY_URL", "http://example.org/privacy", 1);
    ::testing::internal::CaptureStderr();
    // Both addresses are read in one call but judged separately: the refused privacy address does
    // not affect the accepted terms address.
    const LegalPages pages = legal_pages_from_environment();
    (void)::testing::internal::GetCapturedStderr();
    EXPECT_EQ(pages.terms, "https://example.org/terms");
    EXPECT_EQ(pages.privacy, "");
    ::unsetenv("VANTOR_TERMS_URL");
    ::unsetenv("VANTOR_PRIVACY_URL");
}

}  // namespace
}  // namespace vantor::app
