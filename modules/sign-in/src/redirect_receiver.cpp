#include "vantor/sign-in/redirect_receiver.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <thread>

#include "vantor/sign-in/url_text.hpp"

namespace vantor::sign_in {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPollStep = std::chrono::milliseconds(100);
constexpr std::size_t kReadBytes = 4096;

std::string system_text(int error) {
    return fmt::format("{} (os error {})", std::strerror(error), error);
}

struct Socket {
    int fd;
    ~Socket() {
        if (fd >= 0) ::close(fd);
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

}  // namespace

Result<Listener> Listener::bind_loopback(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return fail_text(system_text(errno));
    Listener listener(fd, port);
    const int on = 1;
    if (::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) return fail_text(system_text(errno));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return fail_text(system_text(errno));
    if (::listen(fd, 8) != 0) return fail_text(system_text(errno));
    socklen_t length = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return fail_text(system_text(errno));
    listener.port_ = ntohs(address.sin_port);
    return listener;
}

Listener& Listener::operator=(Listener&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        port_ = other.port_;
    }
    return *this;
}

Listener::~Listener() {
    if (fd_ >= 0) ::close(fd_);
}

Status Listener::set_blocking(bool blocking) const {
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0) return fail_text(system_text(errno));
    const int wanted = blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK);
    if (::fcntl(fd_, F_SETFL, wanted) != 0) return fail_text(system_text(errno));
    return ok();
}

std::string success_page(SuccessPage page) {
    const std::string_view emoji = page == SuccessPage::google ? "\U0001F34B" : "\U0001F3AE";
    return fmt::format(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body style=\"font-family:sans-serif;"
        "display:flex;align-items:center;justify-content:center;height:100vh;margin:0;background:#f8fafb\">\n"
        "<div style=\"text-align:center\"><h1 style=\"font-size:48px;margin:0\">{}</h1><h2>ログイン成功！</h2>"
        "<p style=\"color:#666\">VANTORに戻ってください。このタブは閉じて構いません。</p></div>\n"
        "</body></html>",
        emoji);
}

Result<std::string> read_redirect_request(std::string_view bytes, std::string_view expected_state) {
    const std::string request = lossy_utf8(bytes);
    auto code = parse_query_string(request, "code");
    if (!code) return fail_text("認証コードが見つかりません");
    auto state = parse_query_string(request, "state");
    if (!state || *state != expected_state) return fail_text("CSRF state mismatch");
    return std::move(*code);
}

Result<std::string> wait_for_oauth_redirect(Listener listener, std::string expected_state,
                                            std::chrono::milliseconds limit, SuccessPage page) {
    const auto deadline = Clock::now() + limit;
    Socket connection{-1};
    while (connection.fd < 0) {
        if (Clock::now() > deadline) return fail_text(std::string(kTimeoutText));
        if (auto mode = listener.set_blocking(false); !mode) return tl::unexpected(mode.error());
        connection.fd = ::accept4(listener.fd(), nullptr, nullptr, SOCK_CLOEXEC);
        if (connection.fd >= 0) break;
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return fail("Accept error: {}", system_text(errno));
        std::this_thread::sleep_for(kPollStep);
    }
    const int flags = ::fcntl(connection.fd, F_GETFL);
    if (flags >= 0) (void)::fcntl(connection.fd, F_SETFL, flags & ~O_NONBLOCK);

    // A peer that connects and sends nothing must not hold the port past the deadline.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd readable{connection.fd, POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&readable, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
    } while (ready < 0 && errno == EINTR);
    if (ready < 0) return fail("Read error: {}", system_text(errno));
    if (ready == 0) return fail_text(std::string(kTimeoutText));

    std::array<char, kReadBytes> buffer{};
    ssize_t received = 0;
    do {
        received = ::recv(connection.fd, buffer.data(), buffer.size(), 0);
    } while (received < 0 && errno == EINTR);
    if (received < 0) return fail("Read error: {}", system_text(errno));
    auto code =
        read_redirect_request(std::string_view(buffer.data(), static_cast<std::size_t>(received)), expected_state);
    if (!code) return code;

    const std::string body = success_page(page);
    write_all(connection.fd,
              fmt::format("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: {}\r\n"
                          "Connection: close\r\n\r\n{}",
                          body.size(), body));
    return *code;
}

}  // namespace vantor::sign_in
