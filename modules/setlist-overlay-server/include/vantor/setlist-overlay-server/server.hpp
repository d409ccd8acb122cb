#pragma once
/// The overlay server: keeps the last published state and the current theme, and serves the
/// overlay pages on 127.0.0.1 from a thread of its own, pushing every publish to each open page.
///
/// Every operation may be called from any thread. Publishing works whether or not the server
/// runs and never waits for a page: each page's socket reads from a ring of the last 32 texts,
/// and a page that falls further behind loses the oldest of them.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "vantor/base/result.hpp"
#include "vantor/setlist-overlay-server/view_model.hpp"

namespace vantor::http {
class Server;
}

namespace vantor::setlist_overlay_server {

struct OverlayShared;
class SocketHub;

class OverlayServer {
public:
    OverlayServer();
    /// Stops a running server first.
    ~OverlayServer();
    OverlayServer(const OverlayServer&) = delete;
    OverlayServer& operator=(const OverlayServer&) = delete;

    /// Starts serving unless it runs (then the running port comes back and `preferred` is
    /// ignored). A preferred port that cannot be had, logged as a warning, gives way to one that
    /// the system picks; 0 counts as none. Fails with the system's socket or thread error.
    Result<std::uint16_t> launch(std::optional<std::uint16_t> preferred);
    /// Stops accepting, closes every page's socket and waits at most about a second for requests
    /// in progress. Does nothing while stopped.
    void shutdown();

    [[nodiscard]] bool is_running() const noexcept { return running_.load(std::memory_order_acquire); }
    /// The bound port while running.
    [[nodiscard]] std::optional<std::uint16_t> port() const noexcept;

    /// Stamps the type "state" and the current theme on `state`, keeps it as the last state and
    /// sends its JSON to every open page. Serialises once for all pages.
    void publish(OverlayState state);
    [[nodiscard]] OverlayTheme theme() const;
    /// Stores the theme within its limits and republishes the last state with it.
    void set_theme(const OverlayTheme& theme);
    /// The last published state, with the theme it was published with.
    [[nodiscard]] OverlayState snapshot() const;

private:
    std::shared_ptr<OverlayShared> shared_;
    std::atomic<bool> running_{false};
    std::atomic<std::uint16_t> port_{0};
    std::mutex lifecycle_;     ///< one launch or shutdown at a time
    std::mutex server_mutex_;  ///< guards the pointer only, never held while waiting
    std::shared_ptr<http::Server> server_;
    std::shared_ptr<SocketHub> hub_;
};

}  // namespace vantor::setlist_overlay_server
