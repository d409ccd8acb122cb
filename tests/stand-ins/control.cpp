// What a test tells the stand-in over HTTP (the page's end-to-end runs have no other way in):
// how the next consent page answers, which paths fail or stall, other users and what they do.
// Every path starts with "/_stand-in/"; faults never apply to them.

#include <fmt/format.h>

#include "stand_in.hpp"

namespace vantor::stand_in {
namespace {

Reply done() {
    return {200, "{}"};
}

bool flag(const Request& request, std::string_view key) {
    const json::Value* value = request.body.find(key);
    return value != nullptr && value->is_bool() && value->as_bool();
}

/// The provider key of the user with this handle, or "".
std::string key_of_handle(const State& state, const std::string& handle) {
    for (const auto& [key, user] : state.users)
        if (user.handle == handle) return key;
    return {};
}

Reply consent(State& state, Request& request) {
    Consent next{{request.text("id"), request.text("email"), request.text("name"), request.text("picture")}};
    if (next.account.id.empty()) return {400, error_body("id is required")};
    if (request.body.find("state") != nullptr) next.state = request.text("state");
    next.deny = flag(request, "deny");
    next.silent = flag(request, "silent");
    state.consents.push_back(std::move(next));
    return done();
}

Reply fault(State& state, Request& request) {
    const std::string prefix = request.text("prefix");
    if (prefix.empty()) return {400, error_body("prefix is required")};
    if (request.seen.path.ends_with("/stall")) {
        state.stalled.insert(prefix);
    } else {
        const json::Value* status = request.body.find("status");
        state.failing[prefix] = status != nullptr && status->is_number() ? static_cast<int>(status->as_double()) : 500;
    }
    return done();
}

Reply reset(State& state, Request&) {
    state.failing.clear();
    state.stalled.clear();
    state.omitted.clear();
    state.repeated.clear();
    state.consents.clear();
    return done();
}

/// Another account of the service, made without a sign-in; `key` ("google:<id>") ties it to a
/// provider's account, so that signing in finds it.
Reply user(State& state, Request& request) {
    const std::string handle = request.text("handle");
    if (handle.empty() || !key_of_handle(state, handle).empty()) return {400, error_body("a new handle is required")};
    const std::string key = request.text("key").empty() ? "seeded:" + handle : request.text("key");
    ServiceUser made;
    made.public_id = state.uuid();
    made.handle = handle;
    made.display_name = request.text("display_name").empty() ? handle : request.text("display_name");
    state.users[key] = std::move(made);
    return {200, json::write(json::object({{"public_id", state.users[key].public_id}}))};
}

/// A friend request from one handle to another, as if the first had sent it.
Reply friend_request(State& state, Request& request) {
    const std::string from = key_of_handle(state, request.text("from")), to = key_of_handle(state, request.text("to"));
    if (from.empty() || to.empty()) return {404, error_body("no such handle")};
    state.friend_requests.push_back({state.uuid(), from, to, "2026-01-01T00:00:00Z"});
    return done();
}

/// A notice from the service to the user with this handle.
Reply notify(State& state, Request& request) {
    const std::string key = key_of_handle(state, request.text("handle"));
    if (key.empty()) return {404, error_body("no such handle")};
    state.users.at(key).notifications.push_back(json::object({{"public_id", state.uuid()},
                                                              {"kind", request.text("kind")},
                                                              {"title", request.text("title")},
                                                              {"body", request.text("body")},
                                                              {"created_at", "2026-01-01T00:00:00Z"},
                                                              {"read", false}}));
    return done();
}

Reply reports(State& state, Request&) {
    json::Array items;
    for (const auto& [key, receipt] : state.reports)
        items.push_back(json::object({{"idempotency_key", key}, {"receipt", receipt}}));
    return {200, json::write(json::Value(std::move(items)))};
}

Reply handles(State& state, Request&) {
    json::Array items;
    for (const auto& [key, user] : state.users)
        items.push_back(json::object({{"key", key}, {"handle", user.handle}, {"songs", user.songs}}));
    return {200, json::write(json::Value(std::move(items)))};
}

}  // namespace

std::vector<Route> control_routes() {
    return {
        {"POST", "/_stand-in/consent", consent}, {"POST", "/_stand-in/fail", fault},
        {"POST", "/_stand-in/stall", fault},     {"POST", "/_stand-in/reset", reset},
        {"POST", "/_stand-in/user", user},       {"POST", "/_stand-in/friend-request", friend_request},
        {"POST", "/_stand-in/notify", notify},   {"GET", "/_stand-in/reports", reports},
        {"GET", "/_stand-in/users", handles},
    };
}

}  // namespace vantor::stand_in
