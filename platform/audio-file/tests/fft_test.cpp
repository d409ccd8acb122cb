/*
 * Tests the real-input FFT against answers worked out without it: a cosine that must fill a single
 * bin, a direct sum over pseudo-random noise, and sizes that must be refused. Each transform is
 * filled through input() and gives size / 2 + 1 bins, which are not scaled down by the size.
 */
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
        // At bins 0 and 2048 the cosine is constantly 1 or alternates between 1 and -1, so all
        // 4096 terms add up in one bin. Elsewhere half goes to the mirrored negative frequency,
        // which leaves 2048.
        const double expected = bin == 0 || bin == 2048 ? 4096.0 : 2048.0;
        for (std::size_t j = 0; j < bins.size(); ++j)
            EXPECT_NEAR(std::abs(bins[j]), j == bin ? expected : 0.0, 0.05) << "bin " << j;
    }
}

// Sizes whose split runs only the ends and the middle bin (4), pairs one value at a time (12), whole
// vectors of pairs and then single ones (40), and the analysis's own (4096).
TEST(RealFft, MatchesTheDirectTransformOfANoise) {
    for (const std::size_t size :
         {std::size_t{4}, std::size_t{12}, std::size_t{40}, std::size_t{512}, std::size_t{4096}}) {
        SCOPED_TRACE(size);
        auto fft = RealFft::create(size);
        ASSERT_TRUE(fft);
        std::uint32_t state = 1;
        std::vector<double> x(size);
        for (std::size_t i = 0; i < size; ++i) {
            // The fixed seed and 32-bit wraparound repeat the same noise on each run. The top 24
            // bits give values from -0.5 to just below 0.5, which a float holds exactly, so both
            // transforms see equal input.
            state = state * 1664525u + 1013904223u;
            x[i] = static_cast<double>(state >> 8) / (1 << 24) - 0.5;
            fft->input()[i] = static_cast<float>(x[i]);
        }
        std::vector<std::complex<double>> turns(size);  // e^(−2πim / size)
        for (std::size_t m = 0; m < size; ++m)
            turns[m] = std::polar(1.0, -2 * std::numbers::pi * static_cast<double>(m) / static_cast<double>(size));
        const auto bins = fft->transform();
        ASSERT_EQ(bins.size(), size / 2 + 1);
        for (std::size_t k = 0; k <= size / 2; ++k) {
            std::complex<double> direct = 0;
            // The factors repeat after `size` steps, so the table index is taken modulo size: for
            // size 12, k = 5 and n = 7 use entry 35 % 12 = 11.
            for (std::size_t n = 0; n < size; ++n) direct += x[n] * turns[k * n % size];
            EXPECT_NEAR(bins[k].real(), direct.real(), 1e-3) << k;
            EXPECT_NEAR(bins[k].imag(), direct.imag(), 1e-3) << k;
        }
    }
}

TEST(RealFft, RefusesOddSizes) {
    EXPECT_FALSE(RealFft::create(0));
    EXPECT_FALSE(RealFft::create(4095));
    // Even, but not a multiple of four, as the sizes accepted above are.
    EXPECT_FALSE(RealFft::create(4098));
}

}  // namespace
}  // namespace vantor::audio_file
