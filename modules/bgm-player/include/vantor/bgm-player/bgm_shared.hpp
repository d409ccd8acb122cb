#pragma once
/// What the player, its decoder thread, the audio thread and the status poll share: independent
/// atomics, none of which waits, and the track's name behind a lock that no audio thread takes.
/// No ordering between fields is relied on.

#include <atomic>
#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <string>

#include "vantor/base/dsp/parameter.hpp"

namespace vantor::bgm_player {

namespace parameters {
/// The track's gain, linear: above 1 it would push the track past full scale, below 0 invert it.
inline constexpr dsp::FloatParameter volume{"volume", 0.4f, 0, 1, ""};
}  // namespace parameters

enum class PlaybackState : std::uint8_t { stopped = 0, playing = 1, paused = 2 };

inline constexpr std::uint64_t kNoFrame = std::numeric_limits<std::uint64_t>::max();

struct BgmShared {
    explicit BgmShared(std::uint32_t rate) : sample_rate(rate) {}

    const std::uint32_t sample_rate;                ///< Hz; every frame count below is at this rate
    std::atomic<std::uint64_t> position_frames{0};  ///< played so far
    std::atomic<std::uint64_t> total_frames{0};     ///< 0 while unknown
    std::atomic<std::uint64_t> loop_in_frames{0};
    std::atomic<std::uint64_t> loop_out_frames{kNoFrame};  ///< kept, not acted on
    std::atomic<std::uint64_t> pending_seek{kNoFrame};
    /// Ring samples written before the decoder went back to the loop-in point; the reader moves
    /// the position there when it reaches them. kNoFrame while no loop restart is in the ring.
    std::atomic<std::uint64_t> loop_boundary{kNoFrame};
    std::atomic<float> volume{parameters::volume.initial};
    std::atomic<std::uint32_t> stop_confirm_count{0};
    std::atomic<PlaybackState> state{PlaybackState::stopped};
    std::atomic<bool> loop_enabled{true};
    std::atomic<bool> stop_decoder{false};
    std::atomic<bool> decoder_done{false};
    /// From a load until its decoder thread ends, whatever ends it.
    std::atomic<bool> decoder_alive{false};

    static_assert(std::atomic<std::uint64_t>::is_always_lock_free && std::atomic<float>::is_always_lock_free);

    void set_track_name(std::optional<std::string> name) {
        std::lock_guard lock(name_mutex_);
        track_name_ = std::move(name);
    }
    [[nodiscard]] std::optional<std::string> track_name() const {
        std::lock_guard lock(name_mutex_);
        return track_name_;
    }

private:
    mutable std::mutex name_mutex_;
    std::optional<std::string> track_name_;
};

}  // namespace vantor::bgm_player
