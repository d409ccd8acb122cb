/*
 * Tests the guards that keep NaN, infinities and huge values out of audio blocks. A scrub repairs
 * single samples and reports whether it changed something, while a guarded stage gets a scrubbed
 * input and has its output checked. If that output is broken, the whole block is silenced and the
 * stage's reset is called.
 */
#include "vantor/base/dsp/sound_samples.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace vantor::dsp;

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
}  // namespace

TEST(SoundSamplesTest, ScrubSilencesOnlyTheBrokenSamples) {
    // The limit is inclusive: 1e6 and -1e6 stay as they are, while 2e6 is finite but still
    // silenced.
    std::vector<float> block{0.5f, kNaN, -kInf, kInf, 1e30f, -1e30f, 1e6f, -1e6f, 2e6f, -0.25f};
    EXPECT_TRUE(scrub(block.data(), block.size()));
    // NaN is unequal to itself, so this comparison would fail if one were left in the block.
    EXPECT_EQ(block, (std::vector<float>{0.5f, 0, 0, 0, 0, 0, 1e6f, -1e6f, 0, -0.25f}));
    EXPECT_TRUE(all_sound(block.data(), block.size()));
    // A second pass finds nothing to change and says so.
    EXPECT_FALSE(scrub(block.data(), block.size()));
}

TEST(SoundSamplesTest, AStageWhoseOutputBreaksIsSilencedAndReset) {
    struct Case {
        const char* name;
        float produced;
        bool sound;
    };
    for (const Case& c : {Case{"a number", 0.75f, true}, Case{"NaN", kNaN, false}, Case{"+inf", kInf, false},
                          Case{"-inf", -kInf, false}, Case{"an overflow", 3e7f, false}}) {
        SCOPED_TRACE(c.name);
        std::vector<float> block(8, 0.1f);
        block[3] = kNaN;  // the input's fault never reaches the stage
        int resets = 0;
        bool saw_broken_input = false;
        bool kept = process_soundly(
            block.data(), block.size(),
            [&] {
                saw_broken_input = !all_sound(block.data(), block.size());
                block[5] = c.produced;
            },
            [&] { ++resets; });
        EXPECT_FALSE(saw_broken_input);
        // The result tells of the output alone: the NaN put into the input does not make it false.
        EXPECT_EQ(kept, c.sound);
        EXPECT_EQ(resets, c.sound ? 0 : 1);
        // Sample 0 was never broken, so its zero shows that a bad output costs the whole block and
        // not just one sample.
        EXPECT_EQ(block[0], c.sound ? 0.1f : 0.0f);
        EXPECT_TRUE(all_sound(block.data(), block.size()));
    }
}

// Blocks are checked several samples at a time, with a remainder one by one: a fault is found
// wherever it sits, and only its sample is silenced.
TEST(SoundSamplesTest, AFaultIsFoundAtEveryPlaceOfABlock) {
    for (std::size_t n : {std::size_t{1}, std::size_t{7}, std::size_t{12}}) {
        for (std::size_t at = 0; at < n; ++at) {
            SCOPED_TRACE(testing::Message() << n << " samples, the fault at " << at);
            std::vector<float> block(n, -0.5f);
            block[at] = kNaN;
            EXPECT_FALSE(all_sound(block.data(), n));
            EXPECT_TRUE(scrub(block.data(), n));
            std::vector<float> expected(n, -0.5f);
            expected[at] = 0;
            EXPECT_EQ(block, expected);
            EXPECT_TRUE(all_sound(block.data(), n));
        }
    }
}
