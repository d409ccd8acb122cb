#pragma once
/// What the server object shares with its routes and every page socket. Lives as long as its last
/// holder, so the last state and the theme survive every stop and start.

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "broadcast.hpp"
#include "vantor/base/guarded.hpp"
#include "vantor/http/router.hpp"
#include "vantor/http/static_files.hpp"
#include "vantor/setlist-overlay-server/view_model.hpp"

namespace vantor::setlist_overlay_server {

struct OverlayShared {
    Guarded<OverlayState> last_state;
    Guarded<OverlayTheme> theme;
    Broadcast updates;
};

class SocketSession;

/// The open page sockets of one server start. Server thread only.
class SocketHub {
public:
    void add(const std::shared_ptr<SocketSession>& session);
    void remove(SocketSession* session) { sessions_.erase(session); }
    /// Lets every idle session take its next text.
    void wake();

private:
    std::unordered_map<SocketSession*, std::weak_ptr<SocketSession>> sessions_;
};

/// The template folder built into the program (see templates.hpp for its paths).
[[nodiscard]] const http::StaticFiles& template_tree();

/// The routes over the shared record: "/", "/api/state", "/ws" and the template files, for
/// requests that name the server at 127.0.0.1:`port`.
[[nodiscard]] std::shared_ptr<http::Router> build_overlay_router(std::shared_ptr<OverlayShared> shared,
                                                                 std::shared_ptr<SocketHub> hub, std::uint16_t port);

/// A copy of the last state; none when its lock is poisoned. The lock is held for the copy only.
[[nodiscard]] std::optional<OverlayState> copy_last_state(OverlayShared& shared);

}  // namespace vantor::setlist_overlay_server
