/*
 * Checks the player's state changes and its seek and volume limits with no track loaded. No
 * decoder takes up a seek, so each request can be read back from the shared record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "vantor/bgm-player/bgm_player.hpp"

namespace vantor::bgm_player {
namespace {

TEST(BgmTransport, PlayWithNothingLoadedIsSilentAndNamesNoTrack) {
    BgmPlayer player(48000);
    player.play();
    // The block starts full of ones, so silence must be written, not merely left there.
    std::vector<float> block(512, 1.0f);
    player.fill_buffer({block.data(), block.size() / 2});
    EXPECT_EQ(block, std::vector<float>(512, 0.0f));
    auto status = player.status();
    EXPECT_EQ(status.state, PlaybackState::playing);
    EXPECT_FALSE(status.track_name);
    EXPECT_EQ(status.duration_sec, 0);
}

TEST(BgmTransport, PauseOnlyPausesPlaying) {
    BgmPlayer player(48000);
    player.pause();
    EXPECT_EQ(player.status().state, PlaybackState::stopped);
    player.play();
    player.pause();
    EXPECT_EQ(player.status().state, PlaybackState::paused);
    player.pause();
    EXPECT_EQ(player.status().state, PlaybackState::paused);
}

TEST(BgmTransport, SeeksAreCappedAndSaturated) {
    BgmPlayer player(48000);
    auto pending = [&] { return player.shared()->pending_seek.load(); };
    player.seek(10);
    // 10 s at 48000 Hz.
    EXPECT_EQ(pending(), 480000u);
    player.seek(-3);
    EXPECT_EQ(pending(), 0u);
    player.seek(std::nan(""));
    EXPECT_EQ(pending(), 0u);
    player.seek(1e300);
    EXPECT_EQ(pending(), kNoFrame);
    player.seek_ratio(0.5);
    // With no length known, a ratio is taken of 360 s: half is 180 s, or 8640000 frames.
    EXPECT_EQ(pending(), 8640000u);
    player.seek_ratio(1.7);
    // The ratio is capped at 1, giving the full 17280000 frames.
    EXPECT_EQ(pending(), 17280000u);
    // Stands in for a known length of 6.25 s, which then caps the 480000 frames asked for.
    const_cast<BgmShared&>(*player.shared()).total_frames.store(300000);
    player.seek(10);
    EXPECT_EQ(pending(), 300000u);
}

TEST(BgmTransport, VolumeIsClampedToUnity) {
    BgmPlayer player(48000);
    player.set_volume(1.5f);
    EXPECT_EQ(player.status().volume, 1.0f);
    player.set_volume(-1);
    EXPECT_EQ(player.status().volume, 0.0f);
}

}  // namespace
}  // namespace vantor::bgm_player
