#pragma once
/// Plays one backing-track file at a time into the karaoke bus or the BGM strip. A decoder thread
/// per loaded track reads, converts to stereo at the player's rate and fills a 2-second ring; the
/// audio thread only copies from it. Memory does not depend on the track's length.
///
/// Transport operations run on command threads under the engine's lock of the backing slot;
/// `fill_buffer` runs on the audio thread under a try of that lock. `status` reads atomics only,
/// so a poll never collides with the audio thread.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "vantor/audio-engine/blocks/karaoke_source.hpp"
#include "vantor/base/guarded.hpp"
#include "vantor/base/result.hpp"
#include "vantor/bgm-player/bgm_shared.hpp"
#include "vantor/bgm-player/track_ring.hpp"

namespace vantor::bgm_player {

struct BgmLoadRequest {
    std::filesystem::path path;
    double loop_in_sec = 0;   ///< 0 when none
    double loop_out_sec = 0;  ///< 0 when none
    double bpm = 0;           ///< kept with the request, not used here
    float volume = parameters::volume.initial;
};

struct BgmState {
    PlaybackState state = PlaybackState::stopped;
    double position_sec = 0;
    double duration_sec = 0;  ///< 0 while the length is unknown
    float volume = parameters::volume.initial;
    bool loop_enabled = true;
    std::optional<std::string> track_name;
};

[[nodiscard]] std::string_view state_name(PlaybackState state) noexcept;
/// Reads the shared atomics only; safe from any thread at any time.
[[nodiscard]] BgmState read_status(const BgmShared& shared);

class BgmPlayer final : public audio_engine::BackingSource {
public:
    explicit BgmPlayer(std::uint32_t sample_rate);
    ~BgmPlayer() override;
    BgmPlayer(const BgmPlayer&) = delete;
    BgmPlayer& operator=(const BgmPlayer&) = delete;

    /// Replaces the current track with the file, Stopped at 0, its volume clamped to its range. Only
    /// the file's first bytes are read here: a file that cannot be opened or is no audio file is
    /// refused, naming the path and what failed, and the current track is kept. The decoder
    /// thread opens the rest; a file that fails there plays silence ("BGM decode thread error").
    Status load(const BgmLoadRequest& request);
    void play() noexcept;
    void pause() noexcept;
    /// Stopped at 0; the next play starts from the beginning.
    void stop() noexcept;
    void seek(double seconds) noexcept;
    void seek_ratio(double ratio) noexcept;
    void set_volume(float volume) noexcept;
    void set_loop(bool enabled) noexcept;

    [[nodiscard]] BgmState status() const { return read_status(*shared_); }
    [[nodiscard]] std::shared_ptr<const BgmShared> shared() const noexcept { return shared_; }
    [[nodiscard]] const std::optional<BgmLoadRequest>& last_load() const noexcept { return last_load_; }
    [[nodiscard]] std::uint32_t sample_rate() const noexcept { return sample_rate_; }
    /// Samples waiting in the ring; takes the ring's lock (not for the audio thread).
    [[nodiscard]] std::size_t buffered_samples() const;

    /// Audio thread: fills the whole block (silence where the ring is short) and advances the
    /// position by the frames taken. One try-lock, no allocation, no wait.
    void fill_buffer(dsp::StereoBlock out) noexcept override;
    /// False only while the track plays and its decoder, still at work, has not yet put the next
    /// `samples` into the ring (nor a waiting seek's new ring in place). Takes the ring's lock.
    [[nodiscard]] bool holds_next(std::size_t samples) const override;

private:
    void end_decoder();

    std::optional<BgmLoadRequest> last_load_;
    std::shared_ptr<BgmShared> shared_;
    SharedTrackRing ring_slot_;
    std::thread decoder_thread_;
    std::uint32_t sample_rate_;
};

}  // namespace vantor::bgm_player
