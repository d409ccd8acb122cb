/*
 * Tests a view that lays stereo frames over interleaved samples it does not own. Writes through
 * the view reach the array, sub-views start at whole frames, and a writable view turns into a
 * read-only one but not back.
 */
#include "vantor/base/dsp/stereo_block.hpp"

#include <gtest/gtest.h>

#include <array>

namespace vantor::dsp {
namespace {

TEST(StereoBlock, CountsFramesAndReachesEachChannel) {
    std::array<float, 7> samples{0, 1, 2, 3, 4, 5, 6};
    // Seven samples make three whole frames; the odd last one is left out.
    auto block = StereoBlock::of_samples(samples.data(), samples.size());
    EXPECT_EQ(block.frames(), 3u);
    EXPECT_EQ(block.samples(), 6u);
    EXPECT_EQ(block.left(2), 4.0f);
    EXPECT_EQ(block.right(2), 5.0f);
    block.right(0) = 9.0f;
    EXPECT_EQ(samples[1], 9.0f);

    const ConstStereoBlock read = block;
    EXPECT_EQ(read.data(), samples.data());
    EXPECT_EQ(read.interleaved().size(), 6u);
}

TEST(StereoBlock, PartsStartAtTheirFrame) {
    std::array<float, 8> samples{0, 1, 2, 3, 4, 5, 6, 7};
    const StereoBlock block{samples.data(), 4};
    // Start and length count frames, so part(1, 2) covers samples 2 to 5.
    const auto middle = block.part(1, 2);
    EXPECT_EQ(middle.frames(), 2u);
    EXPECT_EQ(middle.left(0), 2.0f);
    EXPECT_EQ(middle.right(1), 5.0f);
    const auto rest = block.after(3);
    EXPECT_EQ(rest.frames(), 1u);
    EXPECT_EQ(rest.frame(0)[1], 7.0f);
    EXPECT_TRUE(block.after(4).empty());
}

static_assert(std::is_convertible_v<StereoBlock, ConstStereoBlock>);
static_assert(!std::is_convertible_v<ConstStereoBlock, StereoBlock>);

}  // namespace
}  // namespace vantor::dsp
