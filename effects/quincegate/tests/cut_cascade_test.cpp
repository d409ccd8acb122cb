#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "vantor/quincegate/cut_cascade.hpp"
#include "vantor/quincegate/gate_band.hpp"

using namespace vantor;
using namespace vantor::quincegate;

// The wavefront must give the very samples of the cuts run one after another, at every block
// length: shorter than the 15 frames it takes to fill, exactly that, and longer, with the state
// carried from block to block and the coefficients changed between blocks; four lanes a register
// and, where the processor has them, eight.
class CutCascadeTest : public testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(Widths, CutCascadeTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& width) { return width.param ? "Wide" : "Narrow"; });

TEST_P(CutCascadeTest, GivesTheSamplesOfTheCutsInSeriesAtEveryBlockLength) {
    if (GetParam() && !cpu::has_avx2()) GTEST_SKIP() << "no 256-bit registers here";
    constexpr float kRate = 48000;
    CutCascade cascade(GetParam());
    std::array<std::array<dsp::Tdf2State<float>, 2>, kBandCount> reference{};
    std::array<dsp::BiquadCoefficients<float>, kBandCount> cuts{};
    std::uint32_t seed = 99;
    auto noise = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 8388608.0f - 1.0f;
    };
    const std::size_t lengths[] = {1, 2, 7, 14, 15, 16, 17, 31, 256, 3, 300, 0, 5};
    for (std::size_t round = 0; round < std::size(lengths); ++round) {
        for (std::size_t k = 0; k < kBandCount; ++k) {
            // Some cuts deep, some none at all (the identity), changing every block.
            const float gain_db = (k + round) % 3 == 0 ? 0.0f : -3.0f * static_cast<float>((k + round) % 20);
            cuts[k] = cut_design(kBandCentresHz[k], gain_db, kRate);
            cascade.set(k, cuts[k]);
        }
        const std::size_t frames = lengths[round];
        std::vector<float> block(2 * frames), expected;
        for (float& x : block) x = 0.5f * noise();
        expected = block;
        for (std::size_t i = 0; i < frames; ++i) {
            for (std::size_t channel = 0; channel < 2; ++channel) {
                float x = expected[2 * i + channel];
                for (std::size_t k = 0; k < kBandCount; ++k) x = reference[k][channel].process(cuts[k], x);
                expected[2 * i + channel] = x;
            }
        }
        cascade.process({block.data(), frames});
        for (std::size_t i = 0; i < block.size(); ++i)
            ASSERT_EQ(block[i], expected[i]) << "block of " << frames << " frames, sample " << i;
    }
}
