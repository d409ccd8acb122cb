#pragma once
/// The push to one overlay page. Runs on the server thread; does no work per text beyond handing
/// the shared text to the socket. Frames from the page are discarded by the socket itself.

#include <cstdint>
#include <memory>

#include "shared.hpp"

namespace vantor::setlist_overlay_server {

class SocketSession final : public http::SocketPeer, public std::enable_shared_from_this<SocketSession> {
public:
    SocketSession(std::shared_ptr<OverlayShared> shared, std::shared_ptr<SocketHub> hub)
        : shared_(std::move(shared)), hub_(std::move(hub)) {}

    void opened(http::Socket& socket) override;
    void closed() override;
    /// Sends the next text unless one is on its way.
    void pump();

private:
    void deliver(std::shared_ptr<const std::string> text);

    std::shared_ptr<OverlayShared> shared_;
    std::shared_ptr<SocketHub> hub_;
    http::Socket* socket_ = nullptr;
    std::uint64_t position_ = 0;
    bool subscribed_ = false, sending_ = false;
};

}  // namespace vantor::setlist_overlay_server
