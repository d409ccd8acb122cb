/*
 * Builds the settings from environment variables, with the build's defaults where a variable is
 * not set. Addresses pass through checked_address, which turns a refused one into the empty text,
 * so callers must expect empty addresses. The key and the port fall back to their built-in values
 * instead. The functions read the environment anew on each call and keep nothing.
 */
#include "vantor/app/settings.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "vantor/app/build_defaults.hpp"
#include "vantor/base/log.hpp"
#include "vantor/process/environment.hpp"

namespace vantor::app {
namespace {

std::string overridable(const char* variable, const char* build_default) {
    return process::variable(variable).value_or(build_default);
}

// The names are matched exactly, in lower case; other text, such as "Always", means automatic.
log::Style style_named(const std::string& name) {
    if (name == "always") return log::Style::always;
    if (name == "never") return log::Style::never;
    return log::Style::automatic;
}

bool is_loopback_http(std::string_view url) {
    constexpr std::string_view kScheme = "http://";
    if (!url.starts_with(kScheme)) return false;
    std::string_view rest = url.substr(kScheme.size());
    std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    // The IPv6 address holds colons itself, so it is matched before the cut at the first colon,
    // which would leave only "[" of "[::1]:8080". After the bracket only a port may follow.
    if (host.starts_with("[::1]")) return host.size() == 5 || host[5] == ':';
    host = host.substr(0, host.find(':'));
    return host == "localhost" || host.starts_with("127.");
}

}  // namespace

namespace {

std::string checked_address(std::string_view what, const std::string& url, bool overridden) {
    if (url.empty() || url.starts_with("https://") || (overridden && is_loopback_http(url))) return url;
    constexpr log::Target kLog{"vantor_desk_lib"};
    kLog.warn("{} {} refused: it must be https (plain http only for an overridden loopback address)", what, url);
    return {};
}

}  // namespace

std::string checked_web_service_url(const std::string& url, bool overridden) {
    return checked_address("web-service address", url, overridden);
}

namespace {

// A key of the wrong form is replaced by the built-in one, which is not checked itself. The
// warning leaves out the key's text.
std::string checked_scramble_key(const std::string& key) {
    // Accepts 0x21 to 0x7e, so a space is refused too. Bytes above 0x7f fail either way: as a
    // signed char they are negative, as an unsigned one too large.
    const bool ascii = std::all_of(key.begin(), key.end(), [](char c) { return c > 0x20 && c < 0x7f; });
    if (key.size() == 16 && ascii) return key;
    constexpr log::Target kLog{"vantor_desk_lib"};
    kLog.warn("set-list scramble key refused: it must be 16 printable ASCII characters");
    return build::kSetlistScrambleKey;
}

}  // namespace

LogSettings log_settings_from_environment() {
    return {overridable("VANTOR_LOG", build::kLogFilter),
            style_named(overridable("VANTOR_LOG_STYLE", build::kLogStyle))};
}

Settings settings_from_environment() {
    return {
        .web_service_url = web_service_url_from_environment(),
        .public_site_url = public_site_url_from_environment(),
        .legal_pages = legal_pages_from_environment(),
        .update_public_key = built_in_update_key(),
        .key_file = overridable("VANTOR_KEY_FILE", build::kKeyFile),
        .setlist_scramble_key =
            checked_scramble_key(overridable("VANTOR_SETLIST_SCRAMBLE_KEY", build::kSetlistScrambleKey)),
        .log = log_settings_from_environment(),
        .youtube_url = youtube_url_from_environment(),
        .x_url = x_url_from_environment(),
        .sign_in = sign_in_settings_from_environment(),
    };
}

std::string web_service_url_from_environment() {
    // The second argument tells whether the variable is set, not whether its value differs from
    // the default: setting it to the same loopback address is enough to allow plain http.
    return checked_web_service_url(overridable("VANTOR_WEB_SERVICE_URL", build::kWebServiceUrl),
                                   process::variable("VANTOR_WEB_SERVICE_URL").has_value());
}

std::string public_site_url_from_environment() {
    std::string url =
        checked_address("public site address", overridable("VANTOR_PUBLIC_SITE_URL", build::kPublicSiteUrl),
                        process::variable("VANTOR_PUBLIC_SITE_URL").has_value());
    // An empty or refused site address falls back to the web service's, which is read and checked
    // again and may be empty as well.
    return url.empty() ? web_service_url_from_environment() : url;
}

LegalPages legal_pages_from_environment() {
    // Each page is checked on its own, so a refused address empties that page and leaves the
    // other.
    auto page = [](const char* variable, const char* build_default) {
        return checked_address("legal page address", overridable(variable, build_default),
                               process::variable(variable).has_value());
    };
    return {.terms = page("VANTOR_TERMS_URL", build::kTermsUrl),
            .privacy = page("VANTOR_PRIVACY_URL", build::kPrivacyUrl)};
}

std::string youtube_url_from_environment() {
    return checked_address("video service address", overridable("VANTOR_YOUTUBE_URL", build::kYoutubeUrl),
                           process::variable("VANTOR_YOUTUBE_URL").has_value());
}

std::string origin_of(std::string_view address) {
    const auto colon = address.find("://");
    if (colon == std::string_view::npos) return {};
    std::string origin;
    // The scheme is copied together with its "://", which is why the comparisons below include it.
    for (char c : address.substr(0, colon + 3))
        origin += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (origin != "http://" && origin != "https://") return {};
    const auto rest = address.substr(colon + 3);
    const auto authority = rest.substr(0, rest.find_first_of("/?#"));
    // Text before an @ is not part of an origin, and a backslash is read as a slash by some URL
    // parsers, so both are turned down rather than interpreted.
    if (authority.empty() || authority.find_first_of("@\\") != std::string_view::npos) return {};
    const std::string_view default_port = origin == "https://" ? ":443" : ":80";
    const auto host =
        authority.ends_with(default_port) ? authority.substr(0, authority.size() - default_port.size()) : authority;
    for (char c : host) origin += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return origin;
}

std::string x_url_from_environment() {
    return checked_address("social network address", overridable("VANTOR_X_URL", build::kXUrl),
                           process::variable("VANTOR_X_URL").has_value());
}

namespace {

/// VANTOR_DISCORD_REDIRECT_PORT: a port number, 0 for any free one; anything else keeps the
/// registered port with a warning.
std::uint16_t discord_port_from_environment() {
    const auto set = process::variable("VANTOR_DISCORD_REDIRECT_PORT");
    if (!set) return sign_in::kDiscordPort;
    std::uint16_t port = 0;
    const char* end = set->data() + set->size();
    // The whole text must be a number that fits 16 bits: "80a" stops before the end, "65536" is
    // out of range, and "-1" does not parse as unsigned.
    if (auto [last, error] = std::from_chars(set->data(), end, port); error == std::errc() && last == end) return port;
    constexpr log::Target kLog{"vantor_desk_lib"};
    kLog.warn("VANTOR_DISCORD_REDIRECT_PORT '{}' is not a port number: Discord's redirect stays on {}", *set,
              sign_in::kDiscordPort);
    return sign_in::kDiscordPort;
}

}  // namespace

sign_in::SignInSettings sign_in_settings_from_environment() {
    auto address = [](const char* variable, const char* build_default) {
        // Read once, so the value and the overridden flag come from the same lookup.
        const auto set = process::variable(variable);
        // A refused provider address gives the empty text, on which every request fails.
        return checked_address("sign-in provider address", set.value_or(build_default), set.has_value());
    };
    return {
        .google = {overridable("VANTOR_GOOGLE_CLIENT_ID", build::kGoogleClientId),
                   overridable("VANTOR_GOOGLE_CLIENT_SECRET", build::kGoogleClientSecret)},
        .discord = {overridable("VANTOR_DISCORD_CLIENT_ID", build::kDiscordClientId),
                    overridable("VANTOR_DISCORD_CLIENT_SECRET", build::kDiscordClientSecret)},
        .addresses = {.google_accounts = address("VANTOR_GOOGLE_ACCOUNTS_URL", build::kGoogleAccountsUrl),
                      .google_token = address("VANTOR_GOOGLE_TOKEN_URL", build::kGoogleTokenUrl),
                      .google_api = address("VANTOR_GOOGLE_API_URL", build::kGoogleApiUrl),
                      .discord = address("VANTOR_DISCORD_URL", build::kDiscordUrl)},
        .discord_port = discord_port_from_environment(),
    };
}

// Holds two addresses and nothing else: client secrets and the scramble key in Settings must not
// be added to what the page gets.
json::Value page_settings(const Settings& settings) {
    return json::object(
        {{"youtube_url", settings.youtube_url}, {"google_accounts_url", settings.sign_in.addresses.google_accounts}});
}

bool development_build() noexcept {
    return build::kDevelopment;
}

}  // namespace vantor::app
