/*
 * Checks the three networks directly, without the processor around them. The expected lengths and
 * gains are worked out by hand from the formulas in configure, so a change to a base length, size
 * range or voicing row needs new numbers here. The remaining tests feed short impulses or a quiet
 * sine and look at silence, bounds and gate timing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "vantor/velour-verb/dsp/gated_network.hpp"
#include "vantor/velour-verb/dsp/hall_network.hpp"
#include "vantor/velour-verb/dsp/plate_tank.hpp"

using namespace vantor::velour_verb;

namespace {
constexpr std::uint32_t kConcertHall = 0, kCathedral = 17, kRandomSpace = 19;
}

TEST(PlateTankTest, ConcertHallAtTheReferenceRateMatchesTheClosedForm) {
    PlateTank tank;
    tank.allocate(kReferenceRate);
    tank.configure(voicing_for(kConcertHall), NetworkSettings{});
    EXPECT_EQ(tank.read_distances(), (std::array<std::size_t, 4>{4230, 3534, 4006, 3004}));
    // 14774 is the sum of the four distances above and 59522 twice the reference rate, which gives
    // an average pass of 0.248 s and, for a decay of 1.5 s, a gain of about 0.319.
    EXPECT_NEAR(tank.decay_gain(), std::pow(10.0, -3.0 * 14774 / 59522 / 1.5), 1e-5);
}

TEST(PlateTankTest, ClearSilencesTheTankAtOnce) {
    PlateTank tank;
    tank.allocate(48000);
    tank.configure(voicing_for(kConcertHall), NetworkSettings{});
    // Longer than one pass through a half, about 11900 frames here, so the impulse has crossed
    // into the other half before the tank is cleared.
    for (int i = 0; i < 20000; ++i) tank.process(i == 0 ? 1.0f : 0.0f, 0.5f);
    tank.clear();
    for (int i = 0; i < 20000; ++i) {
        const auto out = tank.process(0.0f, 0.5f);
        ASSERT_EQ(out.left, 0.0f);
        ASSERT_EQ(out.right, 0.0f);
    }
}

TEST(HallNetworkTest, ReadLengthsAndFeedbackMatchTheClosedForms) {
    HallNetwork hall;
    hall.allocate(kReferenceRate);
    hall.configure(voicing_for(kCathedral), NetworkSettings{.size = 1});
    // Size 1 with Cathedral's scale of 1.6 gives 1.9 * 1.6 = 3.04, so the first line reads 1669 *
    // 3.04 = 5073. The fifth would need 9189; its buffer was requested at 2.5 * 3023 = 7557 frames
    // and the test counts on 8192.
    EXPECT_EQ(hall.read_lengths(), (std::array<std::size_t, 8>{5073, 6076, 7116, 8119, 8191, 10211, 11251, 12308}))
        << "the fifth line is held at its capacity of 8192 less one";

    hall.configure(voicing_for(kRandomSpace), NetworkSettings{.size = 0, .decay = 0.1f});
    EXPECT_EQ(hall.read_lengths(), (std::array<std::size_t, 8>{667, 799, 936, 1068, 1209, 1343, 1480, 1619}));
    // 1140.125 is the mean of the eight lengths after each was cut to a whole number.
    EXPECT_NEAR(hall.feedback_gain(), std::pow(10.0, -3.0 * 1140.125 / kReferenceRate / 0.1), 1e-5);
}

TEST(HallNetworkTest, FullBassBoostAtLongDecayStaysBounded) {
    // Unbounded before the low band was held under the decay gain: g · 4 > 1.
    HallNetwork hall;
    hall.allocate(48000);
    hall.configure(voicing_for(kRandomSpace), NetworkSettings{.decay = 30, .bass_freq = 10000, .bass_mult = 4});
    float largest = 0;
    // At this size a pass takes about 0.11 s and the decay gain is near 0.975. Ten seconds make
    // some 90 passes, enough for a loop gain above 1 to run far past the bound.
    for (int i = 0; i < 48000 * 10; ++i) {
        const auto out = hall.process(i < 2 ? 1.0f : 0.0f, 1.0f);
        ASSERT_TRUE(std::isfinite(out.left) && std::isfinite(out.right)) << i;
        largest = std::max({largest, std::fabs(out.left), std::fabs(out.right)});
    }
    EXPECT_LT(largest, 2.0f);
}

TEST(HallNetworkTest, SeventiesColourRoundsATailUnder1Over4096ToSilence) {
    HallNetwork hall;
    hall.allocate(48000);
    hall.configure(voicing_for(kCathedral), NetworkSettings{.decay = 0.5f, .color = 2});
    // Four seconds are eight decay times for an impulse of only 0.01. The comparison with 0 can be
    // exact because the rounding sits inside the loop.
    for (int i = 0; i < 48000 * 4; ++i) hall.process(i == 0 ? 0.01f : 0.0f, 0.5f);
    const auto out = hall.process(0.0f, 0.5f);
    EXPECT_EQ(out.left, 0.0f);
    EXPECT_EQ(out.right, 0.0f);
}

TEST(GatedNetworkTest, GateShapesFollowTheirCurves) {
    struct Case {
        float p, shape, expected;
    };
    // Covers each of the three curves on both sides of its bend, where 2.98 is 1 + 6 * (1 - 0.67).
    // The last case has p = 1, which gives 0 before the shape is looked at.
    const Case cases[] = {{0.5f, 0, 1},
                          {0.85f, 0, 1},
                          {0.925f, 0, 0.5f},
                          {0.99f, 0, 1 - 0.14f / 0.15f},
                          {0.5f, 0.5f, 1},
                          {0.85f, 0.5f, 0.5f},
                          {0.5f, 1, std::pow(0.5f / 0.95f, 2.98f)},
                          {0.96f, 1, 0},
                          {1.0f, 0.2f, 0}};
    for (const auto& c : cases) EXPECT_NEAR(gate_gain(c.p, c.shape), c.expected, 1e-5f) << c.p << ", " << c.shape;
}

TEST(GatedNetworkTest, StaysShutUntilATriggerAndHoldsForTheSetTime) {
    GatedNetwork gate;
    gate.allocate(48000);
    gate.clear();
    // The default size holds for 1.55 s, longer than the hold the network was created with:
    // still no sound until a trigger.
    gate.configure(NetworkSettings{});
    // 96000 is a multiple of the 64 frames between gain updates, and so is the hold of 4800 below.
    // The trigger and the end of the hold therefore both fall on an update; with other counts the
    // gate could close up to 63 frames late and the exact split at 4800 would fail.
    for (int i = 0; i < 96000; ++i) {
        const auto out = gate.process(0.04f * std::sin(0.01f * float(i)));  // below the threshold
        ASSERT_EQ(out.left, 0.0f) << i;
    }
    gate.configure(NetworkSettings{.size = 0, .attack = 0});
    EXPECT_EQ(gate.hold_samples(), 4800u);
    double heard = 0, after = 0;
    for (int i = 0; i < 48000; ++i) {
        const auto out = gate.process(i == 0 ? 0.5f : 0.0f);
        (i < 4800 ? heard : after) += std::fabs(out.left) + std::fabs(out.right);
    }
    EXPECT_GT(heard, 0.0);
    EXPECT_EQ(after, 0.0) << "the gate closes at the end of the hold and ignores the tail";
}
