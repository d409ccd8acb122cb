#pragma once
/// Plays a track through `fill_buffer` as the output block would, but waits (off the clock) while
/// the decoder has not yet filled the ring, so that a run repeats on a loaded machine.

#include <chrono>
#include <thread>
#include <vector>

#include "vantor/base/realtime.hpp"
#include "vantor/bgm-player/bgm_player.hpp"

namespace vantor::bgm_player::testing {

inline constexpr std::size_t kBlockFrames = 256;

struct Played {
    std::vector<float> left;
    std::size_t short_blocks = 0;  ///< blocks the ring could not fill while the decoder still ran
};

/// Pulls blocks until the player stops or `seconds` of audio have been taken.
inline Played play_through(BgmPlayer& player, double seconds) {
    Played played;
    std::vector<float> block(2 * kBlockFrames);
    auto limit = static_cast<std::size_t>(seconds * player.sample_rate());
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const BgmShared& s = *player.shared();
    while (played.left.size() < limit && std::chrono::steady_clock::now() < deadline) {
        auto settled = [&] {
            return s.pending_seek.load() == kNoFrame &&
                   (player.buffered_samples() >= block.size() || s.decoder_done.load());
        };
        auto wait_until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!settled() && std::chrono::steady_clock::now() < wait_until)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        if (!settled()) ++played.short_blocks;
        {
            realtime::AudioThreadScope audio;
            player.fill_buffer({block.data(), block.size() / 2});
        }
        if (player.status().state != PlaybackState::playing) break;
        for (std::size_t f = 0; f < kBlockFrames; ++f) played.left.push_back(block[2 * f]);
    }
    return played;
}

}  // namespace vantor::bgm_player::testing
