/*
 * Checks that the clipping curve leaves samples up to 0.95 unchanged and bends larger ones towards
 * 1.
 */
#include "vantor/audio-engine/dsp/soft_clip.hpp"

#include <gtest/gtest.h>

#include <cmath>

using vantor::audio_engine::soft_clip;

TEST(SoftClipTest, IdentityBelowTheKneeAndAContinuousMonotoneCurveAbove) {
    EXPECT_EQ(soft_clip(0.95f), 0.95f);
    EXPECT_EQ(soft_clip(-0.5f), -0.5f);
    // The excess of 0.01 over the 0.05 of headroom gives tanh its 0.2.
    EXPECT_NEAR(soft_clip(0.96f), 0.95f + 0.05f * std::tanh(0.2f), 1e-6) << "no step down at the knee";
    EXPECT_NEAR(soft_clip(-0.96f), -soft_clip(0.96f), 1e-7);
    float previous = 0;
    for (float x = 0.9f; x < 20.0f; x += 0.001f) {
        float y = soft_clip(x);
        ASSERT_GE(y, previous) << x;
        ASSERT_LE(y, 1.0f) << x;
        previous = y;
    }
    EXPECT_GT(soft_clip(1.5f), 0.99f);
}
