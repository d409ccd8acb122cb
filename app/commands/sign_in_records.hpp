#pragma once
/// The sign-ins' records as the commands answer them (JSON, snake_case fields), as
/// `record_table.hpp` declares them: a Google account leaves out what it lacks, a Discord account
/// gives null for an absent name.

#include "vantor/base/json.hpp"
#include "vantor/sign-in/providers.hpp"

namespace vantor::commands::records {

[[nodiscard]] json::Value google_account(sign_in::GoogleAccount account);
[[nodiscard]] json::Value discord_account(const sign_in::DiscordAccount& account);

}  // namespace vantor::commands::records
