#include "stand_in.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include "vantor/base/json.hpp"

namespace vantor::stand_in {
namespace {

std::string decoded(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '+') {
            out += ' ';
        } else if (text[at] == '%' && at + 2 < text.size()) {
            out += static_cast<char>(std::stoi(std::string(text.substr(at + 1, 2)), nullptr, 16));
            at += 2;
        } else {
            out += text[at];
        }
    }
    return out;
}

std::map<std::string, std::string> pairs(std::string_view text) {
    std::map<std::string, std::string> out;
    while (!text.empty()) {
        std::string_view piece = text.substr(0, text.find('&'));
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        const auto equals = piece.find('=');
        if (equals != std::string_view::npos)
            out.emplace(decoded(piece.substr(0, equals)), decoded(piece.substr(equals + 1)));
    }
    return out;
}

int connect_loopback(unsigned short port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void send_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

std::string error_body(std::string_view error) {
    return json::write(json::object({{"error", error}}));
}

}  // namespace

Server::Server() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    (void)::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    (void)::listen(listener_, 16);
    socklen_t length = sizeof address;
    (void)::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

Server::~Server() {
    stopping_ = true;
    thread_.join();
    for (auto& browser : browsers_) browser.join();
    for (int fd : held_) ::close(fd);
    ::close(listener_);
}

std::string Server::address() const {
    return fmt::format("http://127.0.0.1:{}", port_);
}

void Server::serve() {
    while (!stopping_) {
        pollfd ready{listener_, POLLIN, 0};
        if (::poll(&ready, 1, 20) <= 0) continue;
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) handle(fd);
    }
}

void Server::handle(int fd) {
    std::string bytes;
    char chunk[4096];
    std::size_t header_end = std::string::npos, wanted = 0;
    while (true) {
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got <= 0) break;
        bytes.append(chunk, static_cast<std::size_t>(got));
        if (header_end == std::string::npos && (header_end = bytes.find("\r\n\r\n")) != std::string::npos) {
            const auto at = bytes.find("Content-Length: ");
            wanted = at < header_end ? std::stoul(bytes.substr(at + 16)) : 0;
        }
        if (header_end != std::string::npos && bytes.size() >= header_end + 4 + wanted) break;
    }
    Seen request;
    const std::string line = bytes.substr(0, bytes.find("\r\n"));
    request.method = line.substr(0, line.find(' '));
    std::string target = line.substr(request.method.size() + 1);
    target = target.substr(0, target.find(' '));
    request.path = target.substr(0, target.find('?'));
    if (target.find('?') != std::string::npos) request.query = target.substr(target.find('?') + 1);
    if (header_end != std::string::npos) request.body = bytes.substr(header_end + 4);
    if (auto at = bytes.find("Authorization: "); at != std::string::npos && at < header_end)
        request.authorization = bytes.substr(at + 15, bytes.find("\r\n", at) - at - 15);

    Reply reply;
    {
        std::lock_guard lock(mutex_);
        seen_.push_back(request);
        for (const auto& prefix : stalled_)
            if (request.path.starts_with(prefix)) {
                held_.push_back(fd);
                return;
            }
    }
    reply = route(request);
    send_all(fd, fmt::format("HTTP/1.1 {} X\r\nContent-Type: {}\r\nContent-Length: {}\r\n"
                             "Access-Control-Allow-Origin: *\r\nAccess-Control-Allow-Headers: authorization, "
                             "content-type\r\nAccess-Control-Allow-Methods: GET, POST, PUT, PATCH, DELETE, "
                             "OPTIONS\r\nConnection: close\r\n\r\n{}",
                             reply.status, reply.type, reply.announced.value_or(reply.body.size()), reply.body));
    ::close(fd);
}

Server::Reply Server::route(const Seen& request) {
    if (request.method == "OPTIONS") return {204, "", "text/plain"};
    {
        std::lock_guard lock(mutex_);
        for (const auto& [prefix, status] : failing_)
            if (request.path.starts_with(prefix)) return {status, error_body("told to fail")};
    }
    if (request.method == "POST" && request.path == "/token") return token(request, false);
    if (request.method == "POST" && request.path == "/api/oauth2/token") return token(request, true);
    if (request.path == "/oauth2/v2/userinfo") return profile(request, false);
    if (request.path == "/api/users/@me") return profile(request, true);
    if (auto answered = live_and_releases(request)) return *answered;
    if (request.path.starts_with("/api/v1/")) return web_service(request);
    if (request.path.starts_with("/youtube/v3/")) {
        std::lock_guard lock(mutex_);
        auto found = access_.find(request.authorization.substr(request.authorization.find(' ') + 1));
        if (found == access_.end()) return {401, error_body("unauthorized")};
        if (request.path == "/youtube/v3/liveBroadcasts") return {200, R"({"items":[]})"};
        return {
            200,
            json::write(json::object(
                {{"items", json::Array{json::object({{"id", "UC" + found->second.id},
                                                     {"snippet", json::object({{"title", found->second.name}})}})}}}))};
    }
    return {404, error_body("no such resource")};
}

std::string Server::issue(const std::string& prefix) {
    return fmt::format("{}-{}-{}", prefix, port_, ++serial_);
}

Server::Reply Server::token(const Seen& request, bool discord) {
    auto form = pairs(request.body);
    std::lock_guard lock(mutex_);
    Account account;
    if (form["grant_type"] == "authorization_code") {
        auto found = codes_.find(form["code"]);
        if (found == codes_.end()) return {400, error_body("invalid_grant")};
        account = found->second;
        codes_.erase(found);
    } else if (form["grant_type"] == "refresh_token" && !discord) {
        auto found = refresh_.find(form["refresh_token"]);
        if (found == refresh_.end()) return {400, error_body("invalid_grant")};
        account = found->second;
        refresh_.erase(found);  // rotation: the old token is spent
    } else {
        return {400, error_body("unsupported_grant_type")};
    }
    const std::string access = issue("access"), refresh = issue("refresh");
    access_[access] = account;
    refresh_[refresh] = account;
    json::Value answer = json::object({{"access_token", access}, {"token_type", "Bearer"}});
    answer.set("expires_in", discord ? 604800 : 3599);
    if (!discord) {
        const std::string id_token = issue("id");
        id_tokens_[id_token] = "google:" + account.id;
        answer.set("id_token", id_token);
    }
    answer.set("refresh_token", refresh);
    answer.set("scope", discord ? "identify" : "openid email profile");
    for (const auto& member : omitted_) {
        auto& members = answer.as_object();
        std::erase_if(members, [&](const auto& pair) { return pair.first == member; });
    }
    return {200, json::write(answer)};
}

Server::Reply Server::profile(const Seen& request, bool discord) {
    std::lock_guard lock(mutex_);
    auto found = access_.find(request.authorization.substr(request.authorization.find(' ') + 1));
    if (found == access_.end()) return {401, error_body("unauthorized")};
    const Account& user = found->second;
    if (discord)
        return {200, json::write(json::object(
                         {{"id", user.id}, {"username", user.name}, {"global_name", nullptr}, {"avatar", nullptr}}))};
    return {200, json::write(json::object(
                     {{"id", user.id}, {"email", user.email}, {"name", user.name}, {"picture", user.picture}}))};
}

std::string Server::me(const std::string& key) const {
    return json::write(json::object({{"public_id", key},
                                     {"user_handle", handles_.at(key)},
                                     {"display_name", handles_.at(key)},
                                     {"avatar", "\U0001F3A4"},
                                     {"bio", ""},
                                     {"profile_image_url", nullptr},
                                     {"x_username", nullptr},
                                     {"youtube_channel_id", nullptr},
                                     {"youtube_channel_name", nullptr},
                                     {"youtube_channel_url", nullptr},
                                     {"public_list_enabled", false},
                                     {"song_requests_enabled", false},
                                     {"created_at", "2026-01-01T00:00:00Z"},
                                     {"updated_at", "2026-01-01T00:00:00Z"}}));
}

Server::Reply Server::session_for(const std::string& key) {
    const std::string access = issue("jwt"), refresh = issue("service-refresh");
    service_access_[access] = key;
    service_refresh_[refresh] = key;
    return {200, fmt::format(R"({{"access_jwt":"{}","refresh_token":"{}","user":{}}})", access, refresh, me(key))};
}

Server::Reply Server::web_service(const Seen& request) {
    auto body = json::parse(request.body.empty() ? "{}" : request.body);
    auto field = [&](std::string_view key) {
        const json::Value* value = body ? body->find(key) : nullptr;
        return value != nullptr && value->is_string() ? value->as_string() : std::string();
    };
    const std::string path = request.path.substr(8);
    std::lock_guard lock(mutex_);
    if (path == "auth/login" || path == "auth/signup" || path == "auth/login-discord" ||
        path == "auth/signup-discord") {
        std::string key;
        if (path.ends_with("discord")) {
            auto found = access_.find(field("access_token"));
            if (found != access_.end()) key = "discord:" + found->second.id;
        } else if (auto found = id_tokens_.find(field("id_token")); found != id_tokens_.end()) {
            key = found->second;
        }
        if (key.empty()) return {401, error_body("invalid provider token")};
        const bool known = handles_.contains(key);
        if (path.starts_with("auth/signup")) {
            if (known) return {409, error_body("already registered")};
            handles_[key] = fmt::format("user{}", handles_.size() + 1);
        } else if (!known) {
            return {404, error_body("not registered")};
        }
        return session_for(key);
    }
    if (path == "auth/refresh") {
        auto found = service_refresh_.find(field("refresh_token"));
        if (found == service_refresh_.end()) return {401, error_body("refresh token refused")};
        const std::string key = found->second;
        service_refresh_.erase(found);
        auto session = session_for(key);
        auto doc = json::parse(session.body);
        return {200, json::write(json::object({{"access_jwt", doc->find("access_jwt")->as_string()},
                                               {"refresh_token", doc->find("refresh_token")->as_string()}}))};
    }
    auto caller = service_access_.find(request.authorization.substr(request.authorization.find(' ') + 1));
    if (caller == service_access_.end()) return {401, error_body("unauthorized")};
    if (path == "auth/logout") {
        service_access_.erase(caller);
        return {204, "", "text/plain"};
    }
    if (path == "me" && request.method == "GET") return {200, me(caller->second)};
    return {404, error_body("no such resource")};
}

void Server::consent(const std::string& authorize_url, const Account& account,
                     std::optional<std::string> state_override, bool with_code) {
    auto query = pairs(authorize_url.substr(authorize_url.find('?') + 1));
    const std::string redirect = query["redirect_uri"];
    const auto port = static_cast<unsigned short>(std::stoi(redirect.substr(redirect.rfind(':') + 1)));
    std::string code;
    {
        std::lock_guard lock(mutex_);
        code = issue("code");
        codes_[code] = account;
    }
    const std::string state = state_override.value_or(query["state"]);
    const std::string target = with_code ? fmt::format("/?code={}&state={}", code, state)
                                         : fmt::format("/?error=access_denied&state={}", state);
    std::lock_guard lock(mutex_);
    browsers_.emplace_back([port, target] {
        const int fd = connect_loopback(port);
        if (fd < 0) return;
        send_all(fd, fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n\r\n", target, port));
        char sink[1024];
        while (::recv(fd, sink, sizeof sink, 0) > 0) {
        }
        ::close(fd);
    });
}

void Server::fail(const std::string& prefix, int status) {
    std::lock_guard lock(mutex_);
    failing_[prefix] = status;
}

void Server::stall(const std::string& prefix) {
    std::lock_guard lock(mutex_);
    stalled_.insert(prefix);
}

void Server::omit(const std::string& member) {
    std::lock_guard lock(mutex_);
    omitted_.insert(member);
}

void Server::reset_faults() {
    std::lock_guard lock(mutex_);
    failing_.clear();
    stalled_.clear();
    omitted_.clear();
}

std::vector<Seen> Server::seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

bool Server::refresh_token_valid(const std::string& token) const {
    std::lock_guard lock(mutex_);
    return refresh_.contains(token);
}

}  // namespace vantor::stand_in
