#pragma once

namespace vantor::web_shell {

/// The page-side API `window.__vantor`, injected into "main" only.
extern const char* const kBridgeScript;

}  // namespace vantor::web_shell
