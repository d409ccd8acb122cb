#pragma once
/// Renders the page's command-wrapper module and its types from the core's declarations.

#include <string>

namespace vantor::commands {

/// The whole text of frontend/src/shared/ipc/commands.ts. Lines stay within the page's formatter
/// width, laid out as that formatter lays them, so the file passes its check unchanged.
[[nodiscard]] std::string render_commands_ts();

/// The whole text of frontend/src/shared/ipc/records.ts: the command names, the enumerations and
/// the declared records, importing nothing.
[[nodiscard]] std::string render_records_ts();

}  // namespace vantor::commands
