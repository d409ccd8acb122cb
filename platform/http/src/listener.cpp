/*
 * Creates the loopback socket step by step and keeps its descriptor under a single owner, with -1
 * meaning that nothing is owned.
 */
#include "vantor/http/listener.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vantor::http {
namespace {

tl::unexpected<Error> system_error(int fd) {
    // Saved before the close, which may overwrite errno. A negative descriptor means the socket
    // call itself failed and there is nothing to close.
    const int code = errno;
    if (fd >= 0) ::close(fd);
    return fail("{} (os error {})", std::strerror(code), code);
}

}  // namespace

Result<Listener> Listener::bind_loopback(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return system_error(fd);
    const int on = 1;
    // Must come before bind, which is where the option takes effect.
    if (::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0) return system_error(fd);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return system_error(fd);
    if (::listen(fd, SOMAXCONN) != 0) return system_error(fd);
    socklen_t length = sizeof address;
    // Reads the bound address back, since with port 0 the system's choice is known only now.
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return system_error(fd);
    return Listener(fd, ntohs(address.sin_port));
}

Listener& Listener::operator=(Listener&& other) noexcept {
    if (this != &other) {
        // The socket held so far is closed first, or its descriptor would leak.
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        port_ = other.port_;
        other.fd_ = -1;
    }
    return *this;
}

Listener::~Listener() {
    if (fd_ >= 0) ::close(fd_);
}

int Listener::release() noexcept {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

}  // namespace vantor::http
