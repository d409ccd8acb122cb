/*
 * Feeds small interleaved stereo blocks to CaptureDownsampler and mono samples to CaptureBuffer,
 * and compares the results with values worked out by hand. The downsampler keeps its read position
 * between pushes and appends to the output vector, so later expectations still contain what
 * earlier blocks gave. The buffer tests follow the order start, append, then finish or cancel,
 * with calls outside that order as edge cases.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "vantor/tonalis-engine/capture/buffer.hpp"
#include "vantor/tonalis-engine/capture/downsampler.hpp"

namespace vantor::tonalis_engine {
namespace {

/// Interleaved stereo whose frame k has channels k and k + 2, so its mono value is k + 1.
std::vector<float> ramp(std::size_t frames, float first = 0) {
    std::vector<float> block;
    for (std::size_t k = 0; k < frames; ++k) {
        const float at = first + static_cast<float>(k);
        block.insert(block.end(), {at, at + 2});
    }
    return block;
}

TEST(CaptureDownsampler, AtTheAnalysisRateEachFrameGivesItsMonoAverage) {
    CaptureDownsampler down(22050);
    std::vector<float> out;
    down.push(std::vector<float>{1, 3, -1, 0, 0.5f, 0.5f}, out);
    EXPECT_EQ(out, (std::vector<float>{2, -0.5f, 0.5f}));
    EXPECT_EQ(down.position(), 0);
}

TEST(CaptureDownsampler, CarriesThePositionIntoTheNextBlock) {
    CaptureDownsampler down(44100);
    std::vector<float> out;
    down.push(ramp(3), out);
    // The step is 44100 / 22050 = 2. Over mono 1, 2, 3 the reads fall on frames 0 and 2; the next
    // is due at frame 4, which is frame 1 of the following block.
    EXPECT_EQ(out, (std::vector<float>{1, 3}));
    EXPECT_EQ(down.position(), 1);
    down.push(ramp(3, 10), out);  // starts with its frame 1
    EXPECT_EQ(out, (std::vector<float>{1, 3, 12}));
}

TEST(CaptureDownsampler, InterpolatesWithinABlockAndHoldsItsLastFrame) {
    CaptureDownsampler down(11025);  // step 0.5
    std::vector<float> out;
    down.push(ramp(2), out);
    // The reads fall at 0, 0.5, 1 and 1.5. Nothing follows frame 1 in the block, so the read at
    // 1.5 repeats 2 instead of waiting for the next push.
    EXPECT_EQ(out, (std::vector<float>{1, 1.5f, 2, 2}));
}

TEST(CaptureDownsampler, At48kHzABlockOf1024FramesGives470Or471) {
    CaptureDownsampler down(48000);
    std::vector<float> out;
    std::size_t total = 0;
    for (int block = 0; block < 200; ++block) {
        const std::size_t before = out.size();
        down.push(ramp(1024), out);
        const std::size_t made = out.size() - before;
        // 1024 * 22050 / 48000 is 470.4, so the carried fraction adds one more sample in some
        // blocks.
        EXPECT_TRUE(made == 470 || made == 471) << made;
        total += made;
    }
    EXPECT_NEAR(static_cast<double>(total), 200 * 1024 * 22050.0 / 48000, 1);
}

TEST(CaptureDownsampler, ShortBlocksOddValuesAndRateZero) {
    CaptureDownsampler down(44100);
    std::vector<float> out;
    down.push({}, out);
    down.push(std::vector<float>{5}, out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(down.position(), 0);
    down.push(std::vector<float>{1, 3, 9}, out);  // the trailing value is ignored
    EXPECT_EQ(out, (std::vector<float>{2}));

    // Rate 0 is taken as 1 Hz, which keeps the step above zero so that reading still advances.
    CaptureDownsampler zero(0);
    EXPECT_EQ(zero.step(), 1.0 / 22050);
    zero.set_rate(48000);
    EXPECT_EQ(zero.step(), 48000.0 / 22050);
}

TEST(CaptureBuffer, TakesSamplesOnlyWhileCapturing) {
    CaptureBuffer buffer;
    buffer.append(std::vector<float>{1, 2});
    EXPECT_TRUE(buffer.finish().empty());

    buffer.start();
    buffer.append(std::vector<float>(22050, 0.25f));
    const CaptureStatus status = buffer.status();
    EXPECT_TRUE(status.capturing);
    EXPECT_EQ(status.seconds, 1.0f);

    buffer.start();  // starts over
    buffer.append(std::vector<float>{1, 2, 3});
    // The 22050 samples of the first capture are gone; only those after the second start come
    // back.
    EXPECT_EQ(buffer.finish(), (std::vector<float>{1, 2, 3}));
    EXPECT_FALSE(buffer.capturing());
    EXPECT_EQ(buffer.status().seconds, 0);
    buffer.append(std::vector<float>{4});
    EXPECT_TRUE(buffer.finish().empty());
}

TEST(CaptureBuffer, CancelDiscardsTheSamples) {
    CaptureBuffer buffer;
    buffer.start();
    buffer.append(std::vector<float>(100, 1));
    buffer.cancel();
    EXPECT_FALSE(buffer.status().capturing);
    EXPECT_TRUE(buffer.finish().empty());
}

TEST(CaptureBuffer, StopsFillingAt900Seconds) {
    CaptureBuffer buffer;
    buffer.start();
    std::vector<float> minute(60 * 22050);
    // The values run to 1,322,999, which a float holds exactly, so the last sample of a minute
    // cannot be mistaken for the 7s appended past the limit.
    std::iota(minute.begin(), minute.end(), 0.0f);
    for (int m = 0; m < 15; ++m) buffer.append(minute);
    buffer.append(std::vector<float>{7, 7, 7});
    EXPECT_EQ(buffer.status().seconds, 900.0f);
    const std::vector<float> taken = buffer.finish();
    ASSERT_EQ(taken.size(), kMaxCaptureSamples);
    EXPECT_EQ(taken.back(), minute.back());
}

}  // namespace
}  // namespace vantor::tonalis_engine
