/*
 * The connection itself is the ring: no byte is sent either way. The constructor binds and starts
 * a thread in `serve`, which accepts, checks the peer's user and calls `rung_`; the destructor
 * wakes that thread and joins it, so a Doorbell must not be destroyed from inside its own
 * callback.
 */
#include "vantor/process/doorbell.hpp"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace vantor::process {
namespace {

/// `name` in the abstract namespace: sun_path[0] stays 0.
sockaddr_un address_of(const std::string& name, socklen_t& length) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t size = std::min(name.size(), sizeof address.sun_path - 1);
    std::memcpy(address.sun_path + 1, name.data(), size);
    // In the abstract namespace every counted byte belongs to the name, so the length stops at its
    // end: "bell" gives 2 + 1 + 4 = 7.
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + size);
    return address;
}

}  // namespace

Doorbell::Doorbell(const std::string& name, std::function<void()> rung) : rung_(std::move(rung)) {
    socklen_t length = 0;
    const sockaddr_un address = address_of(name, length);
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return;
    if (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), length) != 0 || ::listen(fd_, 4) != 0) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    thread_ = std::thread([this] { serve(); });
}

Doorbell::~Doorbell() {
    stopping_.store(true);
    // Shutdown makes a blocked accept4 fail, which ends `serve`. The descriptor is closed only
    // after the join, so the thread cannot use a number that has been reused.
    if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
}

void Doorbell::serve() {
    while (!stopping_.load()) {
        const int peer = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        ucred credentials{};
        socklen_t size = sizeof credentials;
        const bool own =
            ::getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 && credentials.uid == ::getuid();
        ::close(peer);
        if (own && !stopping_.load()) rung_();
    }
}

bool ring_doorbell(const std::string& name) {
    socklen_t length = 0;
    const sockaddr_un address = address_of(name, length);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool reached = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
    ::close(fd);
    // True once the connection is queued, possibly before `serve` has accepted it.
    return reached;
}

}  // namespace vantor::process
