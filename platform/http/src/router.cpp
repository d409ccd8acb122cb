/*
 * Chooses the answer to a request by its path. Patterns are stored as segments, and a request's
 * path is split the same way, so that the two can be compared one by one and the best fit found.
 * Only the parameters of the chosen route are decoded, just before its handler runs. WebSocket
 * paths are kept apart and compared whole; the connection code looks them up first and comes to
 * the router when no handshake was asked for. The decoding helpers also serve query strings.
 */
#include "vantor/http/router.hpp"

#include <algorithm>

#include "vantor/base/text.hpp"

namespace vantor::http {
namespace {

// The result is never empty: "/" gives one empty segment, "/a/b" gives "a" and "b", and "/a/"
// gives "a" and "", so a trailing slash makes a different path. The views point into the caller's
// text, which must outlive them.
std::vector<std::string_view> split_path(std::string_view path) {
    std::vector<std::string_view> segments;
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    while (true) {
        const auto slash = path.find('/');
        segments.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return segments;
}

int hex_digit(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool is_parameter(const std::string& segment) {
    return !segment.empty() && segment.front() == ':';
}

/// How well a route fits: literal matches count for more than parameters, earlier segments first.
std::optional<std::vector<bool>> fit(const std::vector<std::string>& pattern,
                                     const std::vector<std::string_view>& path) {
    if (pattern.size() != path.size()) return std::nullopt;
    std::vector<bool> literal(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (is_parameter(pattern[i])) {
            // A parameter needs a value: "/a/:x" does not fit "/a/".
            if (path[i].empty()) return std::nullopt;
            continue;
        }
        // Compares the raw path, so a percent-encoded letter does not match its literal.
        if (pattern[i] != path[i]) return std::nullopt;
        literal[i] = true;
    }
    return literal;
}

}  // namespace

Response Response::no_store(std::string content_type, std::string body) {
    return {200, {{"Content-Type", std::move(content_type)}, {"Cache-Control", "no-store"}}, std::move(body)};
}

// The first match wins; a missing name gives an empty view.
std::string_view Request::param(std::string_view name) const noexcept {
    for (const auto& [key, value] : params) {
        if (key == name) return value;
    }
    return {};
}

// Names are compared as they are, so the caller passes lower case, which is how the server stores
// them.
std::optional<std::string_view> Request::header(std::string_view lower_name) const noexcept {
    for (const auto& [name, value] : headers) {
        if (name == lower_name) return value;
    }
    return std::nullopt;
}

void Router::get(std::string_view pattern, Handler handler) {
    Route route;
    // Copies each segment, as the views point into the caller's pattern.
    for (auto segment : split_path(pattern)) route.segments.emplace_back(segment);
    route.handler = std::move(handler);
    routes_.push_back(std::move(route));
}

void Router::socket(std::string path, SocketRoute route) {
    sockets_.emplace_back(std::move(path), std::move(route));
}

void Router::socket(std::string path, std::function<std::shared_ptr<SocketPeer>()> route) {
    socket(std::move(path), [route = std::move(route)](const Request&) { return route(); });
}

const SocketRoute* Router::socket_at(std::string_view path) const noexcept {
    for (const auto& [socket_path, route] : sockets_) {
        if (socket_path == path) return &route;
    }
    return nullptr;
}

Response Router::answer(Request& request) const {
    const auto path = split_path(request.path);
    const Route* best = nullptr;
    std::vector<bool> best_fit;
    for (const auto& route : routes_) {
        auto literal = fit(route.segments, path);
        // Vectors compare from the left with true above false: for "/a/b", "/a/:x" (1,0) beats
        // "/:y/b" (0,1). On a tie the route registered first stays.
        if (literal && (best == nullptr || *literal > best_fit)) {
            best = &route;
            best_fit = std::move(*literal);
        }
    }
    const bool socket = socket_at(request.path) != nullptr;
    // Comes before the method check, so an unknown path gets the fallback or 404 whatever the
    // method.
    if (best == nullptr && !socket) return otherwise_ ? otherwise_(request) : Response::bare(404);
    if (request.method != "GET" && request.method != "HEAD") {
        return {405, {{"Allow", "GET, HEAD"}}, {}};
    }
    if (best == nullptr) return Response::bare(400, "not a WebSocket handshake");
    request.params.clear();
    for (std::size_t i = 0; i < best->segments.size(); ++i) {
        if (!is_parameter(best->segments[i])) continue;
        // Decoding follows the split, so "%2F" puts a slash into the value instead of starting a
        // segment. A plus stays a plus.
        auto decoded = percent_decode(path[i], false);
        if (!decoded || !text::is_valid_utf8(*decoded)) {
            return Response::bare(400, "Invalid URL: a path segment is not percent-encoded UTF-8");
        }
        request.params.emplace_back(best->segments[i].substr(1), std::move(*decoded));
    }
    return best->handler(request);
}

std::optional<std::string> percent_decode(std::string_view text, bool plus_is_space) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+' && plus_is_space) {
            out += ' ';
        } else if (c == '%') {
            // Both digits must be there: "%4" has size 2, and 0 + 2 >= 2 fails, while "%41" passes
            // and gives 4 * 16 + 1 = 65, "A".
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = hex_digit(text[i + 1]), low = hex_digit(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// Splits before decoding, so an encoded "&" or "=" stays inside its key or value. "a=1&&b&c=%zz"
// gives (a, 1) and (b, ""): the empty part and the undecodable pair are skipped. Repeated keys are
// kept in order.
std::vector<std::pair<std::string, std::string>> query_pairs(std::string_view query) {
    std::vector<std::pair<std::string, std::string>> pairs;
    while (!query.empty()) {
        const auto amp = query.find('&');
        const auto pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        if (pair.empty()) continue;
        const auto equals = pair.find('=');
        auto key = percent_decode(pair.substr(0, equals), true);
        auto value =
            percent_decode(equals == std::string_view::npos ? std::string_view{} : pair.substr(equals + 1), true);
        if (key && value) pairs.emplace_back(std::move(*key), std::move(*value));
    }
    return pairs;
}

}  // namespace vantor::http
