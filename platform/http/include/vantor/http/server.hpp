#pragma once
/// A loopback HTTP/1.1 and WebSocket server on a thread of its own. Every connection runs on that
/// one thread; callers on other threads reach it only through `post` and `stop`.
///
/// Stopping closes the listener, every WebSocket and every idle HTTP connection at once, lets a
/// request in progress finish for at most `stop_wait`, then closes what is left: a client that
/// stalls cannot hold up the caller of `stop` for longer than that.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "vantor/base/result.hpp"
#include "vantor/http/listener.hpp"
#include "vantor/http/router.hpp"

namespace vantor::http {

struct ServerOptions {
    std::string thread_name = "http-server";  ///< at most 15 bytes are shown by the system
    std::chrono::milliseconds stop_wait{1000};
    /// How long a connection may take to send one request, or wait for the next, before it is
    /// closed; also how long a WebSocket handshake may take.
    std::chrono::milliseconds header_timeout{10000};
    /// Open connections at most, HTTP and WebSocket together. The overlay pages and the bridge
    /// need a handful: the cap only keeps a local process that opens connections without end from
    /// taking the program's descriptors. When one more arrives, the oldest connection that is
    /// waiting for a request is closed to make room for it; failing one, with
    /// `idle_sockets_make_room`, the oldest WebSocket that is not sending; the newcomer is closed
    /// when neither is there.
    /// Held connections thus cannot keep out a client that comes to ask.
    std::size_t max_connections = 256;
    bool idle_sockets_make_room = false;
    /// A WebSocket silent this long is pinged, and closed when the ping is not answered within as
    /// long again. Zero sends no pings and closes one that is silent for 300 s.
    std::chrono::milliseconds socket_ping_after{0};
    /// How long accepting waits when the system has no descriptor (or memory) for a new
    /// connection; the waiting connections stay queued meanwhile.
    std::chrono::milliseconds accept_pause{100};
    /// Sent, and the connection closed, when a request does not parse or the client ends its side
    /// before a request is whole. Without it such a connection is closed unanswered.
    std::optional<Response> unreadable;
    /// Runs on the server thread as it ends, whether stopped or failed.
    std::function<void()> on_exit;
};

class Server {
public:
    /// Takes over the listener and starts the thread; fails when the thread cannot start.
    static Result<std::unique_ptr<Server>> start(Listener listener, std::shared_ptr<const Router> router,
                                                 ServerOptions options);

    virtual ~Server() = default;
    /// Runs `task` on the server thread; dropped once the server has stopped. Any thread.
    virtual void post(std::function<void()> task) = 0;
    /// Stops and joins the thread (see above); does nothing the second time. On the server thread
    /// (from a handler) it only begins the stop: the thread ends once the handler has returned.
    virtual void stop() = 0;
    /// False once the thread has ended, stopped or failed.
    [[nodiscard]] virtual bool running() const noexcept = 0;
};

}  // namespace vantor::http
