// The one translation unit that includes Beast and Asio: every connection of a `Server` runs here.
// Sockets are accepted with accept4 so that they are close-on-exec from the start; Asio sends with
// MSG_NOSIGNAL, so a page that went away gives an error, never SIGPIPE.

#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <new>
#include <thread>
#include <unordered_map>

#include "vantor/base/log.hpp"
#include "vantor/http/server.hpp"

namespace vantor::http {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace bhttp = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

constexpr std::size_t kHeaderLimit = 16 * 1024;  ///< bytes; the pages' requests are a few hundred
constexpr std::size_t kBodyLimit = 64 * 1024;    ///< bytes; no route reads a body
constexpr log::Target kLog{"http::server"};

class ServerImpl;

/// The answer with its length; `version` is the request's, 11 for HTTP/1.1.
bhttp::response<bhttp::string_body> framed(Response answer, unsigned version) {
    bhttp::response<bhttp::string_body> response{static_cast<bhttp::status>(answer.status), version};
    for (const auto& header : answer.headers) response.set(header.name, header.value);
    response.body() = std::move(answer.body);
    response.prepare_payload();
    return response;
}

/// One WebSocket connection after the handshake. Hands each whole message to its peer.
class SocketConnection final : public Socket, public std::enable_shared_from_this<SocketConnection> {
public:
    SocketConnection(ServerImpl& server, tcp::socket socket, std::shared_ptr<SocketPeer> peer)
        : server_(server), stream_(std::move(socket)), peer_(std::move(peer)) {}

    void accept(bhttp::request<bhttp::string_body> request);
    void send(std::shared_ptr<const std::string> text, std::function<void(bool)> done) override;
    /// Tells the peer and closes the connection; any later call does nothing.
    void finish();
    /// Open and not sending: it may make room for a newcomer.
    [[nodiscard]] bool idle() const noexcept { return open_ && !outgoing_; }
    std::uint64_t serial = 0;  ///< when it opened, in the order of the server's connections

private:
    void read();

    ServerImpl& server_;
    websocket::stream<beast::tcp_stream> stream_;
    std::shared_ptr<SocketPeer> peer_;
    beast::flat_buffer incoming_;
    std::shared_ptr<const std::string> outgoing_;  ///< kept alive while it is written
    bool open_ = false;
};

class HttpConnection final : public std::enable_shared_from_this<HttpConnection> {
public:
    HttpConnection(ServerImpl& server, tcp::socket socket) : server_(server), stream_(std::move(socket)) {}

    void read();
    /// Closes at once when no request has begun to arrive; otherwise after its answer.
    void stop_when_idle();
    void close();
    /// Waiting for a request, or receiving one: it may make room for a newcomer. A client whose
    /// next request came while it was answered is still being served, between two answers.
    [[nodiscard]] bool waiting() const noexcept { return reading_ && !closed_ && !(served_ && buffer_.size() > 0); }
    std::uint64_t serial = 0;  ///< when it was accepted, in the order of the server's connections

private:
    void answer();
    /// After a failed read: the server's answer to an unreadable request when it has one and the
    /// client sent something or asked nothing before; else the connection is closed.
    void refuse(beast::error_code error);
    void write(bhttp::response<bhttp::string_body> response, bool keep_alive);

    ServerImpl& server_;
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<bhttp::request_parser<bhttp::string_body>> parser_;
    bhttp::response<bhttp::string_body> response_;
    bool reading_ = false, closed_ = false;
    bool served_ = false;  ///< a request was answered on this connection
};

class ServerImpl final : public Server {
public:
    ServerImpl(std::shared_ptr<const Router> router, ServerOptions options)
        : router_(std::move(router)), options_(std::move(options)) {}
    ~ServerImpl() override {
        try {
            stop();
        } catch (const std::exception& error) {
            kLog.error("the server thread could not be stopped: {}", error.what());
        }
    }

    Status take(Listener& listener);
    Status launch();
    void post(std::function<void()> task) override;
    void stop() override;
    bool running() const noexcept override { return running_.load(std::memory_order_acquire); }

    const Router& router() const noexcept { return *router_; }
    const ServerOptions& options() const noexcept { return options_; }
    asio::io_context& context() noexcept { return *context_; }
    bool stopping() const noexcept { return stopping_; }
    void add(const std::shared_ptr<HttpConnection>& c) {
        c->serial = ++serials_;
        http_.emplace(c.get(), c);
    }
    void add(const std::shared_ptr<SocketConnection>& c) {
        c->serial = ++serials_;
        sockets_.emplace(c.get(), c);
    }
    void remove(HttpConnection* c);
    void remove(SocketConnection* c) { sockets_.erase(c); }

private:
    void accept();
    /// Takes every waiting connection; false when the system refused one for want of resources.
    bool accept_waiting();
    void pause_accepting();
    /// Closes the oldest connection that may make room (see `ServerOptions::max_connections`);
    /// false when none may.
    bool make_room();
    void begin_stop();
    void serve();

    std::shared_ptr<const Router> router_;
    ServerOptions options_;
    std::mutex context_mutex_;  ///< guards the pointer, for `post` from other threads
    std::unique_ptr<asio::io_context> context_ = std::make_unique<asio::io_context>(1);
    std::unique_ptr<tcp::acceptor> acceptor_;
    std::unique_ptr<asio::steady_timer> stop_timer_;
    std::unique_ptr<asio::steady_timer> accept_timer_;
    std::unordered_map<HttpConnection*, std::weak_ptr<HttpConnection>> http_;
    std::unordered_map<SocketConnection*, std::weak_ptr<SocketConnection>> sockets_;
    std::thread thread_;
    std::atomic<bool> running_{false};
    bool stopping_ = false;  ///< server thread only
    bool refusing_ = false;  ///< logged that the cap or the system turned connections away; server thread only
    bool evicting_ = false;  ///< logged that connections are closed to make room; server thread only
    std::uint64_t serials_ = 0;
};

// ---- WebSocket ----

void SocketConnection::accept(bhttp::request<bhttp::string_body> request) {
    beast::get_lowest_layer(stream_).expires_never();
    auto timeout = websocket::stream_base::timeout::suggested(beast::role_type::server);
    timeout.handshake_timeout = server_.options().header_timeout;
    if (const auto ping = server_.options().socket_ping_after; ping.count() > 0) {
        // The stream pings after half its idle time and closes after the whole of it.
        timeout.idle_timeout = 2 * ping;
        timeout.keep_alive_pings = true;
    }
    stream_.set_option(timeout);
    stream_.read_message_max(peer_->max_message_bytes());
    stream_.async_accept(request, [self = shared_from_this()](beast::error_code error) {
        if (error) {
            self->server_.remove(self.get());
            return;
        }
        self->open_ = true;
        self->peer_->opened(*self);
        self->read();
    });
}

void SocketConnection::read() {
    stream_.async_read(incoming_, [self = shared_from_this()](beast::error_code error, std::size_t) {
        if (error) return self->finish();
        if (auto peer = self->peer_) {
            const auto bytes = self->incoming_.cdata();
            peer->received(std::string_view(static_cast<const char*>(bytes.data()), bytes.size()),
                           self->stream_.got_binary());
        }
        self->incoming_.consume(self->incoming_.size());
        if (!self->open_) return;
        self->read();
    });
}

void SocketConnection::send(std::shared_ptr<const std::string> text, std::function<void(bool)> done) {
    if (!open_) return done(false);
    outgoing_ = std::move(text);
    stream_.text(true);
    stream_.async_write(asio::buffer(*outgoing_),
                        [self = shared_from_this(), done = std::move(done)](beast::error_code error, std::size_t) {
                            self->outgoing_.reset();
                            done(!error);
                            if (error) self->finish();
                        });
}

void SocketConnection::finish() {
    if (!open_) return;
    open_ = false;
    if (auto peer = std::move(peer_)) peer->closed();
    beast::error_code ignored;
    beast::get_lowest_layer(stream_).socket().close(ignored);
    server_.remove(this);
}

// ---- HTTP ----

void HttpConnection::read() {
    parser_.emplace();
    parser_->header_limit(kHeaderLimit);
    parser_->body_limit(kBodyLimit);
    reading_ = true;
    stream_.expires_after(server_.options().header_timeout);
    bhttp::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code error, std::size_t) {
        self->reading_ = false;
        if (error) return self->refuse(error);
        self->answer();
    });
}

void HttpConnection::stop_when_idle() {
    if (reading_ && buffer_.size() == 0 && !parser_->got_some()) close();
}

void HttpConnection::close() {
    if (closed_) return;
    closed_ = true;
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
    stream_.socket().close(ignored);
    server_.remove(this);
}

void HttpConnection::refuse(beast::error_code error) {
    const auto& unreadable = server_.options().unreadable;
    const bool idle_end = error == bhttp::error::end_of_stream && served_;
    if (!unreadable || closed_ || server_.stopping() || idle_end || error == beast::error::timeout ||
        error == asio::error::operation_aborted)
        return close();
    write(framed(*unreadable, 11), false);
}

void HttpConnection::answer() {
    auto request = parser_->release();
    Request plain;
    plain.method = std::string(request.method_string());
    const std::string_view target = request.target();
    const auto question = target.find('?');
    plain.path = std::string(target.substr(0, question));
    if (question != std::string_view::npos) plain.query = std::string(target.substr(question + 1));
    for (const auto& field : request) {
        std::string name(field.name_string());
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        plain.headers.push_back({std::move(name), std::string(field.value())});
    }
    if (const auto* route = server_.router().socket_at(plain.path);
        route != nullptr && websocket::is_upgrade(request) && !server_.stopping()) {
        if (auto peer = (*route)(plain)) {
            auto socket = std::make_shared<SocketConnection>(server_, stream_.release_socket(), std::move(peer));
            closed_ = true;
            server_.remove(this);
            server_.add(socket);
            return socket->accept(std::move(request));
        }
        bhttp::response<bhttp::string_body> refused{bhttp::status::forbidden, request.version()};
        refused.prepare_payload();
        return write(std::move(refused), false);
    }
    Response answer = server_.router().answer(plain);
    if (answer.ending == Response::Ending::unanswered) return close();
    const bool keep_alive = answer.ending == Response::Ending::as_asked && request.keep_alive() && !server_.stopping();
    auto response = framed(std::move(answer), request.version());
    if (request.method() == bhttp::verb::head) response.body().clear();
    write(std::move(response), keep_alive);
}

void HttpConnection::write(bhttp::response<bhttp::string_body> response, bool keep_alive) {
    response.keep_alive(keep_alive);
    served_ = true;
    response_ = std::move(response);
    stream_.expires_after(server_.options().header_timeout);
    bhttp::async_write(stream_, response_,
                       [self = shared_from_this(), keep_alive](beast::error_code error, std::size_t) {
                           if (error || !keep_alive || self->server_.stopping()) return self->close();
                           self->read();
                       });
}

// ---- Server ----

Status ServerImpl::take(Listener& listener) {
    acceptor_ = std::make_unique<tcp::acceptor>(*context_);
    beast::error_code error;
    const int fd = listener.release();
    acceptor_->assign(tcp::v4(), fd, error);
    if (error) {
        ::close(fd);
        return fail("the listener cannot be handed over to the asynchronous runtime: {}", error.message());
    }
    return ok();
}

Status ServerImpl::launch() {
    running_.store(true, std::memory_order_release);
    try {
        thread_ = std::thread([this] { serve(); });
    } catch (const std::system_error& error) {
        running_.store(false, std::memory_order_release);
        return fail("{}", error.what());
    }
    return ok();
}

void ServerImpl::serve() {
    pthread_setname_np(pthread_self(), options_.thread_name.substr(0, 15).c_str());
    accept();
    context_->run();
    for (auto& [raw, weak] : std::unordered_map(sockets_)) {
        if (auto socket = weak.lock()) socket->finish();
    }
    for (auto& [raw, weak] : std::unordered_map(http_)) {
        if (auto connection = weak.lock()) connection->close();
    }
    acceptor_.reset();
    stop_timer_.reset();
    accept_timer_.reset();
    {
        // Pending handlers hold the last references of the connections: they go with the context.
        std::lock_guard lock(context_mutex_);
        context_.reset();
    }
    running_.store(false, std::memory_order_release);
    if (options_.on_exit) options_.on_exit();
}

void ServerImpl::accept() {
    acceptor_->async_wait(tcp::acceptor::wait_read, [this](beast::error_code error) {
        if (error || stopping_) return;
        if (accept_waiting()) return accept();
        pause_accepting();
    });
}

bool ServerImpl::accept_waiting() {
    while (true) {
        const int fd = ::accept4(acceptor_->native_handle(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            const int code = errno;
            if (code == EAGAIN || code == EWOULDBLOCK) return true;
            // A connection that the client reset while it waited: the next one may be fine.
            if (code == ECONNABORTED || code == EINTR || code == EPROTO) continue;
            // EMFILE, ENFILE, ENOBUFS, ENOMEM: the listener stays readable, so waiting on it again
            // at once would spin until a descriptor comes free.
            if (!refusing_) kLog.warn("accepting paused: {} (os error {})", std::strerror(code), code);
            refusing_ = true;
            return false;
        }
        const bool full = http_.size() + sockets_.size() >= options_.max_connections;
        if (full && !make_room()) {
            if (!refusing_) kLog.warn("{} connections open; further ones are closed", options_.max_connections);
            refusing_ = true;
            ::close(fd);
            continue;
        }
        refusing_ = false;
        evicting_ = evicting_ && full;
        tcp::socket socket(*context_);
        beast::error_code assigned;
        socket.assign(tcp::v4(), fd, assigned);
        if (assigned) {
            ::close(fd);
            continue;
        }
        // Frames are small and must leave at once, not wait for the page's delayed ACK.
        socket.set_option(tcp::no_delay(true), assigned);
        auto connection = std::make_shared<HttpConnection>(*this, std::move(socket));
        add(connection);
        connection->read();
    }
}

bool ServerImpl::make_room() {
    std::shared_ptr<HttpConnection> oldest_http;
    for (const auto& [raw, weak] : http_) {
        auto connection = weak.lock();
        if (connection && connection->waiting() && (!oldest_http || connection->serial < oldest_http->serial))
            oldest_http = std::move(connection);
    }
    std::shared_ptr<SocketConnection> oldest_socket;
    if (!oldest_http && options_.idle_sockets_make_room) {
        for (const auto& [raw, weak] : sockets_) {
            auto socket = weak.lock();
            if (socket && socket->idle() && (!oldest_socket || socket->serial < oldest_socket->serial))
                oldest_socket = std::move(socket);
        }
    }
    if (!oldest_http && !oldest_socket) return false;
    if (!evicting_) kLog.warn("{} connections open; the oldest idle ones make room", options_.max_connections);
    evicting_ = true;
    // One that has not even asked goes before a page that listens.
    if (oldest_http) {
        oldest_http->close();
    } else {
        oldest_socket->finish();
    }
    return true;
}

void ServerImpl::pause_accepting() {
    if (!accept_timer_) accept_timer_ = std::make_unique<asio::steady_timer>(*context_);
    accept_timer_->expires_after(options_.accept_pause);
    accept_timer_->async_wait([this](beast::error_code error) {
        if (error || stopping_) return;
        accept();
    });
}

void ServerImpl::post(std::function<void()> task) {
    std::lock_guard lock(context_mutex_);
    if (context_) asio::post(*context_, std::move(task));
}

void ServerImpl::remove(HttpConnection* c) {
    http_.erase(c);
    if (stopping_ && http_.empty()) context_->stop();
}

void ServerImpl::begin_stop() {
    if (stopping_ || !acceptor_) return;
    stopping_ = true;
    beast::error_code ignored;
    acceptor_->close(ignored);
    if (accept_timer_) accept_timer_->cancel();
    for (auto& [raw, weak] : std::unordered_map(sockets_)) {
        if (auto socket = weak.lock()) socket->finish();
    }
    for (auto& [raw, weak] : std::unordered_map(http_)) {
        if (auto connection = weak.lock()) connection->stop_when_idle();
    }
    if (http_.empty()) return context_->stop();
    stop_timer_ = std::make_unique<asio::steady_timer>(*context_, options_.stop_wait);
    stop_timer_->async_wait([this](beast::error_code) { context_->stop(); });
}

void ServerImpl::stop() {
    if (!thread_.joinable()) return;
    // A handler that stops its own server cannot wait for the thread it runs on: it ends by itself.
    if (std::this_thread::get_id() == thread_.get_id()) return begin_stop();
    try {
        post([this] { begin_stop(); });
    } catch (const std::bad_alloc&) {
        // Without the orderly stop the connections are closed as the thread ends.
        std::lock_guard lock(context_mutex_);
        if (context_) context_->stop();
    }
    thread_.join();
}

}  // namespace

Result<std::unique_ptr<Server>> Server::start(Listener listener, std::shared_ptr<const Router> router,
                                              ServerOptions options) {
    // The network library reports a want of descriptors or memory by throwing.
    try {
        auto server = std::make_unique<ServerImpl>(std::move(router), std::move(options));
        if (auto taken = server->take(listener); !taken) return tl::unexpected(taken.error());
        if (auto launched = server->launch(); !launched) return tl::unexpected(launched.error());
        return std::unique_ptr<Server>(std::move(server));
    } catch (const std::exception& error) {
        return fail("starting the server failed: {}", error.what());
    }
}

}  // namespace vantor::http
