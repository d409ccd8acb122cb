#pragma once
/// The sign-ins' records as the commands answer them (JSON, snake_case fields).
///
///   GoogleAccount   {id, email, name, picture, id_token, access_token, access_token_expires_at?,
///                    granted_scopes?, refresh_token?}; absent ones are left out
///   DiscordAccount  {id, username, global_name, avatar, access_token}; absent names are null

#include "vantor/base/json.hpp"
#include "vantor/sign-in/providers.hpp"

namespace vantor::commands::records {

[[nodiscard]] json::Value google_account(sign_in::GoogleAccount account);
[[nodiscard]] json::Value discord_account(const sign_in::DiscordAccount& account);

}  // namespace vantor::commands::records
