// The stand-in's release source, live broadcast and singing log, and the controls that a test in
// another process uses to set them ("/stand-in/...").

#include <fmt/format.h>

#include "stand_in.hpp"
#include "vantor/base/json.hpp"

namespace vantor::stand_in {
namespace {

// Takes what follows the first space, so "Bearer abc" gives "abc". With no space, find returns
// npos, adding one wraps to zero, and the whole header comes back.
std::string bearer(const Seen& request) {
    return request.authorization.substr(request.authorization.find(' ') + 1);
}

std::string text_of(const json::Value* value) {
    return value != nullptr && value->is_string() ? value->as_string() : std::string();
}

}  // namespace

// Manifest and file change under one lock, so a request served by live_and_releases can't meet a
// new manifest beside the old file. Publishing a path again replaces its bytes and its cut.
void Server::publish(const std::string& manifest, const std::string& path, const std::string& file,
                     std::optional<std::size_t> cut) {
    std::lock_guard lock(mutex_);
    manifest_ = manifest;
    files_[path] = {file, cut};
}

// Passing nullopt ends the broadcast, after which the liveBroadcasts branch no longer matches.
void Server::broadcast(std::optional<std::string> item) {
    std::lock_guard lock(mutex_);
    broadcast_ = std::move(item);
}

// Returns nullopt when no branch fits. The control branch must run before the lock further down,
// because publish and broadcast lock mutex_ themselves.
std::optional<Server::Reply> Server::live_and_releases(const Seen& request) {
    if (request.path.starts_with("/stand-in/")) {
        auto body = json::parse(request.body.empty() ? "{}" : request.body);
        if (!body || !body->is_object()) return Reply{400, R"({"error":"bad control"})"};
        if (request.path == "/stand-in/release") {
            const json::Value* cut = body->find("cut");
            // A missing or non-numeric "cut" becomes nullopt, which serves the file whole.
            publish(text_of(body->find("manifest")), text_of(body->find("path")), text_of(body->find("file")),
                    cut != nullptr && cut->is_number() ? std::optional(static_cast<std::size_t>(cut->as_double()))
                                                       : std::nullopt);
        } else if (request.path == "/stand-in/broadcast") {
            const json::Value* item = body->find("item");
            broadcast(item != nullptr && item->is_object() ? std::optional(json::write(*item)) : std::nullopt);
        } else if (request.path == "/stand-in/seen") {
            json::Array seen;
            // Without a "prefix" the text is empty, and since every path starts with an empty
            // string, all seen requests are listed.
            for (const Seen& one : this->seen())
                if (one.path.starts_with(text_of(body->find("prefix"))))
                    seen.push_back(json::object({{"method", one.method}, {"path", one.path}, {"body", one.body}}));
            return Reply{200, json::write(json::Value(std::move(seen)))};
        } else {
            return Reply{404, R"({"error":"no such control"})"};
        }
        return Reply{200, "{}"};
    }
    std::lock_guard lock(mutex_);
    if (request.path == "/updates/latest.json") {
        if (!manifest_) return Reply{404, R"({"error":"nothing published"})"};
        return Reply{200, *manifest_};
    }
    if (auto file = files_.find(request.path); file != files_.end()) {
        const auto& [bytes, cut] = file->second;
        if (!cut) return Reply{200, bytes, "application/octet-stream"};
        // Sends only the first bytes but passes the full size along: a 100-byte file with a cut of
        // 40 gives a 40-byte body and the number 100. A cut beyond the end sends everything.
        return Reply{200, bytes.substr(0, *cut), "application/octet-stream", bytes.size()};
    }
    if (request.path == "/youtube/v3/liveBroadcasts" && broadcast_ && access_.contains(bearer(request)))
        return Reply{200, fmt::format(R"({{"items":[{}]}})", *broadcast_)};
    if (request.method == "POST" &&
        (request.path == "/api/v1/me/sessions" || request.path == "/api/v1/me/setlist-histories" ||
         request.path == "/api/v1/me/telemetry")) {
        // These posts are checked against the web service's own tokens, while the broadcast query
        // above uses access_.
        if (!service_access_.contains(bearer(request))) return Reply{401, R"({"error":"unauthorized"})"};
        return Reply{201, fmt::format(R"({{"id":{}}})", ++serial_)};
    }
    return std::nullopt;
}

}  // namespace vantor::stand_in
