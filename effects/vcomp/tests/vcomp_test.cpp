/*
 * Drives the compressor block by block with synthetic signals and checks its output samples and
 * the meters it leaves in the shared record. A Rig joins one processor to one record: tests change
 * settings through the record, play blocks, then read the results from the buffer or the record.
 * Tests that play audio build fresh rigs, so no gain state carries over between cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "vantor/vcomp/vcomp_processor.hpp"

using namespace vantor::vcomp;

namespace {

// `shared` must stay declared before `processor`, which is constructed from it.
struct Rig {
    std::shared_ptr<VCompShared> shared = std::make_shared<VCompShared>();
    VCompProcessor processor{shared};

    explicit Rig(std::uint32_t rate = 48000) { processor.prepare(rate, 256); }

    /// Plays `seconds` of a constant level on both channels; returns the last block.
    std::vector<float> hold(float level, double seconds, std::uint32_t rate = 48000) {
        std::vector<float> block(512);
        // Only whole 256-frame blocks are played: 1 s at 48 kHz is 187.5 blocks, cut to 187.
        const auto blocks = static_cast<int>(seconds * rate / 256);
        for (int b = 0; b < blocks; ++b) {
            // Refilled each time because `process` writes its output over the input.
            std::fill(block.begin(), block.end(), level);
            processor.process({block.data(), 256});
        }
        return block;
    }
};

float db_of(float gain) {
    return 20.0f * std::log10(gain);
}

}  // namespace

TEST(VCompTest, GainReductionFollowsThresholdRatioAndKnee) {
    struct Case {
        float threshold_db, ratio, level_db;
    };
    const Case cases[] = {{-20, 4, -26}, {-20, 4, -23}, {-20, 4, -20}, {-20, 4, -14},
                          {-20, 4, -8},  {-30, 20, -6}, {-20, 1, -3},  {-40, 2, -25}};
    for (const auto& c : cases) {
        Rig rig;
        rig.shared->set_threshold_db(c.threshold_db);
        rig.shared->set_ratio(c.ratio);
        const float level = std::pow(10.0f, c.level_db / 20.0f);
        const auto out = rig.hold(level, 1.0);
        const float slope = 1 - 1 / c.ratio, d = c.level_db - c.threshold_db;
        // The knee is 12 dB wide, centred on the threshold: at threshold -20 and ratio 4, a level
        // of -20 gives 36 · 0.75 / 24 = 1.125 dB. At d = 6 the knee and the straight line both
        // give 4.5 dB, so the curve has no step.
        const float expected = d <= -6 ? 0 : d <= 6 ? (d + 6) * (d + 6) * slope / 24 : d * slope;
        SCOPED_TRACE(testing::Message() << "threshold " << c.threshold_db << " ratio " << c.ratio << " level "
                                        << c.level_db);
        EXPECT_NEAR(rig.shared->gr_db.load(), expected, 0.02);
        EXPECT_NEAR(db_of(out[0] / level), -expected, 0.02) << "the output carries the reduction the meter shows";
    }
}

TEST(VCompTest, OutputIsTheInputDelayedByTheLookahead) {
    const std::pair<std::uint32_t, std::size_t> cases[] = {{44100, 66}, {48000, 72}, {96000, 144}, {192000, 288}};
    for (auto [rate, lookahead] : cases) {
        Rig rig(rate);
        EXPECT_EQ(rig.processor.latency_frames(), lookahead) << rate;
        // 400 frames exceed the longest lookahead, 288, so the impulse emerges within this one
        // block.
        std::vector<float> block(2 * 400, 0.0f);
        block[0] = 0.001f;  // far below the threshold: the compressor passes it unchanged
        // The opposite sign exposes swapped or mixed channels.
        block[1] = -0.001f;
        rig.processor.process({block.data(), 400});
        for (std::size_t i = 0; i < 400; ++i) {
            const float expected = i == lookahead ? 0.001f : 0.0f;
            ASSERT_FLOAT_EQ(block[2 * i], expected) << rate << " Hz, frame " << i;
            ASSERT_FLOAT_EQ(block[2 * i + 1], -expected);
        }
    }
}

TEST(VCompTest, LimiterHoldsTheCeilingAtFullMakeUp) {
    Rig rig;
    // 50 dB is a gain of about 316, so even the 0.01 sine would peak near 3.2 without the limiter.
    rig.shared->set_output_gain_db(50);
    rig.shared->set_ratio(1);
    std::vector<float> block(512);
    float largest = 0;
    for (int b = 0; b < 200; ++b) {
        for (std::size_t i = 0; i < 256; ++i) {
            // A sine that jumps in level every block: the worst case for a one-pole attack.
            const float level = (b % 2) ? 0.9f : 0.01f;
            block[2 * i] = block[2 * i + 1] =
                level * std::sin(0.3f * static_cast<float>(b * 256) + 0.3f * static_cast<float>(i));
        }
        rig.processor.process({block.data(), 256});
        for (float x : block) largest = std::max(largest, std::fabs(x));
    }
    EXPECT_LE(largest, 0.99f);
    // Rules out meeting the ceiling by turning the signal down too far.
    EXPECT_GT(largest, 0.9f);
    EXPECT_TRUE(rig.shared->limiter_active.load());
}

TEST(VCompTest, BypassLeavesSamplesAndZeroesTheMeters) {
    Rig rig;
    rig.hold(0.5f, 0.1);
    rig.shared->bypass.store(true);
    // One frame is two samples; the third value lies past the block and must stay untouched.
    std::vector<float> block{0.5f, -0.25f, 0.125f};
    rig.processor.process({block.data(), 1});
    EXPECT_EQ(block, (std::vector<float>{0.5f, -0.25f, 0.125f}));
    // Fields not named here take VCompState's defaults, which the rig's untouched settings must
    // equal.
    const VCompState expected{.bypass = true, .input_peak = 0, .gr_db = 0, .output_peak = 0};
    EXPECT_EQ(rig.shared->snapshot(), expected);
}

TEST(VCompTest, ReleaseSlowsWithTheDepthOfTheReduction) {
    // SMOOTH: at 20 dB of reduction the release is twice `release_ms`. Measure the recovery of the
    // first 63 % of the way back from a deep and from a shallow reduction.
    auto recovery_ms = [](float level) {
        Rig rig;
        rig.shared->set_threshold_db(-60);
        rig.shared->set_ratio(20);
        rig.shared->set_release_ms(500);
        rig.hold(level, 1.0);
        const float start = rig.shared->gr_db.load();
        int blocks = 0;
        std::vector<float> block(2 * 48, 0.0f);
        // The cap ends the loop if the meter never falls far enough; the result is then 2000.
        for (; blocks < 2000; ++blocks) {
            rig.processor.process({block.data(), 48});
            if (rig.shared->gr_db.load() < start * 0.37f) break;
        }
        return static_cast<float>(blocks);  // 48-frame blocks are milliseconds at 48 kHz
    };
    // Level 1.0 lies 60 dB over the threshold, about 57 dB of reduction; 0.0015 lies 3.5 dB over,
    // inside the knee, about 3.6 dB.
    const float deep = recovery_ms(1.0f), shallow = recovery_ms(0.0015f);
    EXPECT_GT(deep, 1.5f * shallow);
}

TEST(VCompTest, SettersClampToTheirRanges) {
    VCompShared s;
    s.set_attack_ms(0.05f);
    s.set_release_ms(5000);
    s.set_output_gain_db(-3);
    s.set_threshold_db(6);
    s.set_ratio(0.5f);
    const auto state = s.snapshot();
    // Exact comparison works because a clamped value is the bound itself.
    EXPECT_EQ(state.attack_ms, 0.1f);
    EXPECT_EQ(state.release_ms, 2000.0f);
    EXPECT_EQ(state.output_gain_db, 0.0f);
    EXPECT_EQ(state.threshold_db, 0.0f);
    EXPECT_EQ(state.ratio, 1.0f);
}
