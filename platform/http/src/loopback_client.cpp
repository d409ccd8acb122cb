// Test and benchmark clients; blocking, one socket each, with receive timeouts on the socket.

#include "vantor/http/loopback_client.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <cerrno>
#include <cstring>
#include <optional>

namespace vantor::http::client {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;

// The caller owns the connected descriptor and must close it; a failure leaves none open.
Result<int> connect_loopback(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return fail("socket: {}", std::strerror(errno));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // close may overwrite errno, so the code of the failed connect is kept first.
        const int code = errno;
        ::close(fd);
        return fail("connect: {}", std::strerror(code));
    }
    return fd;
}

// send may take only part of the bytes, so the rest is offered again: of 10 bytes with 6 taken,
// the last 4 go in the next round. Empty input succeeds without a call.
Status send_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // With MSG_NOSIGNAL, writing to a connection the peer has closed gives an error here
        // instead of a SIGPIPE, which by default ends the process.
        const auto sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0) return fail("send: {}", std::strerror(errno));
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return ok();
}

/// Reads until end of file; false on timeout.
bool read_to_end(int fd, std::string& out, milliseconds timeout) {
    // One deadline holds for the whole read: each wait gets only the time left, so a server that
    // trickles bytes cannot extend it.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    char chunk[4096];
    while (true) {
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
        const auto got = ::recv(fd, chunk, sizeof chunk, 0);
        // A receive error such as a reset counts as the end, just like an orderly close; out keeps
        // what came before.
        if (got <= 0) return true;
        out.append(chunk, static_cast<std::size_t>(got));
    }
}

}  // namespace

// Reads until the server ends the connection, so the request must bring that about, as get does
// with its Connection: close header. The timeout covers only the reading.
Result<std::string> exchange(std::uint16_t port, std::string_view bytes, milliseconds timeout) {
    auto fd = connect_loopback(port);
    if (!fd) return tl::unexpected(fd.error());
    std::string out;
    auto sent = send_all(*fd, bytes);
    // Both outcomes are held until the descriptor is closed, so no return below can leak it.
    const bool ended = sent && read_to_end(*fd, out, timeout);
    ::close(*fd);
    if (!sent) return tl::unexpected(sent.error());
    if (!ended) return fail("no end of the answer within {} ms", timeout.count());
    return out;
}

Result<std::string> get(std::uint16_t port, std::string_view target, std::string_view method) {
    // The qualified name matters: the std::string argument would otherwise bring in std::exchange
    // through argument-dependent lookup, and that is the better match.
    return client::exchange(
        port, fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nConnection: close\r\n\r\n", method, target, port));
}

Result<RawConnection> RawConnection::open(std::uint16_t port) {
    auto fd = connect_loopback(port);
    if (!fd) return tl::unexpected(fd.error());
    return RawConnection(*fd);
}

RawConnection::~RawConnection() {
    if (fd_ >= 0) ::close(fd_);
}

Status RawConnection::send(std::string_view bytes) {
    return send_all(fd_, bytes);
}

// Closes only the sending half: the server sees the end of the input, while its answer can still
// be read.
Status RawConnection::end_sending() {
    if (::shutdown(fd_, SHUT_WR) != 0) return fail("shutdown: {}", std::strerror(errno));
    return ok();
}

// Blocks until the close or the timeout, and discards whatever arrives meanwhile. A close without
// any data counts too.
bool RawConnection::closed_by_server(milliseconds timeout) {
    return read_to_close(timeout).has_value();
}

Result<std::string> RawConnection::read_to_close(milliseconds timeout) {
    std::string out;
    if (!read_to_end(fd_, out, timeout)) return fail("the server did not close within {} ms", timeout.count());
    return out;
}

Result<std::string> RawConnection::read_until(std::string_view end, milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string out;
    char chunk[4096];
    while (true) {
        // Searching all the text so far finds a marker split over two chunks, and doing it before
        // the time check accepts one that came in just before the deadline. Bytes after the marker
        // are dropped, not kept for the next call.
        if (const auto found = out.find(end); found != std::string::npos) return out.substr(0, found + end.size());
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{fd_, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            return fail("no \"{}\" within {} ms", end, timeout.count());
        }
        const auto got = ::recv(fd_, chunk, sizeof chunk, 0);
        // A server that closes early gives a success without the marker, so callers must look for
        // it.
        if (got <= 0) return out;
        out.append(chunk, static_cast<std::size_t>(got));
    }
}

// Uses up the process's descriptors except for `spare`. With a limit of 256 and 0 to 4 open, dup
// yields 5 to 255; a spare of 2 then closes 255 and 254 again. taken_ is set only when all of this
// worked.
DescriptorsTaken::DescriptorsTaken(std::size_t spare) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    saved_limit_ = limit.rlim_cur;
    // A low soft limit keeps the number of duplicates small; the hard limit stays, so the old
    // value can be restored.
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 256);
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    lowered_ = true;
    for (int fd; (fd = ::dup(0)) >= 0;) fds_.push_back(fd);
    // Only EMFILE proves that the limit was reached; another error means that dup failed for a
    // different reason.
    if (errno != EMFILE || fds_.size() < spare) return;
    for (; spare > 0; --spare) {
        ::close(fds_.back());
        fds_.pop_back();
    }
    taken_ = true;
}

// May be called again: the list is then empty and lowered_ is false, so nothing is closed or set
// twice.
void DescriptorsTaken::give_back() {
    for (int fd : fds_) ::close(fd);
    fds_.clear();
    if (!lowered_) return;
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(saved_limit_);
    ::setrlimit(RLIMIT_NOFILE, &limit);
    lowered_ = taken_ = false;
}

struct WebSocketClient::Impl {
    // Must be declared before the stream, which is built on it and has to be destroyed first.
    asio::io_context context;
    beast::websocket::stream<tcp::socket> stream{context};
    beast::flat_buffer buffer;
    bool pending = false;
    std::optional<beast::error_code> result;
};

WebSocketClient::WebSocketClient(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// The moves and the destructor are defaulted here because unique_ptr can delete an Impl only where
// that type is complete.
WebSocketClient::WebSocketClient(WebSocketClient&&) noexcept = default;
WebSocketClient& WebSocketClient::operator=(WebSocketClient&&) noexcept = default;
WebSocketClient::~WebSocketClient() = default;

Result<WebSocketClient> WebSocketClient::connect(std::uint16_t port, std::string_view target, std::string_view origin) {
    auto impl = std::make_unique<Impl>();
    if (!origin.empty()) {
        // The decorator stays in the stream after this call, so it holds its own copy of the
        // origin.
        impl->stream.set_option(beast::websocket::stream_base::decorator(
            [origin = std::string(origin)](beast::websocket::request_type& request) {
                request.set(beast::http::field::origin, origin);
            }));
    }
    beast::error_code error;
    impl->stream.next_layer().connect(tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), port), error);
    if (!error) impl->stream.next_layer().set_option(tcp::no_delay(true), error);
    if (!error) impl->stream.handshake(fmt::format("127.0.0.1:{}", port), std::string(target), error);
    if (error) return fail("WebSocket connect: {}", error.message());
    return WebSocketClient(std::move(impl));
}

Result<std::string> WebSocketClient::read(milliseconds timeout) {
    // An asynchronous read, run for at most the timeout. One that times out stays pending and is
    // taken up by the next call: cancelling it would leave the stream unusable.
    if (!impl_->pending) {
        // The last message goes only when a new read starts; clearing it while one is pending
        // would lose the part already received.
        impl_->buffer.consume(impl_->buffer.size());
        impl_->result.reset();
        impl_->pending = true;
        impl_->stream.async_read(impl_->buffer,
                                 [impl = impl_.get()](beast::error_code error, std::size_t) { impl->result = error; });
    }
    // A context that ran out of work is stopped, and run_for would return at once without this.
    impl_->context.restart();
    impl_->context.run_for(timeout);
    if (!impl_->result) return fail_text("no message in time");
    impl_->pending = false;
    if (*impl_->result) return fail("WebSocket read: {}", impl_->result->message());
    return beast::buffers_to_string(impl_->buffer.data());
}

Status WebSocketClient::send(std::string_view text) {
    return send_message(text, false);
}

Status WebSocketClient::send_binary(std::string_view bytes) {
    return send_message(bytes, true);
}

Status WebSocketClient::send_message(std::string_view text, bool binary) {
    beast::error_code error;
    // The setting persists in the stream, so it is made before every message.
    impl_->stream.binary(binary);
    impl_->stream.write(asio::buffer(text.data(), text.size()), error);
    if (error) return fail("WebSocket write: {}", error.message());
    return ok();
}

// Closes the TCP socket directly, without a WebSocket closing handshake.
void WebSocketClient::close() {
    beast::error_code ignored;
    impl_->stream.next_layer().close(ignored);
}

}  // namespace vantor::http::client
