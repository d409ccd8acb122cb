/*
 * Drives the gate block by block with chosen energy levels and checks its state, layer flags and
 * durations, then checks the byte layout of the status cell. Most gate tests turn smoothing off,
 * so one block is enough to cause a transition and the expected block counts can be worked out
 * exactly. Time passes only through the frames handed to `update`, so no test waits on a clock.
 */
#include "vantor/gate-engine/break_gate.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "vantor/gate-engine/gate_status_cell.hpp"

using namespace vantor::gate_engine;

namespace {

// The largest float stands for a track end that is not known, which keeps the remaining time from
// ending a break.
constexpr float kUnknownRemaining = std::numeric_limits<float>::max();
// One block lasts 256 / 48000 s, about 5.33 ms; the block counts below follow from this.
constexpr std::uint32_t kRate = 48000, kBlock = 256;

// Smoothing 0 makes the smoothed level the block's level, so each block decides on its own.
GateConfig immediate() {
    GateConfig c;
    c.energy_smoothing = 0;
    return c;
}

// Gives the state after the last block; states passed through on the way are not reported, and
// zero blocks give the current state.
GateState feed(BreakGate& gate, float energy, int blocks, float remaining = kUnknownRemaining) {
    GateState s = gate.state();
    for (int i = 0; i < blocks; ++i) s = gate.update(energy, remaining, kBlock);
    return s;
}

}  // namespace

TEST(BreakGateTest, ThresholdLevelCountsAsVoiceThroughEveryTransition) {
    // Taken from the configuration, so the test sits exactly on the boundary whatever the default
    // is: a level equal to the threshold must count as voice.
    const float threshold = immediate().energy_threshold;
    BreakGate gate(immediate(), kRate);
    EXPECT_EQ(feed(gate, threshold, 1), GateState::Playing);
    EXPECT_EQ(feed(gate, threshold, 1), GateState::Playing);
    EXPECT_TRUE(gate.status().active_layers.l3_phrase_guard);
    EXPECT_EQ(feed(gate, 0.0f, 1), GateState::Break) << "no hold time";
    EXPECT_EQ(feed(gate, threshold, 1), GateState::Playing);
    EXPECT_TRUE(gate.status().active_layers.l3_phrase_guard) << "the block that returns from Break";
}

TEST(BreakGateTest, BreakLastsUntilItsSilenceReachesMaxBreak) {
    BreakGate gate(immediate(), kRate);
    feed(gate, 1.0f, 1);
    // The block that enters Break adds nothing to the silence, so the count below starts at the
    // next one.
    feed(gate, 0.0f, 1);  // Playing → Break, silence 0
    // 30 s = 5625 blocks of 256 frames: the 5625th Break block goes to Idle.
    for (int i = 1; i < 5625; ++i) {
        ASSERT_EQ(gate.update(0.0f, kUnknownRemaining, kBlock), GateState::Break) << i;
        auto layers = gate.status().active_layers;
        ASSERT_TRUE(layers.l1_break_guard && layers.l2_remaining_guard);
    }
    EXPECT_EQ(gate.update(0.0f, kUnknownRemaining, kBlock), GateState::Idle);
    // The two flags tell the endings apart: here the remaining time was still ample and the
    // break's own limit was used up.
    EXPECT_TRUE(gate.status().active_layers.l2_remaining_guard);
    EXPECT_FALSE(gate.status().active_layers.l1_break_guard);
    EXPECT_EQ(gate.status().smoothed_energy, 0.0f);
}

TEST(BreakGateTest, RemainingTimeEndsABreak) {
    BreakGate gate(immediate(), kRate);
    feed(gate, 1.0f, 1);
    feed(gate, 0.0f, 1);
    // The silence is far below its limit here, so the 15 s remaining is what ends the break.
    EXPECT_EQ(gate.update(0.0f, 15.0f, kBlock), GateState::Idle);
    EXPECT_FALSE(gate.status().active_layers.l2_remaining_guard);
}

TEST(BreakGateTest, LockFreezesAndResumesTheBreak) {
    // Default smoothing is used here, so the level moves over many blocks; the long loud and
    // silent runs bring the gate firmly into Playing and then Break.
    BreakGate gate(GateConfig{}, kRate);
    feed(gate, 1.0f, 200);
    feed(gate, 0.0f, 100);
    ASSERT_EQ(gate.state(), GateState::Break);
    auto before = gate.status();
    gate.toggle_lock();
    // Loud blocks would normally end the break; while locked they must change neither the state
    // nor the level.
    EXPECT_EQ(feed(gate, 1.0f, 50), GateState::Locked);
    EXPECT_EQ(gate.status().smoothed_energy, before.smoothed_energy) << "not smoothed while locked";
    EXPECT_TRUE(gate.status().active_layers.l4_manual_lock);
    gate.toggle_lock();
    EXPECT_EQ(gate.state(), GateState::Break);
    EXPECT_EQ(gate.status().silence_duration_sec, before.silence_duration_sec);
}

TEST(BreakGateTest, LockTimesOutWithL5OnThatBlockOnly) {
    GateConfig config = immediate();
    config.max_lock_sec = 1;
    BreakGate gate(config, kRate);
    gate.toggle_lock();
    // 1 s = 187.5 blocks: block 188 reaches it.
    EXPECT_EQ(feed(gate, 0.0f, 187), GateState::Locked);
    EXPECT_EQ(feed(gate, 0.0f, 1), GateState::Idle);
    EXPECT_TRUE(gate.status().active_layers.l5_auto_timeout);
    // One more block is needed to see the flag drop, since it marks just the block on which the
    // lock ran out.
    feed(gate, 0.0f, 1);
    EXPECT_FALSE(gate.status().active_layers.l5_auto_timeout);
}

TEST(BreakGateTest, RateZeroKeepsDurationsAtZero) {
    BreakGate gate(immediate(), 0);
    feed(gate, 1.0f, 1);
    // At 48000 Hz this many blocks would be about 533 s, well past the 30 s limit, so staying in
    // Break shows that no time was counted.
    EXPECT_EQ(feed(gate, 0.0f, 100000), GateState::Break) << "ends only by voice or the remaining time";
    EXPECT_EQ(gate.status().silence_duration_sec, 0.0f);
}

TEST(BreakGateTest, SettingsOutOfRangeAreBroughtWithinItAndKeepTheLevelFinite) {
    // A smoothing above 1 made the level grow each block until it was infinite, then NaN.
    for (float smoothing : {5.0f, 1.5f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        GateConfig wild;
        wild.energy_smoothing = smoothing;
        BreakGate gate(wild, kRate);
        // Settings can enter by the constructor or by `set_config`; both gates must behave alike,
        // so the same wild value goes through each.
        BreakGate changed(GateConfig{}, kRate);
        changed.set_config(wild);
        for (BreakGate* g : {&gate, &changed}) {
            feed(*g, 0.5f, 2000);
            const float level = g->status().smoothed_energy;
            // NaN fails both comparisons, so this also catches a level that is no longer a number.
            EXPECT_TRUE(level >= 0.0f && level <= 0.5f) << smoothing << ": " << level;
        }
    }
    // The fourth value is already valid and must come through unchanged while the negative ones
    // become 0.
    GateConfig negative{-1, -2, -0.5f, 0.5f, -4};
    GateConfig nan = immediate();
    // NaN compares false with everything, so an ordinary clamp would let it through; it must
    // become 0.
    nan.max_lock_sec = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(within_range(negative), (GateConfig{0, 0, 0, 0.5f, 0}));
    EXPECT_EQ(within_range(nan).max_lock_sec, 0.0f);
    EXPECT_EQ(within_range(GateConfig{}), GateConfig{}) << "the defaults are within range";
}

TEST(GateStatusCellTest, PacksTheFixedLayoutAndReadsItBack) {
    GateStatusCell cell;
    // A cell that was never packed must already read as a valid status.
    EXPECT_EQ(cell.unpack().state, GateState::Idle);
    // Flags l1, l3 and l4 give 1 + 4 + 8 = 13, the 0b01101 expected in byte 13.
    GateStatus s{1.5f, 0.0f, 0.25f, GateState::Locked, {true, false, true, true, false}};
    cell.pack(s);
    auto bytes = cell.bytes();
    EXPECT_EQ(bytes[0], 0x00);  // 1.5f = 0x3FC00000
    EXPECT_EQ(bytes[3], 0x3F);
    EXPECT_EQ(bytes[12], 3);
    EXPECT_EQ(bytes[13], 0b01101);
    EXPECT_EQ(bytes[14], 1);
    EXPECT_EQ(bytes[15], 0);
    auto back = cell.unpack();
    EXPECT_EQ(back.state, GateState::Locked);
    EXPECT_EQ(back.active_layers, s.active_layers);
    EXPECT_EQ(back.silence_duration_sec, 1.5f);
}
