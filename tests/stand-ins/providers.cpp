// Google's and Discord's OAuth endpoints and the two YouTube resources. The consent pages play
// the browser's part too: they answer with the redirect to the program's loopback receiver, as
// the next queued `Consent` says (Alice approves when nothing is queued).

#include <fmt/format.h>

#include "stand_in.hpp"
#include "vantor/crypto/crypto.hpp"

namespace vantor::stand_in {
namespace {

// The account that approves when no consent is queued. Its scope stays empty here because
// `authorize` fills it in from the request.
const Account kDefault{"g-1", "alice@example.test", "Alice", "https://pictures.example.test/a"};

// Takes the standard Base64 text, swaps the two characters that mean something in a URL and drops
// the padding. That is the form of an S256 challenge, so `token` can compare the two as plain
// strings: a 32-byte digest encodes to 44 characters, and 43 remain without the "=".
std::string base64url(std::string_view bytes) {
    std::string text =
        crypto::base64_encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    for (char& c : text) c = c == '+' ? '-' : c == '/' ? '_' : c;
    while (!text.empty() && text.back() == '=') text.pop_back();
    return text;
}

// Serves both providers' consent pages. The queued consent is taken out before the redirect is
// checked, so a request refused with 400 still uses one up.
Reply authorize(State& state, Request& request) {
    Consent consent = state.consents.empty() ? Consent{kDefault} : state.consents.front();
    if (!state.consents.empty()) state.consents.pop_front();
    const std::string redirect = request.query["redirect_uri"];
    const auto colon = redirect.rfind(':');
    if (!redirect.starts_with("http://127.0.0.1:") || colon == std::string::npos)
        return {400, error_body("redirect_uri must be a loopback address")};
    // The receiver gets a connection on which nothing arrives. The descriptor goes to `held` to
    // keep that connection open until the server is destroyed; no code is issued.
    if (consent.silent) {
        const int fd = connect_loopback(static_cast<unsigned short>(std::stoi(redirect.substr(colon + 1))));
        if (fd >= 0) state.held.push_back(fd);
        return {200, "<p>waiting</p>", "text/html"};
    }
    const std::string code = state.issue("code");
    // The requested scope travels with the account from code to tokens, so that `token` can report
    // it again, also after a refresh.
    consent.account.scope = request.query["scope"];
    state.codes[code] = consent.account;
    if (!request.query["code_challenge"].empty()) {
        if (request.query["code_challenge_method"] != "S256") return {400, error_body("S256 expected")};
        state.challenges[code] = request.query["code_challenge"];
    }
    // An override that is present but empty still replaces the real state.
    const std::string sent_state = consent.state.value_or(request.query["state"]);
    Reply reply{302, "", "text/plain"};
    reply.location = consent.deny ? fmt::format("{}/?error=access_denied&state={}", redirect, sent_state)
                                  : fmt::format("{}/?code={}&state={}", redirect, code, sent_state);
    return reply;
}

// Both grants only find the account; the tokens and the answer are then made the same way for
// either.
Reply token(State& state, Request& request, bool discord) {
    auto& form = request.form;
    Account account;
    if (form["grant_type"] == "authorization_code") {
        auto found = state.codes.find(form["code"]);
        if (found == state.codes.end()) return {400, error_body("invalid_grant")};
        // A code issued for a challenge is only good with the verifier that made it.
        if (auto challenge = state.challenges.find(form["code"]); challenge != state.challenges.end()) {
            // The raw digest bytes are encoded, not their hex form. A wrong or empty verifier
            // returns before anything is erased, so the code can still be exchanged with the right
            // one.
            const auto digest = crypto::sha256(form["code_verifier"]);
            const std::string made(reinterpret_cast<const char*>(digest.data()), digest.size());
            if (form["code_verifier"].empty() || base64url(made) != challenge->second)
                return {400, error_body("invalid_grant: code_verifier")};
            state.challenges.erase(challenge);
        }
        // Copied before the erase, which destroys the entry `found` points to. A second exchange
        // of the same code then gets invalid_grant.
        account = found->second;
        state.codes.erase(found);
    } else if (form["grant_type"] == "refresh_token" && !discord) {
        auto found = state.refresh.find(form["refresh_token"]);
        if (found == state.refresh.end()) return {400, error_body("invalid_grant")};
        account = found->second;
        state.refresh.erase(found);  // rotation: the old token is spent
    } else {
        // A refresh on Discord's path ends here too, since the branch above is for Google alone.
        return {400, error_body("unsupported_grant_type")};
    }
    const std::string access = state.issue("access"), refresh = state.issue("refresh");
    // Earlier access tokens stay valid after a refresh; only the refresh token is replaced.
    state.access[access] = account;
    state.refresh[refresh] = account;
    json::Value answer = json::object({{"access_token", access}, {"token_type", "Bearer"}});
    answer.set("expires_in", discord ? 604800 : 3599);
    if (!discord) {
        const std::string id_token = state.issue("id");
        // The value has the form of the keys in `users`: id "g-1" becomes "google:g-1".
        state.id_tokens[id_token] = "google:" + account.id;
        answer.set("id_token", id_token);
    }
    answer.set("refresh_token", refresh);
    answer.set("scope", discord                 ? std::string("identify")
                        : account.scope.empty() ? std::string("openid email profile")
                                                : account.scope);
    // Omitting comes before repeating, so a member named in both sets is absent from the answer.
    for (const auto& member : state.omitted) {
        auto& members = answer.as_object();
        std::erase_if(members, [&](const auto& pair) { return pair.first == member; });
    }
    for (const auto& member : state.repeated)
        if (const json::Value* given = answer.find(member)) {
            // Copied first, because appending to the object may move the member that `given`
            // points to.
            json::Value again = *given;
            answer.as_object().emplace_back(member, std::move(again));
        }
    return {200, json::write(answer)};
}

// Access tokens of both providers share one table, so the path, not the token, decides which form
// of profile is sent.
Reply profile(State& state, Request& request, bool discord) {
    auto found = state.access.find(request.bearer());
    if (found == state.access.end()) return {401, error_body("unauthorized")};
    const Account& user = found->second;
    if (discord)
        return {200, json::write(json::object(
                         {{"id", user.id}, {"username", user.name}, {"global_name", nullptr}, {"avatar", nullptr}}))};
    return {200, json::write(json::object(
                     {{"id", user.id}, {"email", user.email}, {"name", user.name}, {"picture", user.picture}}))};
}

Reply youtube(State& state, Request& request, bool broadcasts) {
    auto found = state.access.find(request.bearer());
    if (found == state.access.end()) return {401, error_body("unauthorized")};
    // The broadcast is already JSON text and is inserted as it stands; with none set, the answer
    // is an empty `items` array.
    if (broadcasts) return {200, fmt::format(R"({{"items":[{}]}})", state.broadcast.value_or(""))};
    return {200,
            json::write(json::object(
                {{"items", json::Array{json::object({{"id", "UC" + found->second.id},
                                                     {"snippet", json::object({{"title", found->second.name}})}})}}}))};
}

}  // namespace

// All providers share one address, so the path alone tells them apart. `Handler` is a plain
// function pointer, so the lambdas that fix the last argument must not capture anything.
std::vector<Route> provider_routes() {
    return {
        {"GET", "/o/oauth2/v2/auth", authorize},
        {"GET", "/oauth2/authorize", authorize},
        {"POST", "/token", [](State& s, Request& r) { return token(s, r, false); }},
        {"POST", "/api/oauth2/token", [](State& s, Request& r) { return token(s, r, true); }},
        {"GET", "/oauth2/v2/userinfo", [](State& s, Request& r) { return profile(s, r, false); }},
        {"GET", "/api/users/@me", [](State& s, Request& r) { return profile(s, r, true); }},
        {"GET", "/youtube/v3/liveBroadcasts", [](State& s, Request& r) { return youtube(s, r, true); }},
        {"GET", "/youtube/v3/channels", [](State& s, Request& r) { return youtube(s, r, false); }},
    };
}

}  // namespace vantor::stand_in
