#pragma once
/// Routes of a small HTTP/1.1 server: GET routes by path pattern (":name" segments match one
/// segment each, a literal segment wins over a parameter), which answer HEAD as GET without the
/// body, and WebSocket routes. Built before the server starts and read-only while it serves.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantor::http {

struct Header {
    std::string name, value;
};

struct Response {
    /// What becomes of the connection after the answer.
    enum class Ending {
        as_asked,    ///< kept open when the client asks for it, as HTTP/1.1 does by default
        close,       ///< closed once the answer is sent, which "Connection: close" tells the client
        unanswered,  ///< closed at once; nothing is sent
    };

    unsigned status = 200;
    std::vector<Header> headers;  ///< besides the framing headers that the server adds
    std::string body;
    Ending ending = Ending::as_asked;

    /// A bare answer: no content type, no caching header.
    static Response bare(unsigned status, std::string body = {}) { return {status, {}, std::move(body)}; }
    /// No answer: the connection is closed.
    static Response unanswered() { return {200, {}, {}, Ending::unanswered}; }
    /// 200 with the given content type and "Cache-Control: no-store".
    static Response no_store(std::string content_type, std::string body);
};

struct Request {
    std::string method;  ///< "GET", "HEAD", …
    std::string path;    ///< as sent, before "?", not decoded
    std::string query;   ///< after "?", not decoded; empty without one
    /// The pattern's parameters, percent-decoded, in pattern order.
    std::vector<std::pair<std::string, std::string>> params;
    /// The header fields as sent, names in lower case.
    std::vector<Header> headers;

    [[nodiscard]] std::string_view param(std::string_view name) const noexcept;
    /// The first field named `lower_name`; nullopt when the request has none.
    [[nodiscard]] std::optional<std::string_view> header(std::string_view lower_name) const noexcept;
};

using Handler = std::function<Response(const Request&)>;

/// One text frame's worth of sending on an upgraded connection. Used on the server thread only.
class Socket {
public:
    virtual ~Socket() = default;
    /// Sends one text frame; `done(true)` once it was flushed, `done(false)` when the connection
    /// failed. At most one send is outstanding. The text is shared, never copied per socket.
    virtual void send(std::shared_ptr<const std::string> text, std::function<void(bool)> done) = 0;
};

/// What a WebSocket route attaches to each upgraded connection. Every call comes on the server
/// thread, and nothing is called after `closed`.
class SocketPeer {
public:
    virtual ~SocketPeer() = default;
    /// After the handshake; `socket` stays valid until `closed`.
    virtual void opened(Socket& socket) = 0;
    /// One whole message from the page, `binary` for a binary one; the bytes are valid during
    /// the call only. Pages that only listen leave this alone.
    virtual void received(std::string_view /*bytes*/, bool /*binary*/) {}
    /// The page closed, the connection failed or the server stopped; nothing is called after it.
    virtual void closed() = 0;
    /// Longest message read, in bytes; a longer one ends the connection unread.
    [[nodiscard]] virtual std::size_t max_message_bytes() const noexcept { return 64 * 1024; }
};

/// Admits one WebSocket handshake on its path: the peer for the connection, or null to refuse
/// it with 403. The request carries the path and query the page asked for.
using SocketRoute = std::function<std::shared_ptr<SocketPeer>(const Request&)>;

class Router {
public:
    void get(std::string_view pattern, Handler handler);
    void socket(std::string path, SocketRoute route);
    /// A route that admits every handshake.
    void socket(std::string path, std::function<std::shared_ptr<SocketPeer>()> route);
    /// Answers every request that no route or socket path matches, whatever its method, in
    /// place of the 404.
    void otherwise(Handler handler) { otherwise_ = std::move(handler); }

    /// The answer to a request that is not a WebSocket handshake on a socket path: the route's,
    /// `otherwise`'s or 404 (empty body) when no route matches, 405 with "Allow: GET, HEAD" for another method,
    /// 400 when a parameter does not decode to UTF-8 text. HEAD keeps the body for its length.
    [[nodiscard]] Response answer(Request& request) const;
    [[nodiscard]] const SocketRoute* socket_at(std::string_view path) const noexcept;

private:
    struct Route {
        std::vector<std::string> segments;  ///< ":name" for a parameter
        Handler handler;
    };
    std::vector<Route> routes_;
    std::vector<std::pair<std::string, SocketRoute>> sockets_;
    Handler otherwise_;
};

/// Percent-decoding; nullopt for a broken escape. `plus_is_space` for URL-form queries.
[[nodiscard]] std::optional<std::string> percent_decode(std::string_view text, bool plus_is_space);

/// The URL-form pairs of a query, decoded ("a=1&b=x+y"); a pair that does not decode is skipped.
[[nodiscard]] std::vector<std::pair<std::string, std::string>> query_pairs(std::string_view query);

}  // namespace vantor::http
