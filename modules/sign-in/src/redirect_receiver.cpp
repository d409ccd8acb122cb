#include "vantor/sign-in/redirect_receiver.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "vantor/sign-in/url_text.hpp"

namespace vantor::sign_in {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPollStep = std::chrono::milliseconds(100);
constexpr std::size_t kReadBytes = 4096;
/// Connections read at once; more wait in the listener's backlog.
constexpr std::size_t kMaxConnections = 16;
/// How long a connection may take to deliver its request before it is dropped.
constexpr auto kRequestLimit = std::chrono::seconds(10);
constexpr std::string_view kMismatchText = "CSRF state mismatch";

std::string system_text(int error) {
    return fmt::format("{} (os error {})", std::strerror(error), error);
}

class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    Socket(Socket&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Socket& operator=(Socket&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    [[nodiscard]] int fd() const noexcept { return fd_; }

private:
    int fd_;
};

/// A connection whose request is still arriving.
struct Connection {
    Socket socket;
    Clock::time_point accepted;
    std::string bytes = {};
    bool ended = false;  ///< the peer sent all it will send

    /// The request line and headers are in, or no more will come.
    [[nodiscard]] bool complete() const {
        return ended || bytes.size() >= kReadBytes || bytes.find("\r\n\r\n") != std::string::npos ||
               bytes.find("\n\n") != std::string::npos;
    }
};

void write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::string answer(std::string_view status, std::string_view page) {
    return fmt::format(
        "HTTP/1.1 {}\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: {}\r\n"
        "Connection: close\r\n\r\n{}",
        status, page.size(), page);
}

/// A centred heading on a light grey page, as the browser shows the sign-in's answers.
std::string page_with(std::string_view symbol, std::string_view heading, std::string_view line) {
    return fmt::format(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body style=\"font-family:sans-serif;"
        "display:flex;align-items:center;justify-content:center;height:100vh;margin:0;background:#f8fafb\">\n"
        "<div style=\"text-align:center\"><h1 style=\"font-size:48px;margin:0\">{}</h1><h2>{}</h2>{}</div>\n"
        "</body></html>",
        symbol, heading, line);
}

/// What a request that is not the sign-in's redirect gets; its connection is closed after it.
const std::string& refusal() {
    static const std::string bytes = answer("400 Bad Request", page_with("\u26A0", "400 Bad Request", ""));
    return bytes;
}

/// Errors of accept() that belong to one connection that went away, not to the listener.
bool passing_accept_error(int error) {
    switch (error) {
        case EAGAIN:
#if EWOULDBLOCK != EAGAIN
        case EWOULDBLOCK:
#endif
        case EINTR:
        case ECONNABORTED:
        case EPROTO:
        case ENETDOWN:
        case ENOPROTOOPT:
        case EHOSTDOWN:
        case ENONET:
        case EHOSTUNREACH:
        case EOPNOTSUPP:
        case ENETUNREACH:
            return true;
        default:
            return false;
    }
}

/// Reads what has arrived; false when the connection failed and is to be dropped.
bool receive(Connection& connection) {
    std::array<char, kReadBytes> chunk{};
    const ssize_t received =
        ::recv(connection.socket.fd(), chunk.data(), kReadBytes - connection.bytes.size(), MSG_DONTWAIT);
    if (received < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    if (received == 0) connection.ended = true;
    connection.bytes.append(chunk.data(), static_cast<std::size_t>(received));
    return true;
}

}  // namespace

std::string success_page(SuccessPage page) {
    return page_with(page == SuccessPage::google ? "\U0001F34B" : "\U0001F3AE", "ログイン成功！",
                     "<p style=\"color:#666\">VANTORに戻ってください。このタブは閉じて構いません。</p>");
}

tl::expected<std::string, Refusal> read_redirect_request(std::string_view bytes, std::string_view expected_state) {
    const std::string request = lossy_utf8(bytes);
    auto target = request_target(request);
    if (!target || target->substr(0, target->find('?')) != "/") return tl::unexpected(Refusal::foreign);
    auto code = parse_query_string(request, "code");
    auto state = parse_query_string(request, "state");
    if (!state || *state != expected_state) return tl::unexpected(code ? Refusal::forged : Refusal::foreign);
    if (!code) return tl::unexpected(Refusal::no_code);
    return std::move(*code);
}

Result<std::string> wait_for_oauth_redirect(Listener listener, std::string expected_state,
                                            std::chrono::milliseconds limit, SuccessPage page, std::stop_token cancel) {
    const auto deadline = Clock::now() + limit;
    // A cancel makes this readable, which wakes the poll below at once.
    const Socket wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (wake.fd() < 0) return fail_text(system_text(errno));
    const std::stop_callback on_cancel(cancel, [fd = wake.fd()] {
        const std::uint64_t one = 1;
        (void)!::write(fd, &one, sizeof one);
    });
    std::vector<Connection> connections;
    std::vector<pollfd> watched;
    bool forged = false;
    while (true) {
        const auto now = Clock::now();
        if (now > deadline) return fail_text(std::string(forged ? kMismatchText : kTimeoutText));
        std::erase_if(connections, [now](const Connection& c) { return now - c.accepted > kRequestLimit; });

        watched.clear();
        for (const Connection& connection : connections) watched.push_back({connection.socket.fd(), POLLIN, 0});
        const bool accepting = connections.size() < kMaxConnections;
        const std::size_t listener_at = watched.size();
        if (accepting) watched.push_back({listener.fd(), POLLIN, 0});
        watched.push_back({wake.fd(), POLLIN, 0});
        const auto step = std::min<Clock::duration>(kPollStep, deadline - now);
        const int wait = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(step).count()) + 1;
        if (::poll(watched.data(), watched.size(), wait) < 0 && errno != EINTR)
            return fail("Accept error: {}", system_text(errno));

        if (cancel.stop_requested()) return fail_text(std::string(kCancelledText));
        // The connections first: `watched` holds them in the same order, the listener after them.
        std::vector<Connection> kept;
        for (std::size_t i = 0; i < connections.size(); ++i) {
            Connection& connection = connections[i];
            if ((watched[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0 && !receive(connection)) continue;
            if (!connection.complete()) {
                kept.push_back(std::move(connection));
                continue;
            }
            auto code = read_redirect_request(connection.bytes, expected_state);
            if (code) {
                const int flags = ::fcntl(connection.socket.fd(), F_GETFL);
                if (flags >= 0) (void)::fcntl(connection.socket.fd(), F_SETFL, flags & ~O_NONBLOCK);
                write_all(connection.socket.fd(), answer("200 OK", success_page(page)));
                return std::move(*code);
            }
            if (code.error() == Refusal::no_code) return fail_text("認証コードが見つかりません");
            forged = forged || code.error() == Refusal::forged;
            write_all(connection.socket.fd(), refusal());
        }
        connections = std::move(kept);

        if (!accepting || (watched[listener_at].revents & POLLIN) == 0) continue;
        while (connections.size() < kMaxConnections) {
            const int fd = ::accept4(listener.fd(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd >= 0) {
                connections.push_back({Socket(fd), Clock::now()});
                continue;
            }
            if (errno == EAGAIN || errno == EWOULDBLOCK) break;
            if (!passing_accept_error(errno)) return fail("Accept error: {}", system_text(errno));
        }
    }
}

}  // namespace vantor::sign_in
