#pragma once
/// Blocking loopback clients for tests and benchmarks: a raw exchange of bytes and a WebSocket
/// reader. Each call waits at most its timeout.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vantor/base/result.hpp"

namespace vantor::http::client {

using std::chrono::milliseconds;

/// Sends `bytes` as they stand and reads until the server closes or `timeout` passes.
[[nodiscard]] Result<std::string> exchange(std::uint16_t port, std::string_view bytes,
                                           milliseconds timeout = milliseconds{3000});

/// "GET <target>" with "Connection: close"; the whole response, header and body.
[[nodiscard]] Result<std::string> get(std::uint16_t port, std::string_view target, std::string_view method = "GET");

/// A raw connection that the caller keeps open (a request sent by halves, a client that never reads).
class RawConnection {
public:
    static Result<RawConnection> open(std::uint16_t port);
    RawConnection(RawConnection&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection();
    Status send(std::string_view bytes);
    /// Ends this side's sending, as a client with nothing more to say: the server reads end of file.
    Status end_sending();
    /// True once the server has closed the connection (reads until then, at most `timeout`).
    bool closed_by_server(milliseconds timeout);
    /// What arrived up to and including the first `end` (such as the blank line after an
    /// answer's header), or up to the server's close; fails when neither comes within `timeout`.
    Result<std::string> read_until(std::string_view end, milliseconds timeout);
    /// What arrives until the server closes; fails when it has not closed within `timeout`.
    Result<std::string> read_to_close(milliseconds timeout);

private:
    explicit RawConnection(int fd) : fd_(fd) {}
    int fd_ = -1;
};

/// Takes every descriptor that the process may still open but `spare`, under a soft limit lowered
/// to at most 256, so that the system refuses the next ones. Gives them and the limit back when
/// it goes. `taken()` is false when the descriptors could not be taken that way.
class DescriptorsTaken {
public:
#if defined(__SANITIZE_ADDRESS__)
    /// The undefined-behaviour checks of a sanitised build fail themselves once every descriptor
    /// is taken: a test that takes them all has nothing to show there.
    static constexpr bool kMeaningful = false;
#else
    static constexpr bool kMeaningful = true;
#endif

    explicit DescriptorsTaken(std::size_t spare = 0);
    DescriptorsTaken(const DescriptorsTaken&) = delete;
    DescriptorsTaken& operator=(const DescriptorsTaken&) = delete;
    ~DescriptorsTaken() { give_back(); }
    [[nodiscard]] bool taken() const noexcept { return taken_; }
    void give_back();

private:
    std::vector<int> fds_;
    std::uint64_t saved_limit_ = 0;
    bool lowered_ = false, taken_ = false;
};

class WebSocketClient {
public:
    /// Connects as a page of `origin` would ("https://site.test"); without one, no Origin is sent.
    static Result<WebSocketClient> connect(std::uint16_t port, std::string_view target = "/ws",
                                           std::string_view origin = {});
    WebSocketClient(WebSocketClient&&) noexcept;
    WebSocketClient& operator=(WebSocketClient&&) noexcept;
    ~WebSocketClient();

    /// The next text message; fails on timeout or when the connection ended.
    Result<std::string> read(milliseconds timeout = milliseconds{3000});
    Status send(std::string_view text);
    Status send_binary(std::string_view bytes);
    void close();

private:
    struct Impl;
    explicit WebSocketClient(std::unique_ptr<Impl> impl);
    Status send_message(std::string_view bytes, bool binary);
    std::unique_ptr<Impl> impl_;
};

}  // namespace vantor::http::client
