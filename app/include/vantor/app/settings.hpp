#pragma once
/// The program's settings: one record, each value a build default (cmake/VantorSettings.cmake)
/// that a `VANTOR_*` variable of the same name overrides at run time. The update key has no
/// override: whoever can set the environment must not be able to choose which releases verify.
/// docs/configuration.md lists them.

#include <string>

#include "vantor/base/json.hpp"
#include "vantor/base/log.hpp"
#include "vantor/sign-in/providers.hpp"

namespace vantor::app {

struct LogSettings {
    std::string filter;  ///< VANTOR_LOG: "info", "warn,audio_engine=debug"
    log::Style style;    ///< VANTOR_LOG_STYLE: auto, always or never
};

/// The maker's documents that signing in agrees to, opened in the system browser.
struct LegalPages {
    std::string terms;    ///< VANTOR_TERMS_URL
    std::string privacy;  ///< VANTOR_PRIVACY_URL
};

struct Settings {
    std::string web_service_url;  ///< VANTOR_WEB_SERVICE_URL, checked; empty: online features are off
    /// VANTOR_PUBLIC_SITE_URL, checked like the web-service address: where the public pages
    /// ("/u/<id>") live; empty: under the web-service address.
    std::string public_site_url;
    /// Checked like the web-service address; empty (or refused): the sign-in screens name the
    /// documents without a link.
    LegalPages legal_pages;
    std::string update_public_key;  ///< build only; empty: updates are off
    std::string key_file;           ///< VANTOR_KEY_FILE; empty: the credential store
    /// VANTOR_SETLIST_SCRAMBLE_KEY: 16 ASCII characters; files written under one key open only
    /// under the same, so anything else falls back to the build default with a warning.
    std::string setlist_scramble_key;
    LogSettings log;
    /// VANTOR_YOUTUBE_URL, checked like the web-service address: where the player window finds
    /// the watch pages. The page receives it with the Google accounts address (sign-in windows).
    std::string youtube_url;
    /// VANTOR_X_URL, checked the same way: the social network under which a profile's X link
    /// is its address, "/" and the user name.
    std::string x_url;
    /// VANTOR_GOOGLE_CLIENT_ID, VANTOR_GOOGLE_CLIENT_SECRET, VANTOR_DISCORD_CLIENT_ID,
    /// VANTOR_DISCORD_CLIENT_SECRET (empty: that sign-in is off) and the provider addresses
    /// VANTOR_GOOGLE_ACCOUNTS_URL, VANTOR_GOOGLE_TOKEN_URL, VANTOR_GOOGLE_API_URL, VANTOR_DISCORD_URL
    /// (checked like the web-service address), and VANTOR_DISCORD_REDIRECT_PORT (Discord's
    /// registered 53917 unless set; 0 takes any free port, for the tests' stand-in). Secrets:
    /// never logged, never sent to the page.
    sign_in::SignInSettings sign_in;
};

/// Read before anything else runs, so that the log exists before the ".env" files are read.
[[nodiscard]] LogSettings log_settings_from_environment();

[[nodiscard]] Settings settings_from_environment();

/// The web-service address alone, checked as `checked_web_service_url` does.
[[nodiscard]] std::string web_service_url_from_environment();

/// The public pages' address, checked the same way; the web-service address when unset or refused.
[[nodiscard]] std::string public_site_url_from_environment();

/// The terms and privacy pages, each checked the same way; empty when unset or refused.
[[nodiscard]] LegalPages legal_pages_from_environment();

/// The video service's address, checked the same way; empty when refused.
[[nodiscard]] std::string youtube_url_from_environment();

/// The origin of an http(s) address as a browser names it in a handshake: scheme and host in
/// lower case, and the port unless it is the scheme's default ("https://host", "http://host:8080").
/// Empty for anything else, an address with user information among it.
[[nodiscard]] std::string origin_of(std::string_view address);

/// The social network's address, checked the same way; empty when refused.
[[nodiscard]] std::string x_url_from_environment();

/// The sign-in part alone, read again at each sign-in so that nothing secret is kept around.
[[nodiscard]] sign_in::SignInSettings sign_in_settings_from_environment();

/// The web-service address as the features may use it: https, or plain http only when the
/// environment overrode it with a loopback address (a local test server). Anything else is
/// refused with a warning and gives the empty address, which turns the online features off.
[[nodiscard]] std::string checked_web_service_url(const std::string& url, bool overridden);

/// The minisign key that releases must verify against: the build's, never the environment's.
[[nodiscard]] const char* built_in_update_key() noexcept;
/// What the page may know of the settings (the shell's "app.settings"): the addresses of the
/// video service and of Google's account pages, which its player and sign-in windows open.
[[nodiscard]] json::Value page_settings(const Settings& settings);

/// Whether ".env" files are looked for above the working folder (VANTOR_DEVELOPMENT builds).
[[nodiscard]] bool development_build() noexcept;

}  // namespace vantor::app
