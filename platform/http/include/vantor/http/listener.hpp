#pragma once
/// A listening TCP socket on the loopback address, bound before a server takes it over, so that
/// a bind failure is reported to the caller and the port is known at once. The socket is
/// close-on-exec, non-blocking and reuses the address (a stop and start keeps its port even while
/// closed connections linger in TIME_WAIT).

#include <cstdint>

#include "vantor/base/result.hpp"

namespace vantor::http {

class Listener {
public:
    /// 127.0.0.1 at `port`; 0 lets the system choose. Fails with the system's error text.
    static Result<Listener> bind_loopback(std::uint16_t port);

    Listener(Listener&& other) noexcept : fd_(other.fd_), port_(other.port_) { other.fd_ = -1; }
    Listener& operator=(Listener&& other) noexcept;
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

    [[nodiscard]] std::uint16_t port() const noexcept { return port_; }
    /// The descriptor, still owned by the listener; -1 once released.
    [[nodiscard]] int fd() const noexcept { return fd_; }
    /// Hands the descriptor over; the listener is empty afterwards.
    [[nodiscard]] int release() noexcept;

private:
    Listener(int fd, std::uint16_t port) : fd_(fd), port_(port) {}
    int fd_ = -1;
    std::uint16_t port_ = 0;
};

}  // namespace vantor::http
