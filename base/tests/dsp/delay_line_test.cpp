/*
 * Pins down how the delay line counts backwards, how buffer sizes are rounded and how the allpass
 * stage responds to an impulse.
 */
#include "vantor/base/dsp/delay_line.hpp"

#include <gtest/gtest.h>

using namespace vantor::dsp;

TEST(DelayLineTest, ReadsBackwardsFromTheNewestValueAndWraps) {
    DelayLine line;
    line.allocate(8);
    for (float x : {1.0f, 2.0f, 3.0f}) line.write(x);
    EXPECT_EQ(line.back(0), 3.0f);
    EXPECT_EQ(line.back(2), 1.0f);
    EXPECT_EQ(line.back(3), 0.0f);
    // A quarter of the way from the newest value to the one before: 0.75 * 3 + 0.25 * 2 = 2.75.
    EXPECT_FLOAT_EQ(line.back_fractional(0.25f), 2.75f);
    for (int i = 4; i <= 10; ++i) line.write(static_cast<float>(i));
    EXPECT_EQ(line.back(0), 10.0f);
    // Ten writes into eight places leave 3 to 10, so the oldest is seven back.
    EXPECT_EQ(line.back(7), 3.0f);
    EXPECT_EQ(line.back(8), 10.0f) << "a delay as long as the buffer wraps onto the newest value";
}

TEST(DelayLineTest, CapacityIsAPowerOfTwoOfAtLeastFour) {
    EXPECT_EQ(power_of_two_at_least(0), 4u);
    EXPECT_EQ(power_of_two_at_least(4096), 4096u);
    EXPECT_EQ(power_of_two_above(4096), 8192u);
    EXPECT_EQ(power_of_two_at_least(12001), 16384u);
}

TEST(DelayLineTest, AllpassOfDelayZeroAnswersAnImpulseWithTheClosedForm) {
    AllpassStage stage;
    stage.allocate(0);
    stage.set(0, 0.5f);
    // With gain g = 0.5 the response is -g, then 1 - g*g, then each value g times the last.
    const float expected[] = {-0.5f, 0.75f, 0.375f, 0.1875f};
    float x = 1.0f;
    for (float e : expected) {
        EXPECT_FLOAT_EQ(stage.process(x), e);
        x = 0.0f;
    }
}
