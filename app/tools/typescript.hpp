#pragma once
/// Renders the page's command-wrapper module from the command declaration.

#include <string>

namespace vantor::commands {

/// The whole text of frontend/src/shared/ipc/commands.ts. Lines stay within the page's formatter
/// width, laid out as that formatter lays them, so the file passes its check unchanged.
[[nodiscard]] std::string render_commands_ts();

}  // namespace vantor::commands
