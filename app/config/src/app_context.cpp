#include "vantor/app-config/app_context.hpp"

#include <charconv>

#include "vantor/app-config/embedded.hpp"

namespace vantor::app_config {
namespace {

constexpr std::string_view kDescription = "歌枠配信のためのリアルタイム音声ミキサーとセットリスト管理";
constexpr std::string_view kUpdatePath = "/updates/latest.json";

web_shell::WindowOptions main_window() {
    web_shell::WindowOptions window;
    window.label = "main";
    window.url = "index.html";
    window.title = std::string(kProductName);
    window.size = {1280, 800};
    window.min_size = {1024, 600};
    return window;
}

/// The release manifest on the web-service host, with the service's scheme and port: the settings
/// admit plain http only for an overridden loopback address (a local test server).
std::vector<std::string> update_endpoints(std::string_view service_url) {
    const auto parts = web_shell::parse_http_url(service_url);
    if (!parts) return {};
    const bool literal_v6 = parts->host.find(':') != std::string::npos;
    std::string origin = parts->scheme + "://" + (literal_v6 ? "[" + parts->host + "]" : parts->host);
    const unsigned default_port = parts->scheme == "https" ? 443 : 80;
    if (parts->port != 0 && parts->port != default_port) origin += ":" + std::to_string(parts->port);
    return {origin + std::string(kUpdatePath)};
}

Result<std::vector<std::string>> window_icons() {
    std::vector<std::string> found;
    const web_shell::FileTable table(icons::files());
    for (const char* name : {"/vantor-desk-32.png", "/vantor-desk-48.png", "/vantor-desk-64.png",
                             "/vantor-desk-128.png", "/vantor-desk-256.png"}) {
        auto png = table.read(name);
        if (!png) return tl::unexpected(png.error());
        found.push_back(std::move(*png));
    }
    return found;
}

}  // namespace

Result<SemanticVersion> parse_version(std::string_view text) {
    SemanticVersion version;
    unsigned* parts[] = {&version.major, &version.minor, &version.patch};
    std::string_view rest = text;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto end = i < 2 ? rest.find('.') : rest.size();
        if (end == std::string_view::npos) return fail("Invalid version: {}", text);
        const auto digits = rest.substr(0, end);
        const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), *parts[i]);
        if (digits.empty() || error != std::errc{} || stop != digits.data() + digits.size() ||
            (digits.size() > 1 && digits.front() == '0')) {
            return fail("Invalid version: {}", text);
        }
        rest = i < 2 ? rest.substr(end + 1) : std::string_view();
    }
    return version;
}

Result<AppContext> build_app_context(web_shell::FileTable page, const ContextSettings& settings) {
    auto version = parse_version(kVersion);
    if (!version) return tl::unexpected(version.error());
    AppContext context;
    context.product_name = std::string(kProductName);
    context.version = *version;
    context.identifier = std::string(kIdentifier);
    context.package = {std::string(kProductName), *version, "", std::string(kDescription), std::string(kPackageName)};
    context.main_window = main_window();
    context.development = {"http://127.0.0.1:1420/", "../dist"};
    context.updater = {update_endpoints(settings.web_service_url), settings.update_public_key};
    context.page = page;
    auto icons = window_icons();
    if (!icons) return tl::unexpected(icons.error());
    context.icons = std::move(*icons);
    context.capability = make_capability();
    context.fetch_scope = web_shell::FetchScope(settings.web_service_url);
    return context;
}

web_shell::ShellOptions shell_options(const AppContext& context) {
    web_shell::ShellOptions options;
    options.product_name = context.product_name;
    options.version = std::string(kVersion);
    options.identifier = context.identifier;
    options.page = context.page;
    options.icons = context.icons;
    options.capability = context.capability;
    options.fetch_scope = context.fetch_scope;
    return options;
}

}  // namespace vantor::app_config
