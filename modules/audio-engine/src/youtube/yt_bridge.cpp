/*
 * Runs a small socket server on the loopback address, through which a page hands audio to the
 * engine. `start()` takes a free port, draws a token and installs a fresh ring before the server
 * accepts anyone; a handshake gets a session only with the expected origin and that token.
 * Sessions work on one shared state, which holds the ring's writer, the feed with its reader, the
 * pipeline rate and the player's state. `stop()` ends the server, then replaces the ring and
 * clears token, port and player state.
 */
#include "vantor/audio-engine/youtube/yt_bridge.hpp"

#include <chrono>
#include <optional>
#include <random>

#include "vantor/base/log.hpp"
#include "vantor/http/listener.hpp"
#include "vantor/http/server.hpp"
#include "yt_shared.hpp"

namespace vantor::audio_engine {
namespace {

constexpr log::Target kLog{"audio_engine::yt_bridge"};
constexpr std::string_view kSocketPath = "/audio";
constexpr auto kProofDeadline = std::chrono::seconds(2);

/// 128 bits from the system's entropy source, as 32 hexadecimal digits.
std::string draw_token() {
    std::random_device source;
    std::string token;
    // Each draw is padded to eight digits: 0x1f becomes "0000001f". Without the padding the
    // token's length would vary with the numbers drawn.
    for (int i = 0; i < 4; ++i) token += fmt::format("{:08x}", source());
    return token;
}

/// Compares in time independent of where the texts differ.
bool same_token(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char differ = 0;
    // Differences are gathered with OR and judged after the loop; leaving at the first mismatch
    // would make the time depend on its position.
    for (std::size_t i = 0; i < a.size(); ++i) differ |= static_cast<unsigned char>(a[i] ^ b[i]);
    return differ == 0;
}

/// Logs refused handshakes at most once a second, counting those it kept quiet about: a client
/// that retries in a loop must not fill the log. Used on the server thread only.
class RefusalReport {
public:
    // Refusals at 0.0, 0.3, 0.6 and 1.2 seconds log the first, count two, and log the fourth with
    // "2 more". `last_` moves only when a line is written, so a steady stream of refusals still
    // gets reported.
    void refused(std::string_view what) {
        const auto now = std::chrono::steady_clock::now();
        if (last_ && now - *last_ < std::chrono::seconds(1)) {
            ++unreported_;
            return;
        }
        last_ = now;
        if (unreported_ == 0) {
            kLog.warn("YT audio bridge: refused {}", what);
        } else {
            kLog.warn("YT audio bridge: refused {} ({} more refused since the last report)", what, unreported_);
        }
        unreported_ = 0;
    }

private:
    std::optional<std::chrono::steady_clock::time_point> last_;
    std::uint64_t unreported_ = 0;
};

// Replaces both ends together, so samples left in the old ring are not carried over. Writer and
// reader sit behind separate locks, which are taken one after the other and never nested.
void install_fresh_ring(YtAudioBridge::Shared& shared) {
    auto ring = make_ring(kYtRingSamples);
    (void)shared.producer.with([&](RingWriter& w) { w = std::move(ring.writer); });
    (void)shared.feed->slot.with([&](YtRingSlot& slot) { slot.ring = std::move(ring.reader); });
}

}  // namespace

struct YtAudioBridge::Running {
    std::unique_ptr<http::Server> server;
};

YtAudioBridge::YtAudioBridge(SharedYtFeed feed, std::shared_ptr<AudioSessionStats> stats)
    : shared_(std::make_shared<Shared>()), capture_(std::make_shared<tonalis_engine::CaptureBuffer>()) {
    shared_->capture = capture_;
    shared_->feed = std::move(feed);
    shared_->stats = std::move(stats);
    (void)shared_->player.with([](YtPlayerState& p) { p.state = "stopped"; });
}

YtAudioBridge::~YtAudioBridge() {
    stop();
}

Result<std::uint16_t> YtAudioBridge::start(std::uint32_t pipeline_rate, std::string page_origin) {
    // A second start changes nothing: it returns the port in use and ignores both arguments.
    if (running_) return port_;
    // Port 0 lets the system choose a free one, so the real number has to be read back from the
    // listener.
    auto listener = http::Listener::bind_loopback(0);
    if (!listener) return fail("YT audio bridge: cannot listen: {}", listener.error().message);
    const std::uint16_t port = listener->port();
    std::string token = draw_token();

    // Rate and ring are set before the server starts, because a session may be made as soon as it
    // listens.
    shared_->pipeline_rate.store(pipeline_rate);
    install_fresh_ring(*shared_);
    auto router = std::make_shared<http::Router>();
    router->socket(std::string(kSocketPath),
                   [shared = shared_, token, origin = std::move(page_origin), refusals = RefusalReport{}](
                       const http::Request& request) mutable -> std::shared_ptr<http::SocketPeer> {
                       // An empty configured origin refuses every connection; otherwise a missing
                       // header would have to be told apart from an empty one.
                       if (origin.empty() || request.header("origin") != origin) {
                           refusals.refused("a connection from a page of another origin");
                           return nullptr;
                       }
                       for (const auto& [name, value] : http::query_pairs(request.query)) {
                           if (name == "token" && same_token(value, token)) return make_yt_session(shared);
                       }
                       refusals.refused("a connection without the bridge's token");
                       return nullptr;
                   });
    http::ServerOptions options;
    options.thread_name = "yt-bridge";
    // A connection proves itself by the token in its handshake, within this deadline; at the cap
    // the oldest one that has not makes room, so held connections cannot keep the player out.
    options.header_timeout = kProofDeadline;
    auto server = http::Server::start(std::move(*listener), std::move(router), std::move(options));
    if (!server) return fail("YT audio bridge: {}", server.error().message);

    // The members are set only after the server runs, so a failed start leaves `running()` false
    // and the token and port empty.
    running_ = std::make_unique<Running>();
    running_->server = std::move(*server);
    token_ = std::move(token);
    port_ = port;
    shared_->feed->running.store(true);
    kLog.info("YT audio bridge: listening on 127.0.0.1:{} at {} Hz", port, pipeline_rate);
    return port;
}

void YtAudioBridge::stop() {
    // Lowered first, so the feed is marked as not running before its ring is exchanged.
    shared_->feed->running.store(false);
    if (running_) {
        // The server is stopped before the ring is replaced below, so the fresh ring is not
        // installed while it still takes connections.
        running_->server->stop();
        running_.reset();
        kLog.info("YT audio bridge: stopped");
    }
    // Runs even if the bridge was never started, so `stop()` can be repeated, as the destructor
    // does after an explicit stop.
    install_fresh_ring(*shared_);
    token_.clear();
    port_ = 0;
    (void)shared_->player.with([](YtPlayerState& p) { p = YtPlayerState::stopped(); });
}

// Changes the shared value in place; the server, its port and its token stay as they are.
void YtAudioBridge::set_pipeline_rate(std::uint32_t rate) noexcept {
    shared_->pipeline_rate.store(rate);
}

bool YtAudioBridge::running() const noexcept {
    return running_ != nullptr;
}

std::uint16_t YtAudioBridge::port() const noexcept {
    return port_;
}

const std::string& YtAudioBridge::token() const noexcept {
    return token_;
}

YtPlayerState YtAudioBridge::player_state() const {
    // Returns a copy taken under the lock, and still does so after a failure has poisoned the
    // guard.
    return shared_->player.with_even_if_poisoned([](YtPlayerState& p) { return p; });
}

}  // namespace vantor::audio_engine
