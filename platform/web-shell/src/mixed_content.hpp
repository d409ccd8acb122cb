#pragma once
// A secure page reaching a plain loopback socket. WebKit blocks a ws:// connection from an
// https:// page as mixed content; the YouTube player's view needs exactly that to reach the local
// audio bridge, so its settings turn on the feature that runs insecure content and turn off the
// one that upgrades it to wss:// (which the bridge does not speak). No other view gets this.

#include "vantor/base/result.hpp"

struct _WebKitSettings;

namespace vantor::web_shell {

inline constexpr const char* kAllowInsecureFeature = "AllowRunningOfInsecureContent";
inline constexpr const char* kUpgradeMixedFeature = "UpgradeMixedContent";

/// Sets both features on `settings`. Fails, naming it, when this WebKit lacks either feature:
/// feature names change between releases.
[[nodiscard]] Status allow_loopback_from_secure_page(_WebKitSettings* settings);

/// Whether GTK can open a display here (WebKit's settings need one).
[[nodiscard]] bool display_available();

/// Applies the above to fresh settings and reads both features back. Needs a display.
[[nodiscard]] Status check_loopback_from_secure_page();

}  // namespace vantor::web_shell
