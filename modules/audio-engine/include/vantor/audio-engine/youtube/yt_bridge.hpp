#pragma once
/// The local YouTube audio bridge: a loopback WebSocket server that the capture script in the
/// player window connects to. The script sends text messages
///     {"type":"rate","rate":44100}       once, before any audio (the player's context rate, Hz)
///     {"type":"state","state":"playing","currentTime":s,"duration":s,"adShowing":b,"loggedIn":b}
/// and binary messages of interleaved stereo 32-bit floats at that rate, at most 64 KiB each.
/// The audio goes through a resampler to the pipeline rate into the YT ring (which the output
/// block reads, see `YoutubeReader`) and, while a capture runs, through a `CaptureDownsampler`
/// into the analysis capture buffer. The capture outlives a stop: an analysis is finished after
/// the player has closed.
///
/// Only a connection to "/audio?token=<token>" from a page of the video service's origin is
/// admitted, the token being drawn afresh at each start: no other page or process can play into
/// the broadcast. Refusals are logged at most once a second. A message that is malformed, not
/// whole frames, carries a sample that is not finite or beyond ±1000, or arrives while an
/// advertisement shows is dropped whole.
///
/// Command side only (one caller at a time, under the pipeline's bridge lock); the server runs on
/// its own thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vantor/audio-engine/blocks/youtube_reader.hpp"
#include "vantor/audio-engine/shared/session_stats.hpp"
#include "vantor/base/result.hpp"
#include "vantor/tonalis-engine/capture/buffer.hpp"

namespace vantor::audio_engine {

struct YtPlayerState {
    /// What a stopped bridge answers.
    static YtPlayerState stopped() {
        YtPlayerState s;
        s.state = "stopped";
        return s;
    }

    std::optional<std::string> state;       // absent until the page reports one
    double current_time = 0, duration = 0;  // seconds
    bool ad_showing = false;
    std::optional<bool> logged_in;
    friend bool operator==(const YtPlayerState&, const YtPlayerState&) = default;
};

using tonalis_engine::CaptureStatus;

class YtAudioBridge {
public:
    static constexpr std::size_t kMaxMessageBytes = 64 * 1024;

    YtAudioBridge(SharedYtFeed feed, std::shared_ptr<AudioSessionStats> stats);
    ~YtAudioBridge();
    YtAudioBridge(const YtAudioBridge&) = delete;
    YtAudioBridge& operator=(const YtAudioBridge&) = delete;

    /// Starts at `pipeline_rate` with a fresh ring and token, or answers the running port. Only
    /// handshakes whose Origin is `page_origin` ("https://video.example") are admitted; an empty
    /// one admits nobody.
    Result<std::uint16_t> start(std::uint32_t pipeline_rate, std::string page_origin);
    /// Stops the server, installs a fresh empty ring and forgets the player; keeps the capture.
    void stop();
    /// The streams run at another rate now: a connected player's audio is converted to it from its
    /// next block on.
    void set_pipeline_rate(std::uint32_t rate) noexcept;

    [[nodiscard]] bool running() const noexcept;
    [[nodiscard]] std::uint16_t port() const noexcept;
    /// The token the capture script must present; empty while stopped.
    [[nodiscard]] const std::string& token() const noexcept;
    [[nodiscard]] YtPlayerState player_state() const;

    /// The analysis capture, mono at 22,050 Hz: started, cancelled and finished under this
    /// bridge's lock, filled by the connection without it.
    void capture_start() { capture_->start(); }
    void capture_cancel() { capture_->cancel(); }
    [[nodiscard]] CaptureStatus capture_status() const { return capture_->status(); }
    /// The captured samples, oldest first; the buffer is left empty.
    [[nodiscard]] std::vector<float> capture_finish() { return capture_->finish(); }

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    std::shared_ptr<tonalis_engine::CaptureBuffer> capture_;
    struct Running;
    std::unique_ptr<Running> running_;
    std::string token_;
    std::uint16_t port_ = 0;
};

}  // namespace vantor::audio_engine
