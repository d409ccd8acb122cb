#include "vantor/audio-file/fft.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vantor::audio_file {
namespace {

TEST(RealFft, ACosineLandsInItsBinWithHalfTheSizeAsMagnitude) {
    auto fft = RealFft::create(4096);
    ASSERT_TRUE(fft);
    for (const std::size_t bin : {std::size_t{0}, std::size_t{81}, std::size_t{2048}}) {
        SCOPED_TRACE(bin);
        auto input = fft->input();
        for (std::size_t i = 0; i < input.size(); ++i)
            input[i] = static_cast<float>(std::cos(2 * std::numbers::pi * static_cast<double>(bin * i) / 4096.0));
        const auto bins = fft->transform();
        ASSERT_EQ(bins.size(), 2049u);
        const double expected = bin == 0 || bin == 2048 ? 4096.0 : 2048.0;
        for (std::size_t j = 0; j < bins.size(); ++j)
            EXPECT_NEAR(std::abs(bins[j]), j == bin ? expected : 0.0, 0.05) << "bin " << j;
    }
}

TEST(RealFft, RefusesOddSizes) {
    EXPECT_FALSE(RealFft::create(0));
    EXPECT_FALSE(RealFft::create(4095));
}

}  // namespace
}  // namespace vantor::audio_file
