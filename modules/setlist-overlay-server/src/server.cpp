/*
 * Runs the HTTP server's lifecycle and feeds it states. A publish stores the state, puts its JSON
 * in the shared ring and, if a server is held, posts a wake to the server thread, where the
 * sessions take the text. The shared record outlives each start, while the hub is made anew per
 * launch. lifecycle_ is taken before server_mutex_, and publishing takes only the latter, so it
 * doesn't wait for a launch or stop.
 */
#include "vantor/setlist-overlay-server/server.hpp"

#include "shared.hpp"
#include "vantor/base/log.hpp"
#include "vantor/http/server.hpp"

namespace vantor::setlist_overlay_server {
namespace {

constexpr log::Target kLog{"setlist_overlay_server"};
constexpr auto kRequestDeadline = std::chrono::seconds(2);
constexpr auto kPingAfter = std::chrono::seconds(30);

Result<http::Listener> bind(std::optional<std::uint16_t> preferred) {
    if (preferred && *preferred != 0) {
        auto listener = http::Listener::bind_loopback(*preferred);
        if (listener) return listener;
        kLog.warn("overlay-server preferred port {} unavailable ({}), falling back to ephemeral", *preferred,
                  listener.error().message);
    }
    // Port 0 lets the system choose, so the caller must use the port that launch returns.
    return http::Listener::bind_loopback(0);
}

}  // namespace

OverlayServer::OverlayServer() : shared_(std::make_shared<OverlayShared>()) {}

OverlayServer::~OverlayServer() {
    shutdown();
}

std::optional<std::uint16_t> OverlayServer::port() const noexcept {
    if (!is_running()) return std::nullopt;
    return port_.load(std::memory_order_acquire);
}

Result<std::uint16_t> OverlayServer::launch(std::optional<std::uint16_t> preferred) {
    std::lock_guard lifecycle(lifecycle_);
    if (is_running()) return port_.load(std::memory_order_acquire);
    auto listener = bind(preferred);
    if (!listener) return tl::unexpected(listener.error());
    const std::uint16_t bound = listener->port();

    auto hub = std::make_shared<SocketHub>();
    http::ServerOptions options;
    options.thread_name = "overlay-server";
    // Pages that hold sockets open and say nothing must not keep out a browser source that
    // reloads: the request and handshake have a short deadline, a socket that does not answer a
    // ping goes, and the oldest idle connection makes room for a new one.
    options.header_timeout = kRequestDeadline;
    options.socket_ping_after = kPingAfter;
    options.idle_sockets_make_room = true;
    // A thread that ends on its own leaves the object stopped, so the next launch starts afresh.
    options.on_exit = [this] {
        running_.store(false, std::memory_order_release);
        port_.store(0, std::memory_order_release);
        kLog.info("overlay-server thread exiting");
    };
    // port_ goes first: whoever reads running_ as true then also sees the bound port. Both are set
    // before the start because on_exit may run as soon as the thread exists; set afterwards, they
    // could overwrite its reset and show a dead server as running.
    port_.store(bound, std::memory_order_release);
    running_.store(true, std::memory_order_release);
    auto server =
        http::Server::start(std::move(*listener), build_overlay_router(shared_, hub, bound), std::move(options));
    if (!server) {
        running_.store(false, std::memory_order_release);
        port_.store(0, std::memory_order_release);
        return tl::unexpected(server.error());
    }
    kLog.info("overlay-server listening on 127.0.0.1:{}", bound);
    std::shared_ptr<http::Server> started = std::move(*server);
    {
        // Until this point a publish finds no server to wake, but its state is kept, and a page
        // that opens reads it first.
        std::lock_guard lock(server_mutex_);
        server_ = started;
        hub_ = hub;
    }
    return bound;
}

void OverlayServer::shutdown() {
    std::lock_guard lifecycle(lifecycle_);
    std::shared_ptr<http::Server> server;
    {
        std::lock_guard lock(server_mutex_);
        // Moved out under the lock and stopped outside it, since stop() may wait for requests
        // while a publish needs the pointer.
        server = std::move(server_);
        hub_.reset();
    }
    if (!server) return;
    kLog.info("overlay-server shutdown signal received");
    server->stop();
    running_.store(false, std::memory_order_release);
    port_.store(0, std::memory_order_release);
}

void OverlayServer::publish(OverlayState state) {
    state.type = "state";
    if (auto theme = shared_->theme.with([](OverlayTheme& current) { return current; })) state.theme = *theme;
    // The text is made before `state` is moved into last_state.
    auto text = std::make_shared<const std::string>(state_text(state));
    (void)shared_->last_state.with([&](OverlayState& last) { last = std::move(state); });
    // Sent after last_state is stored: a page that subscribes too late for this text then finds
    // the state there. In the other order it could miss both.
    shared_->updates.send(std::move(text));
    std::shared_ptr<http::Server> server;
    std::shared_ptr<SocketHub> hub;
    {
        std::lock_guard lock(server_mutex_);
        server = server_;
        hub = hub_;
    }
    // Sessions belong to the server thread, so the wake is posted there; the captured pointer
    // keeps the hub alive even if a shutdown drops hub_ first.
    if (server) server->post([hub] { hub->wake(); });
}

OverlayTheme OverlayServer::theme() const {
    return shared_->theme.with([](OverlayTheme& current) { return current; }).value_or(OverlayTheme{});
}

void OverlayServer::set_theme(const OverlayTheme& theme) {
    (void)shared_->theme.with([&](OverlayTheme& current) { current = within_limits(theme); });
    // publish stamps the stored theme on the copy, so the old theme in the snapshot doesn't
    // matter.
    publish(snapshot());
}

OverlayState OverlayServer::snapshot() const {
    return copy_last_state(*shared_).value_or(OverlayState{});
}

}  // namespace vantor::setlist_overlay_server
