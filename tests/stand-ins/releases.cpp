// The release source and the channel's live broadcast, and the controls that a test in another
// process uses to set them ("/_stand-in/release", "/_stand-in/broadcast", "/_stand-in/seen").

#include "stand_in.hpp"

namespace vantor::stand_in {
namespace {

Reply release(State& state, Request& request) {
    const json::Value* cut = request.body.find("cut");
    state.manifest = request.text("manifest");
    state.files[request.text("path")] = {
        request.text("file"),
        cut != nullptr && cut->is_number() ? std::optional(static_cast<std::size_t>(cut->as_double())) : std::nullopt};
    return {200, "{}"};
}

Reply broadcast(State& state, Request& request) {
    const json::Value* item = request.body.find("item");
    state.broadcast = item != nullptr && item->is_object() ? std::optional(json::write(*item)) : std::nullopt;
    return {200, "{}"};
}

/// The requests seen so far whose path starts with `prefix`.
Reply seen(State& state, Request& request) {
    json::Array items;
    for (const Seen& one : state.seen)
        if (one.path.starts_with(request.text("prefix")))
            items.push_back(json::object({{"method", one.method}, {"path", one.path}, {"body", one.body}}));
    return {200, json::write(json::Value(std::move(items)))};
}

Reply manifest(State& state, Request&) {
    if (!state.manifest) return {404, error_body("nothing published")};
    return {200, *state.manifest};
}

/// A published file; a cut one announces its whole length and sends only its beginning.
Reply file(State& state, Request& request) {
    auto found = state.files.find(request.seen.path);
    if (found == state.files.end()) return {404, error_body("no such file")};
    const auto& [bytes, cut] = found->second;
    Reply reply{200, cut ? bytes.substr(0, *cut) : bytes, "application/octet-stream"};
    if (cut) reply.announced = bytes.size();
    return reply;
}

}  // namespace

std::vector<Route> release_routes() {
    return {
        {"POST", "/_stand-in/release", release}, {"POST", "/_stand-in/broadcast", broadcast},
        {"POST", "/_stand-in/seen", seen},       {"GET", "/updates/latest.json", manifest},
        {"GET", "/files/{name}", file},
    };
}

void Server::publish(const std::string& manifest, const std::string& path, const std::string& file,
                     std::optional<std::size_t> cut) {
    std::lock_guard lock(mutex_);
    state_.manifest = manifest;
    state_.files[path] = {file, cut};
}

void Server::broadcast(std::optional<std::string> item) {
    std::lock_guard lock(mutex_);
    state_.broadcast = std::move(item);
}

}  // namespace vantor::stand_in
