/*
 * Answers HTTP requests on a loopback port and plays the browser that returns from a consent page.
 * One thread accepts connections and handles them in turn: it reads a request, records it, holds
 * it if its path is stalled, and otherwise sends what the first matching route returns. Tests call
 * the public methods from their own threads, so these and the handlers share the state under one
 * mutex. Redirects to the program go out on further threads, which leaves the serving thread free
 * to answer the token request that follows.
 */
#include "stand_in.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include "vantor/base/files.hpp"

namespace vantor::stand_in {
namespace {

// Undoes form encoding: "a+b%21" becomes "a b!". A "%" with fewer than two characters after it is
// copied as it is.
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

// Empty segments are dropped, so "/a//b/" and "/a/b" split alike.
std::vector<std::string> segments(std::string_view path) {
    std::vector<std::string> out;
    while (!path.empty()) {
        if (path.front() == '/') {
            path.remove_prefix(1);
            continue;
        }
        // Without a further slash `find` gives npos, and the minimum turns that into the rest of
        // the path.
        const auto end = std::min(path.find('/'), path.size());
        out.emplace_back(path.substr(0, end));
        path.remove_prefix(end);
    }
    return out;
}

/// The route's `{name}` segments when `path` matches its pattern.
std::optional<std::map<std::string, std::string>> match(const std::string& pattern, const std::string& path) {
    // The path is split before it is decoded, so an encoded slash stays inside its parameter.
    // Literal segments are compared undecoded.
    const auto want = segments(pattern), got = segments(path);
    if (want.size() != got.size()) return std::nullopt;
    std::map<std::string, std::string> params;
    for (std::size_t i = 0; i < want.size(); ++i) {
        if (want[i].starts_with('{') && want[i].ends_with('}'))
            params[want[i].substr(1, want[i].size() - 2)] = decoded(got[i]);
        else if (want[i] != got[i])
            return std::nullopt;
    }
    return params;
}

// Searches after each line break, which skips the request line, and stops at the blank line so
// that the body is not taken for headers. Names match in any case. Gives "" when the header is
// absent.
std::string header(const std::string& bytes, std::size_t header_end, std::string_view name) {
    std::size_t at = 0;
    while ((at = bytes.find("\r\n", at)) != std::string::npos && at < header_end) {
        at += 2;
        // The colon must follow directly, or a longer name with the same beginning would match.
        if (bytes.size() >= at + name.size() + 1 && strncasecmp(bytes.data() + at, name.data(), name.size()) == 0 &&
            bytes[at + name.size()] == ':') {
            std::size_t start = at + name.size() + 1;
            while (start < bytes.size() && bytes[start] == ' ') ++start;
            return bytes.substr(start, bytes.find("\r\n", start) - start);
        }
    }
    return {};
}

}  // namespace

// The first value of a repeated key wins and pieces without "=" are dropped: "a=1&a=2&b" gives
// only a=1.
std::map<std::string, std::string> pairs(std::string_view text) {
    std::map<std::string, std::string> out;
    while (!text.empty()) {
        std::string_view piece = text.substr(0, text.find('&'));
        // The last piece has no "&" after it: for "a=1" this removes 3 characters, not 4.
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        const auto equals = piece.find('=');
        if (equals != std::string_view::npos)
            out.emplace(decoded(piece.substr(0, equals)), decoded(piece.substr(equals + 1)));
    }
    return out;
}

// The caller owns the descriptor and must close it or put it in `held`.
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

// Loops because `send` may take only part of the bytes. MSG_NOSIGNAL turns a closed peer into an
// error instead of a signal that would end the process; the rest is then dropped silently.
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

std::string Request::bearer() const {
    const auto& value = seen.authorization;
    return value.starts_with("Bearer ") ? value.substr(7) : std::string();
}

std::string Request::text(std::string_view key) const {
    const json::Value* value = body.find(key);
    return value != nullptr && value->is_string() ? value->as_string() : std::string();
}

// The third value issued on port 5000 may read "code-5000-3". The port keeps apart the tokens of
// servers that run side by side, and the counter, shared with `uuid`, never gives two kinds the
// same number. Callers hold the server's lock.
std::string State::issue(const std::string& prefix) {
    return fmt::format("{}-{}-{}", prefix, port, ++serial);
}

// The counter fills the last group, padded to 12 digits: 7 gives "000000000007".
std::string State::uuid() {
    return fmt::format("00000000-0000-4000-8000-{:012}", ++serial);
}

std::string State::caller(const Request& request) const {
    auto found = service_access.find(request.bearer());
    return found == service_access.end() ? std::string() : found->second;
}

// The socket listens before the constructor returns, so a client may connect at once, even before
// the thread first polls.
Server::Server() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    (void)::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // The port stays zero, which lets the system pick a free one; `getsockname` reads it back
    // below.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    (void)::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    (void)::listen(listener_, 16);
    socklen_t length = sizeof address;
    (void)::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    state_.port = ntohs(address.sin_port);
    // `route` takes the first match, so the order of the tables decides between patterns that
    // overlap.
    for (auto table : {provider_routes, web_service_routes, control_routes, release_routes})
        for (auto& route : table()) routes_.push_back(std::move(route));
    // Started last, because the thread reads the listener and the routes without a lock.
    thread_ = std::thread([this] { serve(); });
}

// The serving thread is joined first, since it may still add to `held`. Joining the browsers waits
// until the program's receiver has closed their connections.
Server::~Server() {
    stopping_ = true;
    thread_.join();
    for (auto& browser : browsers_) browser.join();
    for (int fd : state_.held) ::close(fd);
    ::close(listener_);
}

std::string Server::address() const {
    return fmt::format("http://127.0.0.1:{}", state_.port);
}

void Server::serve() {
    while (!stopping_) {
        pollfd ready{listener_, POLLIN, 0};
        // The timeout lets the loop notice `stopping_` within about 20 ms when no one connects; a
        // bare accept would block the destructor's join.
        if (::poll(&ready, 1, 20) <= 0) continue;
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) handle(fd);
    }
}

// Owns the descriptor: it is closed on each way out except a stall, which passes it to `held`.
void Server::handle(int fd) {
    std::string bytes;
    char chunk[4096];
    std::size_t header_end = std::string::npos, wanted = 0;
    while (true) {
        pollfd readable{fd, POLLIN, 0};
        if (::poll(&readable, 1, 2000) <= 0) break;  // a peer that sends nothing is dropped
        const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
        if (got <= 0) break;
        bytes.append(chunk, static_cast<std::size_t>(got));
        // Looked for in all bytes so far, because the blank line may be split between two reads.
        // The length is read once, when the headers are complete.
        if (header_end == std::string::npos && (header_end = bytes.find("\r\n\r\n")) != std::string::npos) {
            const std::string length = header(bytes, header_end, "Content-Length");
            wanted = length.empty() ? 0 : std::stoul(length);
        }
        // The 4 is the blank line's size: headers ending at 100 with a length of 20 need 124
        // bytes. If the peer stops sooner, the request is handled with the part of the body that
        // came.
        if (header_end != std::string::npos && bytes.size() >= header_end + 4 + wanted) break;
    }
    // Without complete headers there is no reply, and the request does not appear in `seen`.
    if (header_end == std::string::npos) {
        ::close(fd);
        return;
    }
    Seen request;
    const std::string line = bytes.substr(0, bytes.find("\r\n"));
    request.method = line.substr(0, line.find(' '));
    // The minimum keeps `substr` from throwing when the line has no space.
    std::string target = line.substr(std::min(request.method.size() + 1, line.size()));
    target = target.substr(0, target.find(' '));
    request.path = target.substr(0, target.find('?'));
    if (target.find('?') != std::string::npos) request.query = target.substr(target.find('?') + 1);
    request.body = bytes.substr(header_end + 4);
    request.authorization = header(bytes, header_end, "Authorization");

    {
        // Locked in a block of its own, because `route` locks the same mutex again and it is not
        // recursive.
        std::lock_guard lock(mutex_);
        // Recorded before the stall check, so tests can also see requests that get no answer.
        state_.seen.push_back(request);
        // Preflights are let through; otherwise a page would hang there and never send the request
        // that is meant to stall.
        for (const auto& prefix : state_.stalled)
            if (request.path.starts_with(prefix) && request.method != "OPTIONS") {
                // Stays open until destruction, even if the stall is lifted meanwhile.
                state_.held.push_back(fd);
                return;
            }
    }
    const Reply reply = route(request);
    const std::string location = reply.location.empty() ? "" : fmt::format("Location: {}\r\n", reply.location);
    // For a cut file the announced length exceeds the body: 1000 announced and 400 sent, then the
    // close, so the client sees a broken download.
    send_all(fd,
             fmt::format("HTTP/1.1 {} X\r\nContent-Type: {}\r\nContent-Length: {}\r\n{}"
                         "Access-Control-Allow-Origin: *\r\nAccess-Control-Allow-Headers: authorization, "
                         "content-type, x-device-fingerprint\r\nAccess-Control-Allow-Methods: GET, POST, "
                         "PUT, PATCH, DELETE, OPTIONS\r\nConnection: close\r\n\r\n{}",
                         reply.status, reply.type, reply.announced.value_or(reply.body.size()), location, reply.body));
    ::close(fd);
}

// Preflights are answered before the lock and the failures. After that the lock is held through
// the handler, so handlers must not call the server's public methods that lock.
Reply Server::route(const Seen& seen) {
    if (seen.method == "OPTIONS") return {204, "", "text/plain"};
    std::lock_guard lock(mutex_);
    // The map is sorted, so the shorter of two matching prefixes wins: with "/api" at 500 and
    // "/api/v1" at 404, "/api/v1/me" gets 500. Control paths are exempt, so a failing "/" does not
    // block the reset.
    if (!seen.path.starts_with("/_stand-in/"))
        for (const auto& [prefix, status] : state_.failing)
            if (seen.path.starts_with(prefix)) return {status, error_body("told to fail")};
    for (const auto& route : routes_) {
        if (route.method != seen.method) continue;
        auto params = match(route.pattern, seen.path);
        if (!params) continue;
        // A form body is not JSON, so its handler sees an empty object here and reads `form`
        // instead.
        auto body = json::parse(seen.body.empty() ? "{}" : seen.body);
        Request request{seen, pairs(seen.query), pairs(seen.body),
                        body && body->is_object() ? std::move(*body) : json::object(), std::move(*params)};
        return route.handler(state_, request);
    }
    return {404, error_body("no such resource")};
}

std::string opened_address(const std::string& opened) {
    if (opened.starts_with("http://") || opened.starts_with("https://")) return opened;
    std::string_view path(opened);
    while (path.ends_with('\n')) path.remove_suffix(1);  // as a stand-in opener recorded it
    const std::string page = files::read(std::string(path)).value_or("");
    constexpr std::string_view kRefresh = "http-equiv=\"refresh\" content=\"0;url=";
    const std::size_t start = page.find(kRefresh);
    if (start == std::string::npos) return "";
    std::string_view escaped(page);
    escaped = escaped.substr(start + kRefresh.size());
    escaped = escaped.substr(0, escaped.find('"'));
    std::string address;
    // Only "&amp;" is unescaped: the "&" is kept and the next four characters are skipped, so
    // "a=1&amp;b=2" becomes "a=1&b=2".
    for (std::size_t at = 0; at < escaped.size(); ++at) {
        address += escaped[at];
        if (escaped.substr(at).starts_with("&amp;")) at += 4;
    }
    return address;
}

// Does the work of `authorize` without a request to it, so queued consents are untouched and the
// account's scope stays as the caller gave it.
void Server::consent(const std::string& opened, const Account& account, std::optional<std::string> state_override,
                     bool with_code) {
    const std::string authorize_url = opened_address(opened);
    // `pairs` decodes the redirect, so an encoded "%3A5000" is ":5000" when the port is cut out.
    auto query = pairs(authorize_url.substr(authorize_url.find('?') + 1));
    const std::string redirect = query["redirect_uri"];
    const auto port = static_cast<unsigned short>(std::stoi(redirect.substr(redirect.rfind(':') + 1)));
    std::lock_guard lock(mutex_);
    const std::string code = state_.issue("code");
    state_.codes[code] = account;
    if (!query["code_challenge"].empty()) state_.challenges[code] = query["code_challenge"];
    const std::string state = state_override.value_or(query["state"]);
    const std::string target = with_code ? fmt::format("/?code={}&state={}", code, state)
                                         : fmt::format("/?error=access_denied&state={}", state);
    // The thread copies what it needs, since it outlives this call.
    browsers_.emplace_back([port, target] {
        const int fd = connect_loopback(port);
        if (fd < 0) return;
        send_all(fd, fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\n\r\n", target, port));
        char sink[1024];
        // Reads until the receiver closes, so that its answer is not cut off.
        while (::recv(fd, sink, sizeof sink, 0) > 0) {
        }
        ::close(fd);
    });
}

void Server::fail(const std::string& prefix, int status) {
    std::lock_guard lock(mutex_);
    state_.failing[prefix] = status;
}

// Stalls are checked before failures, so a path with both gets no answer.
void Server::stall(const std::string& prefix) {
    std::lock_guard lock(mutex_);
    state_.stalled.insert(prefix);
}

void Server::omit(const std::string& member) {
    std::lock_guard lock(mutex_);
    state_.omitted.insert(member);
}

void Server::repeat(const std::string& member) {
    std::lock_guard lock(mutex_);
    state_.repeated.insert(member);
}

// Queued consents stay, unlike with the reset over HTTP.
void Server::reset_faults() {
    std::lock_guard lock(mutex_);
    state_.failing.clear();
    state_.stalled.clear();
    state_.omitted.clear();
    state_.repeated.clear();
}

// Returns a copy, because the serving thread may append to the original at any time.
std::vector<Seen> Server::seen() const {
    std::lock_guard lock(mutex_);
    return state_.seen;
}

// Turns false once the token has been spent on a refresh.
bool Server::refresh_token_valid(const std::string& token) const {
    std::lock_guard lock(mutex_);
    return state_.refresh.contains(token);
}

}  // namespace vantor::stand_in
