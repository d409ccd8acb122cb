#pragma once
/// The configuration built into the program: identity, the main window, the development and
/// packaging settings, the update source, and the capability that tells the shell what the
/// program's page may call. Built once at start-up and only read afterwards.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vantor/base/result.hpp"
#include "vantor/web-shell/shell.hpp"

namespace vantor::app_config {

inline constexpr std::string_view kProductName = "Vantor Studio";
inline constexpr std::string_view kVersion = "0.7.11";
inline constexpr std::string_view kIdentifier = "com.norvika.vantor-desk";
inline constexpr std::string_view kPackageName = "vantor-desk";

struct SemanticVersion {
    unsigned major = 0, minor = 0, patch = 0;
    friend bool operator==(SemanticVersion, SemanticVersion) = default;
};

/// "0.7.11" -> {0, 7, 11}; a pre-release or build part, a leading zero or anything else fails.
[[nodiscard]] Result<SemanticVersion> parse_version(std::string_view text);

struct PackageInfo {
    std::string name;
    SemanticVersion version;
    std::string authors;
    std::string description;
    std::string package_name;
};

struct DevelopmentSettings {
    std::string dev_server_url;  ///< where a development page server would run
    std::string frontend_dist;   ///< the built page, relative to the front end's configuration folder
};

struct UpdaterSettings {
    std::vector<std::string> endpoints;  ///< the release manifest; empty while no service is set
    std::string pubkey;                  ///< minisign public key, Base64 of its two-line text
};

/// What the build's settings supply (the settings record resolves the environment overrides).
struct ContextSettings {
    std::string web_service_url;
    std::string update_public_key;
};

struct AppContext {
    std::string product_name;
    SemanticVersion version;
    std::string identifier;
    PackageInfo package;
    web_shell::WindowOptions main_window;
    DevelopmentSettings development;
    UpdaterSettings updater;
    web_shell::FileTable page;
    /// PNG images of the window icon, 32 pixels first.
    std::vector<std::string> icons;
    web_shell::Capability capability;
    web_shell::FetchScope fetch_scope;
};

/// Assembles the context around the page's file table. Fails only on a built-in value that does
/// not parse.
[[nodiscard]] Result<AppContext> build_app_context(web_shell::FileTable page, const ContextSettings& settings);

/// The program's capability: the windows it covers and the shell operations it grants there.
[[nodiscard]] web_shell::Capability make_capability();

/// The shell's options filled from the context; the caller adds the data folder, the command
/// handler, the start-up hook and the test switch.
[[nodiscard]] web_shell::ShellOptions shell_options(const AppContext& context);

}  // namespace vantor::app_config
