#pragma once
// What the bridge shares with its connections on the server thread.

#include <atomic>
#include <memory>
#include <vector>

#include "vantor/audio-engine/youtube/yt_bridge.hpp"
#include "vantor/base/guarded.hpp"
#include "vantor/http/router.hpp"

namespace vantor::audio_engine {

struct YtAudioBridge::Shared {
    SharedYtFeed feed;
    std::shared_ptr<AudioSessionStats> stats;
    /// The producer end of the YT ring; the bridge swaps it on start and stop, a connection only
    /// tries it (a block met while it is busy is dropped uncounted).
    Guarded<RingWriter> producer;
    Guarded<YtPlayerState> player;
    std::atomic<std::uint32_t> pipeline_rate{48'000};
    std::shared_ptr<tonalis_engine::CaptureBuffer> capture;
};

/// One connection of the capture script.
[[nodiscard]] std::shared_ptr<http::SocketPeer> make_yt_session(std::shared_ptr<YtAudioBridge::Shared> shared);

}  // namespace vantor::audio_engine
