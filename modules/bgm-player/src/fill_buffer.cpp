#include <algorithm>
#include <cmath>

#include "vantor/base/realtime_log.hpp"
#include "vantor/bgm-player/bgm_player.hpp"

namespace vantor::bgm_player {
namespace {
constexpr log::RealtimeTarget kLog{"bgm_player"};
constexpr float kUnity = 1.1920929e-7f;
constexpr double kNearEnd = 0.99;
constexpr std::uint32_t kEmptyFillsToStop = 5;

/// Moves the position by the frames just read, or to the loop-in point plus what was read past
/// the loop boundary when the read crossed it.
void advance_position(BgmShared& s, TrackRing& ring, std::size_t taken) noexcept {
    ring.popped += taken;
    std::uint64_t boundary = s.loop_boundary.load();
    if (boundary != kNoFrame && ring.popped >= boundary) {
        s.position_frames.store(s.loop_in_frames.load() + (ring.popped - boundary) / 2);
        s.loop_boundary.store(kNoFrame);
    } else {
        s.position_frames.fetch_add(taken / 2);
    }
}

/// With looping off, a drained ring after the decoder's end stops the track: at once near the
/// known end, else after a few empty blocks, so a stall in the file system does not stop it.
void confirm_end(BgmShared& s) noexcept {
    std::uint64_t total = s.total_frames.load();
    std::uint64_t position = s.position_frames.load();
    bool near_end = total > 0 && static_cast<double>(position) / static_cast<double>(total) >= kNearEnd;
    std::uint32_t count = s.stop_confirm_count.fetch_add(1) + 1;
    if (near_end || count >= kEmptyFillsToStop) {
        kLog.info(
            "BGM fill_buffer: decoder_done + empty buffer + no loop → Stopped (pos={}, dur={}, near_eof={}, "
            "confirm_count={})",
            position, total, near_end, count);
        s.state.store(PlaybackState::stopped);
        s.stop_confirm_count.store(0);
    }
}
}  // namespace

void BgmPlayer::fill_buffer(dsp::StereoBlock block) noexcept {
    BgmShared& s = *shared_;
    float* const out = block.data();
    const std::size_t samples = block.samples();
    std::size_t taken = 0;
    // While a seek waits, what the ring holds is from before it.
    if (s.state.load() == PlaybackState::playing && s.pending_seek.load() == kNoFrame) {
        auto popped = ring_slot_->try_with([&](TrackRing& ring) -> std::size_t {
            if (!ring.reader) return 0;
            std::size_t k = ring.reader.pop(out, samples);
            float volume = s.volume.load();
            if (std::fabs(volume - 1.0f) > kUnity)
                for (std::size_t i = 0; i < k; ++i) out[i] *= volume;
            if (k > 0) {
                s.stop_confirm_count.store(0);
                advance_position(s, ring, k);
            }
            return k;
        });
        taken = popped.value_or(0);
        if (taken == 0 && popped && s.decoder_done.load() && !s.loop_enabled.load()) confirm_end(s);
    }
    std::fill(out + taken, out + samples, 0.0f);
}

std::string_view state_name(PlaybackState state) noexcept {
    switch (state) {
        case PlaybackState::playing:
            return "Playing";
        case PlaybackState::paused:
            return "Paused";
        default:
            return "Stopped";
    }
}

BgmState read_status(const BgmShared& s) {
    const auto rate = static_cast<double>(s.sample_rate);
    auto state = s.state.load();
    if (state != PlaybackState::playing && state != PlaybackState::paused) state = PlaybackState::stopped;
    return {state,
            static_cast<double>(s.position_frames.load()) / rate,
            static_cast<double>(s.total_frames.load()) / rate,
            s.volume.load(),
            s.loop_enabled.load(),
            s.track_name()};
}

}  // namespace vantor::bgm_player
