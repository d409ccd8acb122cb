/*
 * Checks tempo and beat estimation on synthetic onset envelopes, mostly pulses at a fixed spacing
 * whose tempo follows from the frame rate. Envelopes that are too short or silent must give 0 BPM,
 * and tempos outside the reported range are doubled or halved into it. The choice of downbeats is
 * also tested directly through its two helper functions.
 */
#include "vantor/tonalis-engine/tempo.hpp"

#include <gtest/gtest.h>

namespace vantor::tonalis_engine {
namespace {

constexpr float kFrameRate = 22050.0f / 512.0f;

std::vector<float> pulses(std::size_t frames, std::size_t period) {
    std::vector<float> onset(frames, 0.0f);
    for (std::size_t i = 0; i < frames; i += period) onset[i] = 1.0f;
    return onset;
}

TEST(Tempo, ShortOrSilentEnvelopesHaveNoTempo) {
    // 32 frames is the shortest envelope that gets a tempo.
    EXPECT_EQ(estimate_bpm(pulses(31, 10), kFrameRate, 1).bpm, 0.0f);
    EXPECT_GT(estimate_bpm(pulses(32, 10), kFrameRate, 1).bpm, 0.0f);
    const TempoEstimate silent = estimate_bpm(std::vector<float>(2000, 0.0f), kFrameRate, 46);
    EXPECT_EQ(silent.bpm, 0.0f);
    EXPECT_EQ(silent.confidence, 0.0f);
    EXPECT_TRUE(silent.beats.empty());
    EXPECT_TRUE(silent.downbeats.empty());
}

TEST(Tempo, APulseEveryTwentiethFrameIs129Point2) {
    const float song = 1300.0f / kFrameRate;
    const TempoEstimate tempo = estimate_bpm(pulses(1300, 20), kFrameRate, song);
    // 60 × 43.066 / 20 = 129.199, reported to one decimal.
    EXPECT_FLOAT_EQ(tempo.bpm, 129.2f);
    EXPECT_FLOAT_EQ(tempo.confidence, 1.0f);
    ASSERT_GT(tempo.beats.size(), 60u);
    EXPECT_EQ(tempo.beats[0], 0.0f);
    EXPECT_NEAR(tempo.beats[1] - tempo.beats[0], 20.0f / kFrameRate, 0.01f);
    EXPECT_LT(tempo.beats.back(), song);
    EXPECT_LT(tempo.beats.back() * kFrameRate, 1300.0f);
    EXPECT_EQ(tempo.downbeats.front(), tempo.beats.front());
    // Downbeats start at the first beat and take every fourth, so their number is a quarter of the
    // beats rounded up: 65 beats would give 17.
    EXPECT_EQ(tempo.downbeats.size(), (tempo.beats.size() + 3) / 4);
}

TEST(Tempo, EstimatesFoldIntoSixtyTo220) {
    // A pulse every 50 frames is 51.7 BPM, reported doubled; one every 11 frames, in an envelope
    // too short for the lag of 22, is 234.9 BPM, reported halved.
    const float frames_per_minute = 60.0f * kFrameRate;
    EXPECT_NEAR(estimate_bpm(pulses(1300, 50), kFrameRate, 30).bpm, 2 * frames_per_minute / 50, 0.2f);
    EXPECT_NEAR(estimate_bpm(pulses(40, 11), kFrameRate, 1).bpm, frames_per_minute / 11 / 2, 0.5f);
}

TEST(Tempo, DownbeatsFollowTheStrongestOfTheFirstFourBeats) {
    const std::vector<float> beats = {0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f};
    std::vector<float> smoothed(200, 0.0f);
    // The beat at 1.0 s falls on frame 43 (43.07 cut to a whole index).
    smoothed[static_cast<std::size_t>(1.0f * kFrameRate)] = 3.0f;
    EXPECT_EQ(beat_accent(beats, 2, kFrameRate, smoothed), 3.0f);
    // Starting from index 1, the picks are beats 1 and 5; the next would be 9, past the six beats.
    EXPECT_EQ(every_fourth_beat(beats, 1), (std::vector<float>{0.5f, 2.5f}));
    // 100 s is frame 4306 of an envelope of 200, so the accent is 0 and nothing is read there.
    EXPECT_EQ(beat_accent(std::vector<float>{100.0f}, 0, kFrameRate, smoothed), 0.0f);  // past the end
}

}  // namespace
}  // namespace vantor::tonalis_engine
