// Sign-in with the two providers and the sealed token files. The sign-ins are asynchronous
// commands that wait for the browser's redirect on a thread of their own, until the page gives
// up on them (`sign_in_cancel`). Settings are read at each call; a sign-in whose client is not
// configured sends nothing.

#include "commands/handlers.hpp"
#include "commands/sign_in_records.hpp"
#include "vantor/app/settings.hpp"
#include "vantor/sign-in/providers.hpp"
#include "vantor/sign-in/token_files.hpp"

namespace vantor::commands {
namespace {

// Gives a sign-in its way to open the browser and its cancel token. The lambda holds `context` by
// reference, so the context must outlive the sign-in. The token comes from the shared `sign_ins()`
// state, the same one that `sign_in_cancel` acts on, which is how a separate command can end the
// wait.
sign_in::SignInHost host(Context& context) {
    return {.open_url = [&context](std::string_view url) { return context.app.open_url(url); },
            .cancel = context.states.sign_ins().token()};
}

/// What the page may know of the online settings: the service's addresses, the legal pages and
/// which sign-ins have their client. Neither an id nor a secret leaves the core.
Result<json::Value> online_settings(Context&, const Arguments&) {
    const auto sign_in = app::sign_in_settings_from_environment();
    const auto legal = app::legal_pages_from_environment();
    return json::object({{"web_service_url", app::web_service_url_from_environment()},
                         {"public_site_url", app::public_site_url_from_environment()},
                         {"x_site_url", app::x_url_from_environment()},
                         {"terms_url", legal.terms},
                         {"privacy_url", legal.privacy},
                         {"youtube_api_url", sign_in.addresses.google_api},
                         {"google_ready", sign_in.google.configured()},
                         {"discord_ready", sign_in.discord.configured()}});
}

// Absent text becomes a default-constructed JSON value, while an empty string stays a string, so
// the page can tell the two apart.
json::Value optional_text(const std::optional<std::string>& text) {
    return text ? json::Value(*text) : json::Value();
}

Result<json::Value> google_auth_start(Context& context, const Arguments& args) {
    // `prompt` is passed on even when absent, and a missing `youtube` counts as false. `map`
    // builds the record only on success; an error skips it and reaches the page unchanged.
    return sign_in::google_sign_in(app::sign_in_settings_from_environment(), host(context),
                                   args.optional_text("prompt"), args.optional_boolean("youtube").value_or(false))
        .map(records::google_account);
}

Result<json::Value> google_token_refresh(Context&, const Arguments& args) {
    // A refresh takes no `host`: it opens no browser page and is given no cancel token, so
    // `sign_in_cancel` has no hold on it. The reply has the same form as that of
    // `google_auth_start`, since both go through the same record function.
    return sign_in::google_refresh(app::sign_in_settings_from_environment(), args.text("refreshToken"))
        .map(records::google_account);
}

Result<json::Value> discord_auth_start(Context& context, const Arguments&) {
    return sign_in::discord_sign_in(app::sign_in_settings_from_environment(), host(context))
        .map(records::discord_account);
}

/// The page gave up: every sign-in still waiting for the browser ends now, with the cancelled
/// message, and frees its port.
Result<json::Value> sign_in_cancel(Context& context, const Arguments&) {
    context.states.sign_ins().cancel();
    return nullptr;
}

/// A token file in the song-library folder, sealed with the library's container.
Result<sign_in::TokenFile> token_file(Context& context, std::string_view name) {
    // The bridge is null while no library is open. The test has to come first, because both the
    // vault and the folder are reached through this pointer.
    melodex_bridge::Bridge* bridge = context.states.melodex_bridge();
    if (bridge == nullptr) return fail_text("the song library is not open");
    melodex_bridge::Vault& vault = bridge->vault();
    // Both functions hold the vault by reference, so the library must stay open for as long as the
    // `TokenFile` is in use. The handlers keep to this by making a file for one command and
    // dropping it at the end.
    sign_in::Sealer sealer{[&vault](std::string_view plain) -> Result<std::string> {
                               auto sealed = vault.seal(plain);
                               // The vault has its own error type; `display()` turns it into the
                               // text that this file's `Result` carries.
                               if (!sealed) return tl::unexpected(sealed.error().display());
                               return std::move(*sealed);
                           },
                           [&vault](std::string_view sealed) -> Result<std::string> {
                               auto plain = vault.open(sealed);
                               if (!plain) return tl::unexpected(plain.error().display());
                               return std::move(*plain);
                           }};
    return sign_in::TokenFile(bridge->library().folder() / name, std::move(sealer));
}

// The file is chosen at compile time, so each instantiation is a plain function with the signature
// that `bind` takes. The parameter is a reference because a `string_view` cannot portably be a
// template value itself; the argument must therefore be an object with static storage. For
// example, `token_save<kAuthTokenFile>` serves `auth_refresh_token_save`, and
// `token_save<kYouTubeLinkFile>` serves `youtube_link_save`.
template <std::string_view const& kFile>
Result<json::Value> token_save(Context& context, const Arguments& args) {
    auto file = token_file(context, kFile);
    if (!file) return tl::unexpected(file.error());
    // A successful save has no value of its own, so the lambda takes no argument and supplies an
    // empty JSON value as the reply.
    return file->save(args.text("refreshToken")).map([] { return json::Value(); });
}

template <std::string_view const& kFile>
Result<json::Value> token_load(Context& context, const Arguments&) {
    auto file = token_file(context, kFile);
    if (!file) return tl::unexpected(file.error());
    // Three outcomes stay distinct: a stored token gives its text, no token gives an empty value,
    // and a failed load stays an error.
    return file->load().map(optional_text);
}

template <std::string_view const& kFile>
Result<json::Value> token_clear(Context& context, const Arguments&) {
    auto file = token_file(context, kFile);
    if (!file) return tl::unexpected(file.error());
    return file->clear().map([] { return json::Value(); });
}

// Puts a token file under the per-account interface, where tokens are kept by account id. The four
// account commands start here, so a library that is not open fails each of them with the same
// message.
Result<sign_in::AccountTokens> account_tokens(Context& context) {
    auto file = token_file(context, sign_in::kAccountTokensFile);
    if (!file) return tl::unexpected(file.error());
    return sign_in::AccountTokens(std::move(*file));
}

Result<json::Value> account_token_save(Context& context, const Arguments& args) {
    auto tokens = account_tokens(context);
    if (!tokens) return tl::unexpected(tokens.error());
    // Here the token is filed under its account id, whereas `token_save` has one token for the
    // whole file.
    return tokens->put(args.text("accountId"), args.text("refreshToken")).map([] { return json::Value(); });
}

Result<json::Value> account_token_load(Context& context, const Arguments& args) {
    auto tokens = account_tokens(context);
    if (!tokens) return tl::unexpected(tokens.error());
    return tokens->get(args.text("accountId")).map(optional_text);
}

Result<json::Value> account_token_remove(Context& context, const Arguments& args) {
    auto tokens = account_tokens(context);
    if (!tokens) return tl::unexpected(tokens.error());
    // Takes out the one account named by the page; `account_tokens_clear` below takes no id and
    // applies to them all.
    return tokens->remove(args.text("accountId")).map([] { return json::Value(); });
}

Result<json::Value> account_tokens_clear(Context& context, const Arguments&) {
    auto tokens = account_tokens(context);
    if (!tokens) return tl::unexpected(tokens.error());
    return tokens->clear().map([] { return json::Value(); });
}

}  // namespace

// The `auth_refresh_token_*` and `youtube_link_*` names share the same three templates and differ
// only in the file they are given, so the two tokens are saved and cleared independently.
void bind_sign_in_commands(HandlerTable& table) {
    table.bind("online_settings", online_settings);
    table.bind("google_auth_start", google_auth_start);
    table.bind("google_token_refresh", google_token_refresh);
    table.bind("discord_auth_start", discord_auth_start);
    table.bind("sign_in_cancel", sign_in_cancel);
    table.bind("auth_refresh_token_save", token_save<sign_in::kAuthTokenFile>);
    table.bind("auth_refresh_token_load", token_load<sign_in::kAuthTokenFile>);
    table.bind("auth_refresh_token_clear", token_clear<sign_in::kAuthTokenFile>);
    table.bind("youtube_link_save", token_save<sign_in::kYouTubeLinkFile>);
    table.bind("youtube_link_load", token_load<sign_in::kYouTubeLinkFile>);
    table.bind("youtube_link_clear", token_clear<sign_in::kYouTubeLinkFile>);
    table.bind("account_token_save", account_token_save);
    table.bind("account_token_load", account_token_load);
    table.bind("account_token_remove", account_token_remove);
    table.bind("account_tokens_clear", account_tokens_clear);
}

namespace records {

// Takes the account by value so that its strings can be moved into the record. Optional fields are
// added afterwards and only when present: the page must expect a missing key, not a null.
json::Value google_account(sign_in::GoogleAccount account) {
    json::Value record = json::object({{"id", std::move(account.id)},
                                       {"email", std::move(account.email)},
                                       {"name", std::move(account.name)},
                                       {"picture", std::move(account.picture)},
                                       {"id_token", std::move(account.id_token)},
                                       {"access_token", std::move(account.access_token)}});
    if (account.access_token_expires_at) record.set("access_token_expires_at", *account.access_token_expires_at);
    // Absent scopes and an empty list differ: without a value the key is left out, while an empty
    // list is sent as an empty array.
    if (account.granted_scopes) {
        json::Array scopes;
        for (auto& scope : *account.granted_scopes) scopes.emplace_back(std::move(scope));
        record.set("granted_scopes", std::move(scopes));
    }
    if (account.refresh_token) record.set("refresh_token", std::move(*account.refresh_token));
    return record;
}

// Unlike the Google record, the keys are the same for each account: a missing `global_name` or
// `avatar` keeps its key and holds an empty value.
json::Value discord_account(const sign_in::DiscordAccount& account) {
    return json::object({{"id", account.id},
                         {"username", account.username},
                         {"global_name", optional_text(account.global_name)},
                         {"avatar", optional_text(account.avatar)},
                         {"access_token", account.access_token}});
}

}  // namespace records
}  // namespace vantor::commands
