// The web service under "/api/v1/": accounts and sessions (refresh tokens rotate, a spent one is
// refused with 401), the profile and its links, songs, friends, users, the catalogue,
// notifications and support reports. Sign-in to an unknown account answers 404, sign-up of a
// known one 400.

#include <fmt/format.h>

#include "stand_in.hpp"

namespace vantor::stand_in {
namespace {

// One fixed time serves for the timestamps written here, so replies don't vary with the clock.
constexpr std::string_view kNow = "2026-01-01T00:00:00Z";

// Profile fields are stored as plain strings where empty means unset; this turns that into the
// JSON null clients receive.
json::Value text_or_null(const std::string& text) {
    return text.empty() ? json::Value() : json::Value(text);
}

Reply answer(const json::Value& value, int status = 200) {
    return {status, json::write(value)};
}

Reply refused() {
    return {401, error_body("unauthorized")};
}

/// The provider key of a public id, or "".
std::string key_of(const State& state, const std::string& public_id) {
    // Scans all users, since the map is keyed by provider key and not by public id. The empty
    // result means "no such user", and callers that go on to users.at must test for it first.
    for (const auto& [key, user] : state.users)
        if (user.public_id == public_id) return key;
    return {};
}

// Both tokens map to the same account key. Earlier tokens stay in place, so one account can hold
// several sessions at once.
Reply session_for(State& state, const std::string& key) {
    const std::string access = state.issue("jwt"), refresh = state.issue("service-refresh");
    state.service_access[access] = key;
    state.service_refresh[refresh] = key;
    return answer(json::object({{"access_jwt", access}, {"refresh_token", refresh}, {"user", state.me(key)}}));
}

// Turns a provider token into an account key, then either creates the account or requires it to
// exist, and ends in session_for. The two flags give the four login and signup routes.
Reply sign_in(State& state, Request& request, bool discord, bool signup) {
    std::string key;
    if (discord) {
        auto found = state.access.find(request.text("access_token"));
        // The prefix is part of the account key: a Discord id of 42 is stored as "discord:42". Id
        // tokens already map to a complete key.
        if (found != state.access.end()) key = "discord:" + found->second.id;
    } else if (auto found = state.id_tokens.find(request.text("id_token")); found != state.id_tokens.end()) {
        key = found->second;
    }
    // An unknown token leaves the key empty, so this must stop it before signup could create an
    // account under an empty key.
    if (key.empty()) return {401, error_body("invalid provider token")};
    const bool known = state.users.contains(key);
    if (signup) {
        if (known) return {400, error_body("already registered")};
        ServiceUser user;
        user.public_id = state.uuid();
        // The size is read before the insertion below, so with two accounts present the new one
        // becomes "user3".
        user.handle = fmt::format("user{}", state.users.size() + 1);
        user.display_name = user.handle;
        state.users[key] = std::move(user);
    } else if (!known) {
        return {404, error_body("not registered")};
    }
    return session_for(state, key);
}

// Trades a refresh token for a new pair. The old one is erased here, so sending it a second time
// ends in the 401 above the exchange.
Reply refresh(State& state, Request& request) {
    auto found = state.service_refresh.find(request.text("refresh_token"));
    if (found == state.service_refresh.end()) return {401, error_body("refresh token refused")};
    // A copy is needed because the erase on the next line invalidates the iterator that the key is
    // read through.
    const std::string key = found->second;
    state.service_refresh.erase(found);
    const std::string access = state.issue("jwt"), next = state.issue("service-refresh");
    state.service_access[access] = key;
    state.service_refresh[next] = key;
    // Unlike session_for, this reply carries no user object.
    return answer(json::object({{"access_jwt", access}, {"refresh_token", next}}));
}

/// Runs `body` for the signed-in caller, or answers 401.
template <typename Body>
Reply as_caller(State& state, Request& request, Body body) {
    // The body receives a reference to the stored user, so what it assigns is kept. The token must
    // map to an existing account, as users.at throws otherwise; account deletion therefore drops
    // the account's tokens too.
    const std::string key = state.caller(request);
    if (key.empty()) return refused();
    return body(key, state.users.at(key));
}

// Appends an unread note to the user's list. The notification handlers read "read" and "public_id"
// without a null check, so both must be set on every note.
void notify(ServiceUser& user, State& state, std::string kind, std::string title, std::string body,
            std::string report = {}) {
    json::Value note = json::object({{"public_id", state.uuid()},
                                     {"kind", std::move(kind)},
                                     {"title", std::move(title)},
                                     {"body", std::move(body)},
                                     {"created_at", kNow},
                                     {"read", false}});
    // The key is left out altogether when there is no report, rather than being sent empty.
    if (!report.empty()) note.set("report_public_id", report);
    user.notifications.push_back(std::move(note));
}

Reply patch_me(State& state, Request& request) {
    return as_caller(state, request, [&](const std::string& key, ServiceUser& user) {
        // An absent field is left alone, while a present one that isn't a string clears the
        // target: {"bio": null} empties the bio and keeps the display name.
        for (auto& [field, target] :
             {std::pair{"display_name", &user.display_name}, std::pair{"avatar", &user.avatar},
              std::pair{"bio", &user.bio}, std::pair{"profile_image_url", &user.profile_image_url}})
            if (const json::Value* value = request.body.find(field); value != nullptr)
                *target = value->is_string() ? value->as_string() : std::string();
        // The two switches treat odd input differently from the texts above: anything but a
        // boolean is ignored and the old setting stays.
        if (const json::Value* value = request.body.find("public_list_enabled"); value && value->is_bool())
            user.public_list = value->as_bool();
        if (const json::Value* value = request.body.find("song_requests_enabled"); value && value->is_bool())
            user.song_requests = value->as_bool();
        return answer(state.me(key));
    });
}

Reply rename_handle(State& state, Request& request) {
    return as_caller(state, request, [&](const std::string& key, ServiceUser& user) {
        const std::string wanted = request.text("new_handle");
        // The caller is skipped in the search, so renaming to one's present handle succeeds. The
        // check runs before the assignment, so a 409 changes nothing.
        for (const auto& [other, someone] : state.users)
            if (other != key && someone.handle == wanted) return Reply{409, error_body("handle taken")};
        user.handle = wanted;
        return answer(state.me(key));
    });
}

// Applies the same rule as rename_handle without writing: a handle counts as free when nobody but
// the caller holds it.
Reply check_handle(State& state, Request& request) {
    return as_caller(state, request, [&](const std::string& key, ServiceUser&) {
        bool available = true;
        for (const auto& [other, someone] : state.users)
            if (other != key && someone.handle == request.query["h"]) available = false;
        return answer(json::object({{"available", available}}));
    });
}

// Serves both POST and PATCH. POST creates the song or updates the one with the same client_id, so
// repeating it adds no duplicate; PATCH answers 404 for an unknown id.
Reply put_song(State& state, Request& request) {
    return as_caller(state, request, [&](const std::string&, ServiceUser& user) {
        // The id in the path wins when the route has one; the plain POST route has none and takes
        // it from the body.
        const std::string id = request.params.contains("id") ? request.params["id"] : request.text("client_id");
        json::Value* song = nullptr;
        // Each held song must have a string "client_id", since the result of find is dereferenced
        // directly. The creation step below sets it before anything else.
        for (auto& held : user.songs)
            if (held.find("client_id")->as_string() == id) song = &held;
        if (song == nullptr) {
            if (request.seen.method == "PATCH") return Reply{404, error_body("no such song")};
            user.songs.push_back(json::object({{"client_id", id}, {"created_at", kNow}}));
            // The pointer is taken after push_back, as growing the array may move its elements.
            song = &user.songs.back();
        }
        // Merges field by field, so fields not sent keep their values. Skipping client_id keeps
        // the song findable under its id even if the body names another.
        for (const auto& [field, value] : request.body.as_object())
            if (field != "client_id") song->set(field, value);
        // Set after the merge so that an "updated_at" in the body is overwritten.
        song->set("updated_at", kNow);
        return answer(*song);
    });
}

Reply delete_song(State& state, Request& request) {
    return as_caller(state, request, [&](const std::string&, ServiceUser& user) {
        // Deleting an id that isn't held removes nothing and still answers 204, so the call can be
        // repeated.
        std::erase_if(user.songs, [&](const json::Value& song) {
            return song.find("client_id")->as_string() == request.params["id"];
        });
        return Reply{204, "", "text/plain"};
    });
}

Reply list_songs(State& state, Request& request) {
    return as_caller(state, request, [&](const std::string&, ServiceUser& user) {
        // The null cursor marks this as the last page: the whole list goes out in one reply.
        return answer(json::object({{"items", user.songs}, {"next_cursor", nullptr}}));
    });
}

json::Value friend_entry(const State& state, const std::string& key) {
    const ServiceUser& user = state.users.at(key);
    return json::object({{"friend_public_id", user.public_id},
                         {"friend_handle", user.handle},
                         {"friend_display_name", user.display_name},
                         {"friend_avatar", user.avatar},
                         {"established_at", kNow}});
}

Reply list_friends(State& state, Request& request) {
    return as_caller(state, request, [&](const std::string& key, ServiceUser&) {
        json::Array items;
        // A friendship is held as two pairs, one in each direction, so matching the first half
        // alone finds every friend of the caller.
        for (const auto& [a, b] : state.friends)
            if (a == key) items.push_back(friend_entry(state, b));
        return answer(json::Value(std::move(items)));
    });
}

Reply list_requests(State& state, Request& request) {
    return as_caller(state, request, [&](const std::string& key, ServiceUser&) {
        json::Array items;
        for (const auto& r : state.friend_requests) {
            // Lists requests addressed to the caller; those the caller sent are left out.
            if (r.to != key) continue;
            const ServiceUser& from = state.users.at(r.from);
            items.push_back(json::object({{"public_id", r.id},
                                          {"from_public_id", from.public_id},
                                          {"from_handle", from.handle},
                                          {"from_display_name", from.display_name},
                                          {"from_avatar", from.avatar},
                                          {"created_at", r.created_at}}));
        }
        return answer(json::Value(std::move(items)));
    });
}

Reply send_request(State& state, Request& request) {
    return as_caller(state, request, [&](const std::string& key, ServiceUser&) {
        const std::string to = key_of(state, request.text("to_public_id"));
        // An unknown public id and the caller's own id get the same 404, so nobody can befriend
        // themselves.
        if (to.empty() || to == key) return Reply{404, error_body("no such user")};
        FriendRequest made{state.uuid(), key, to, std::string(kNow)};
        state.friend_requests.push_back(made);
        // Returns the id that the accept and decline routes take in their path.
        return answer(json::object({{"public_id", made.id}}));
    });
}

Reply accept_request(State& state, Request& request) {
    return as_caller(state, request, [&](const std::string& key, ServiceUser& me) {
        // Matching on the addressee as well as the id means a sender can't accept their own
        // request; they get the 404 for an unknown one.
        auto found = std::find_if(state.friend_requests.begin(), state.friend_requests.end(),
                                  [&](const FriendRequest& r) { return r.id == request.params["id"] && r.to == key; });
        if (found == state.friend_requests.end()) return Reply{404, error_body("no such request")};
        // Both directions are stored because list_friends and user_songs look up only the pair
        // that starts with the caller.
        state.friends.insert({found->from, key});
        state.friends.insert({key, found->from});
        // Tells the sender, not the caller. This has to come before the erase, which ends the life
        // of the request that found points to.
        notify(state.users.at(found->from), state, "friend_accepted", fmt::format("{} accepted", me.display_name), "");
        state.friend_requests.erase(found);
        return Reply{204, "", "text/plain"};
    });
}

Reply decline_request(State& state, Request& request) {
    return as_caller(state, request, [&](const std::string& key, ServiceUser&) {
        // Either side may remove a request: the addressee declines it, the sender withdraws it. An
        // id that matches neither way still answers 204.
        std::erase_if(state.friend_requests, [&](const FriendRequest& r) {
            return r.id == request.params["id"] && (r.to == key || r.from == key);
        });
        return Reply{204, "", "text/plain"};
    });
}

Reply remove_friend(State& state, Request& request) {
    return as_caller(state, request, [&](const std::string& key, ServiceUser&) {
        // An unknown id gives an empty key, for which the erasures find no friendship, and the
        // answer is 204 all the same.
        const std::string other = key_of(state, request.params["id"]);
        // Both directions go together, or one side would still list the other and be able to read
        // their songs.
        state.friends.erase({key, other});
        state.friends.erase({other, key});
        return Reply{204, "", "text/plain"};
    });
}

Reply search_users(State& state, Request& request) {
    return as_caller(state, request, [&](const std::string& key, ServiceUser&) {
        const std::string q = request.query["q"];
        const bool exact = request.query["exact"] == "true";
        json::Array items;
        for (const auto& [other, user] : state.users) {
            // The caller is never among the results. An empty query must be stopped here, because
            // searching for an empty string would match every user.
            if (other == key || q.empty()) continue;
            // Exact mode compares the handle alone; otherwise a part of the handle or display name
            // is enough. Both are case-sensitive, so "ann" finds "joanna" but not "Anna".
            const bool hit =
                exact ? user.handle == q
                      : user.handle.find(q) != std::string::npos || user.display_name.find(q) != std::string::npos;
            if (hit)
                items.push_back(json::object({{"public_id", user.public_id},
                                              {"user_handle", user.handle},
                                              {"display_name", user.display_name},
                                              {"avatar", user.avatar},
                                              {"bio", user.bio},
                                              {"profile_image_url", text_or_null(user.profile_image_url)}}));
        }
        return answer(json::object({{"items", std::move(items)}}));
    });
}

// Any signed-in caller may read this profile, friend or not; it holds fewer fields than State::me,
// without the switches or the channel id.
Reply user_profile(State& state, Request& request) {
    return as_caller(state, request, [&](const std::string&, ServiceUser&) {
        const std::string other = key_of(state, request.params["id"]);
        if (other.empty()) return Reply{404, error_body("no such user")};
        const ServiceUser& user = state.users.at(other);
        return answer(json::object({{"display_name", user.display_name},
                                    {"user_handle", user.handle},
                                    {"profile_image_url", text_or_null(user.profile_image_url)},
                                    {"bio", user.bio},
                                    {"x_username", text_or_null(user.x_username)},
                                    {"youtube_channel_url", text_or_null(user.youtube_url)},
                                    {"created_at", kNow}}));
    });
}

Reply user_songs(State& state, Request& request) {
    return as_caller(state, request, [&](const std::string& key, ServiceUser&) {
        const std::string other = key_of(state, request.params["id"]);
        // Unknown users and non-friends get the same 403. The empty key is tested first, so only
        // real accounts reach users.at below.
        if (other.empty() || !state.friends.contains({key, other})) return Reply{403, error_body("not a friend")};
        json::Array items;
        for (const auto& song : state.users.at(other).songs) {
            const json::Value* visibility = song.find("visibility");
            // Only the exact string "private" hides a song. One with no visibility, or with a
            // value of another type, is shown to friends.
            if (visibility != nullptr && visibility->is_string() && visibility->as_string() == "private") continue;
            items.push_back(song);
        }
        // Only the first item is tagged: with the serial at 7 it carries "w&7". The test is needed
        // because front() on an empty array is undefined.
        if (!items.empty()) items.front().set("_t", fmt::format("w&{}", state.serial));
        return answer(json::object({{"items", std::move(items)}}));
    });
}

// Serves the list and the unread-count route, told apart by the end of the path.
Reply notifications(State& state, Request& request) {
    return as_caller(state, request, [&](const std::string&, ServiceUser& user) {
        std::size_t unread = 0;
        // The count is derived from the notes on each request, so there is no separate counter to
        // keep in step with mark_read.
        for (const auto& note : user.notifications) unread += note.find("read")->as_bool() ? 0u : 1u;
        if (request.seen.path.ends_with("unread-count")) return answer(json::object({{"unread_count", unread}}));
        return answer(json::object({{"notifications", user.notifications}, {"unread_count", unread}}));
    });
}

// Marks all notes or those listed in "ids", and answers with what is left unread. With neither
// given nothing is marked and the reply is just the count.
Reply mark_read(State& state, Request& request) {
    return as_caller(state, request, [&](const std::string&, ServiceUser& user) {
        const json::Value* all = request.body.find("all");
        const json::Value* ids = request.body.find("ids");
        std::size_t unread = 0;
        for (auto& note : user.notifications) {
            bool hit = all != nullptr && all->is_bool() && all->as_bool();
            if (ids != nullptr && ids->is_array())
                for (const auto& id : ids->as_array()) hit = hit || id == *note.find("public_id");
            if (hit) note.set("read", true);
            // Counted after the marking above: three unread notes with one id sent give 2.
            unread += note.find("read")->as_bool() ? 0u : 1u;
        }
        return answer(json::object({{"unread_count", unread}}));
    });
}

/// Reports are open to guests too; a repeated idempotency key files nothing new.
Reply submit_report(State& state, Request& request) {
    const std::string idempotency = request.text("idempotency_key");
    // Checked before the lookup, so an empty key never becomes an entry that later reports would
    // share.
    if (idempotency.empty() || request.text("kind").empty()) return {422, error_body("kind and idempotency_key")};
    // A repeat gets the first receipt back, with the same id and ticket, even if its other fields
    // differ.
    if (auto known = state.reports.find(idempotency); known != state.reports.end()) return answer(known->second);
    const std::string id = state.uuid();
    // The size is read before this report is stored, so the first ticket is 1000 and the next
    // 1001.
    const std::string ticket = std::to_string(1000 + state.reports.size());
    json::Value receipt = json::object(
        {{"public_id", id}, {"ticket", ticket}, {"message", fmt::format("受付番号 #{} で承りました", ticket)}});
    state.reports[idempotency] = receipt;
    // The caller is looked up directly instead of through as_caller, which would turn guests away
    // with 401.
    const std::string key = state.caller(request);
    if (!key.empty()) {
        // Only a signed-in sender gets an owner entry and a first message. A guest's report keeps
        // just its receipt and shows up in no thread list.
        state.report_owner[id] = key;
        json::Value first = json::object(
            {{"public_id", state.uuid()}, {"sender", "user"}, {"body", request.text("body")}, {"created_at", kNow}});
        if (const json::Value* attachments = request.body.find("attachments")) first.set("attachments", *attachments);
        state.report_messages[id].push_back(std::move(first));
    }
    return answer(receipt);
}

Reply report_threads(State& state, Request& request) {
    return as_caller(state, request, [&](const std::string& key, ServiceUser&) {
        json::Array items;
        for (const auto& [idempotency, receipt] : state.reports) {
            const std::string id = receipt.find("public_id")->as_string();
            // For a guest's report the lookup yields an empty owner, which can't equal the key, as
            // as_caller never passes an empty one.
            if (state.report_owner[id] != key) continue;
            const auto& messages = state.report_messages[id];
            items.push_back(
                json::object({{"report_public_id", id},
                              {"ticket", *receipt.find("ticket")},
                              {"title", ""},
                              {"last_message_body", messages.empty() ? json::Value("") : *messages.back().find("body")},
                              {"last_message_at", kNow},
                              {"unread_count", 0}}));
        }
        return answer(json::Value(std::move(items)));
    });
}

// GET lists the messages of a report and POST appends one, both behind the same ownership check.
Reply report_messages(State& state, Request& request) {
    return as_caller(state, request, [&](const std::string& key, ServiceUser&) {
        const std::string id = request.params["id"];
        // An unknown id looks up as an empty owner, so it gets the same 404 as a report that
        // belongs to someone else.
        if (state.report_owner[id] != key) return Reply{404, error_body("no such report")};
        if (request.seen.method == "GET") return answer(json::Value(state.report_messages[id]));
        json::Value message = json::object(
            {{"public_id", state.uuid()}, {"sender", "user"}, {"body", request.text("body")}, {"created_at", kNow}});
        if (const json::Value* attachments = request.body.find("attachments")) message.set("attachments", *attachments);
        state.report_messages[id].push_back(message);
        return answer(message);
    });
}

// For routes where a client needs only a fresh id back: the request body is neither checked nor
// stored.
Reply accepted(State& state, Request& request) {
    return as_caller(state, request, [&](const std::string&, ServiceUser&) {
        return answer(json::object({{"public_id", state.uuid()}}));
    });
}

// Checks the sign-in and does nothing more, so the routes that use it leave the state unchanged.
Reply no_content(State& state, Request& request) {
    return as_caller(state, request, [](const std::string&, ServiceUser&) { return Reply{204, "", "text/plain"}; });
}

Reply catalog_search(State&, Request& request) {
    const std::string q = request.query["q"];
    json::Array items;
    // The catalogue holds one song, matched on part of its title with case: "Song" finds it,
    // "song" doesn't. An empty query lists it too. No sign-in is needed here.
    if (std::string("Stand-in Song").find(q) != std::string::npos || q.empty())
        items.push_back(json::object({{"id", "c-1"},
                                      {"title", "Stand-in Song"},
                                      {"artist", "Stand-in Artist"},
                                      {"genre", "pop"},
                                      {"release_year", 2020},
                                      {"listed_count", 3}}));
    return answer(json::Value(std::move(items)));
}

}  // namespace

// The caller's own view of their account, shared by sign-in and the profile routes so that they
// agree on its shape. The key must exist, as users.at throws for an unknown one.
json::Value State::me(const std::string& key) const {
    const ServiceUser& user = users.at(key);
    return json::object({{"public_id", user.public_id},
                         {"user_handle", user.handle},
                         {"display_name", user.display_name},
                         {"avatar", user.avatar},
                         {"bio", user.bio},
                         {"profile_image_url", text_or_null(user.profile_image_url)},
                         {"x_username", text_or_null(user.x_username)},
                         {"youtube_channel_id", text_or_null(user.youtube_id)},
                         {"youtube_channel_name", text_or_null(user.youtube_name)},
                         {"youtube_channel_url", text_or_null(user.youtube_url)},
                         {"public_list_enabled", user.public_list},
                         {"song_requests_enabled", user.song_requests},
                         {"created_at", kNow},
                         {"updated_at", kNow}});
}

// Pairs a method and a path pattern with a handler. The handlers read the "{id}" part as
// params["id"], so that name must stay the same in both. "/users/search" also has the shape of
// "/users/{id}" and is listed before it.
std::vector<Route> web_service_routes() {
    using R = Request;
    using S = State;
    return {
        {"POST", "/api/v1/auth/login", [](S& s, R& r) { return sign_in(s, r, false, false); }},
        {"POST", "/api/v1/auth/signup", [](S& s, R& r) { return sign_in(s, r, false, true); }},
        {"POST", "/api/v1/auth/login-discord", [](S& s, R& r) { return sign_in(s, r, true, false); }},
        {"POST", "/api/v1/auth/signup-discord", [](S& s, R& r) { return sign_in(s, r, true, true); }},
        {"POST", "/api/v1/auth/refresh", refresh},
        {"POST", "/api/v1/auth/logout",
         [](S& s, R& r) {
             // Checked first so that a token already logged out gets 401 instead of a second 204.
             if (s.caller(r).empty()) return refused();
             s.service_access.erase(r.bearer());
             return Reply{204, "", "text/plain"};
         }},
        {"GET", "/api/v1/auth/devices",
         [](S& s, R& r) {
             // No devices are tracked, so a signed-in caller always sees an empty list.
             return as_caller(s, r, [](const std::string&, ServiceUser&) { return answer(json::Array{}); });
         }},
        {"GET", "/api/v1/me",
         [](S& s, R& r) {
             return as_caller(s, r, [&](const std::string& key, ServiceUser&) { return answer(s.me(key)); });
         }},
        {"PATCH", "/api/v1/me", patch_me},
        {"DELETE", "/api/v1/me",
         [](S& s, R& r) {
             // Works from a copy of the key and doesn't use as_caller, whose user reference would
             // dangle after the erase.
             const std::string key = s.caller(r);
             if (key.empty()) return refused();
             s.users.erase(key);
             // Tokens are erased by account, not just the one sent, so every session of the
             // account ends. One left behind would map to a key that users no longer holds.
             std::erase_if(s.service_access, [&](const auto& pair) { return pair.second == key; });
             std::erase_if(s.service_refresh, [&](const auto& pair) { return pair.second == key; });
             return Reply{204, "", "text/plain"};
         }},
        {"GET", "/api/v1/me/handle/check", check_handle},
        {"PATCH", "/api/v1/me/handle", rename_handle},
        {"POST", "/api/v1/me/avatar",
         [](S& s, R& r) {
             return as_caller(s, r, [&](const std::string& key, ServiceUser& user) {
                 // The uploaded picture isn't read or kept. The link is built from the server's
                 // port and the public id, so it is the same after each upload.
                 user.profile_image_url = fmt::format("http://127.0.0.1:{}/avatars/{}.png", s.port, user.public_id);
                 return answer(s.me(key));
             });
         }},
        {"DELETE", "/api/v1/me/avatar",
         [](S& s, R& r) {
             return as_caller(s, r, [&](const std::string& key, ServiceUser& user) {
                 // An empty string is how "no picture" is stored; the reply then shows null
                 // through text_or_null.
                 user.profile_image_url.clear();
                 return answer(s.me(key));
             });
         }},
        {"PATCH", "/api/v1/me/x",
         [](S& s, R& r) {
             return as_caller(s, r, [&](const std::string& key, ServiceUser& user) {
                 user.x_username = r.text("x_username");
                 return answer(s.me(key));
             });
         }},
        {"DELETE", "/api/v1/me/x",
         [](S& s, R& r) {
             return as_caller(s, r, [&](const std::string& key, ServiceUser& user) {
                 // Unlinking keeps the account and only empties the name, which State::me then
                 // reports as null.
                 user.x_username.clear();
                 return answer(s.me(key));
             });
         }},
        {"PATCH", "/api/v1/me/youtube",
         [](S& s, R& r) {
             return as_caller(s, r, [&](const std::string& key, ServiceUser& user) {
                 // The three channel fields are replaced together, so the id, name and link
                 // describe the same channel.
                 user.youtube_id = r.text("channel_id");
                 user.youtube_name = r.text("channel_name");
                 user.youtube_url = r.text("channel_url");
                 return answer(s.me(key));
             });
         }},
        {"DELETE", "/api/v1/me/youtube",
         [](S& s, R& r) {
             return as_caller(s, r, [&](const std::string& key, ServiceUser& user) {
                 // All three are emptied, or the profile would still show part of a channel that
                 // is no longer linked.
                 user.youtube_id.clear();
                 user.youtube_name.clear();
                 user.youtube_url.clear();
                 return answer(s.me(key));
             });
         }},
        {"GET", "/api/v1/me/songs", list_songs},
        {"POST", "/api/v1/me/songs", put_song},
        {"PATCH", "/api/v1/me/songs/{id}", put_song},
        {"DELETE", "/api/v1/me/songs/{id}", delete_song},
        {"POST", "/api/v1/me/songs/sync", accepted},
        {"GET", "/api/v1/me/friends", list_friends},
        {"GET", "/api/v1/me/friend-requests", list_requests},
        {"POST", "/api/v1/me/friend-requests", send_request},
        {"POST", "/api/v1/me/friend-requests/{id}/accept", accept_request},
        {"DELETE", "/api/v1/me/friend-requests/{id}", decline_request},
        {"DELETE", "/api/v1/me/friends/{id}", remove_friend},
        {"POST", "/api/v1/me/friends/{id}/catch", no_content},
        {"GET", "/api/v1/users/search", search_users},
        {"GET", "/api/v1/users/{id}", user_profile},
        {"GET", "/api/v1/users/{id}/songs", user_songs},
        {"GET", "/api/v1/catalog/search", catalog_search},
        {"POST", "/api/v1/catalog/yomi-suggest", [](S&, R&) { return answer(json::object({{"ok", true}})); }},
        {"POST", "/api/v1/catalog/edit-requests",
         [](S& s, R& r) {
             // Gives a receipt with a fresh id but stores nothing, which is why the list route
             // below stays empty after a request.
             return as_caller(s, r, [&](const std::string&, ServiceUser&) {
                 return answer(json::object({{"public_id", s.uuid()}, {"message", "受け付けました"}}));
             });
         }},
        {"GET", "/api/v1/catalog/edit-requests/me",
         [](S& s, R& r) {
             return as_caller(s, r, [](const std::string&, ServiceUser&) { return answer(json::Array{}); });
         }},
        {"GET", "/api/v1/me/notifications", notifications},
        {"GET", "/api/v1/me/notifications/unread-count", notifications},
        {"POST", "/api/v1/me/notifications/read", mark_read},
        {"POST", "/api/v1/reports", submit_report},
        {"GET", "/api/v1/me/report-threads", report_threads},
        {"GET", "/api/v1/me/reports/{id}/messages", report_messages},
        {"POST", "/api/v1/me/reports/{id}/messages", report_messages},
        {"POST", "/api/v1/me/sessions", accepted},
        {"POST", "/api/v1/me/setlist-histories", accepted},
        {"POST", "/api/v1/me/telemetry", no_content},
    };
}

}  // namespace vantor::stand_in
