#include "vantor/audio-file/fft.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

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

TEST(RealFft, MatchesTheDirectTransformOfANoise) {
    constexpr std::size_t kSize = 512;
    auto fft = RealFft::create(kSize);
    ASSERT_TRUE(fft);
    std::uint32_t state = 1;
    std::vector<double> x(kSize);
    for (std::size_t i = 0; i < kSize; ++i) {
        state = state * 1664525u + 1013904223u;
        x[i] = static_cast<double>(state >> 8) / (1 << 24) - 0.5;
        fft->input()[i] = static_cast<float>(x[i]);
    }
    const auto bins = fft->transform();
    for (std::size_t k = 0; k <= kSize / 2; ++k) {
        std::complex<double> direct = 0;
        for (std::size_t n = 0; n < kSize; ++n)
            direct += x[n] * std::polar(1.0, -2 * std::numbers::pi * static_cast<double>(k * n) / kSize);
        EXPECT_NEAR(bins[k].real(), direct.real(), 1e-3) << k;
        EXPECT_NEAR(bins[k].imag(), direct.imag(), 1e-3) << k;
    }
}

TEST(RealFft, RefusesOddSizes) {
    EXPECT_FALSE(RealFft::create(0));
    EXPECT_FALSE(RealFft::create(4095));
    EXPECT_FALSE(RealFft::create(4098));
}

}  // namespace
}  // namespace vantor::audio_file
