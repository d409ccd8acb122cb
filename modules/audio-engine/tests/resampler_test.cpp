/*
 * Runs sine waves through a stereo resampler and checks output length, pitch, level and heap use.
 * The input's right channel is the exact negative of its left, so the sum of the two shows at once
 * whether the channels have mixed or slipped. Blocks given as a pointer and a count are measured
 * in frames, while vector indices and sizes count samples, two per frame.
 */
#include "vantor/audio-engine/dsp/resampler.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "vantor/base/realtime.hpp"

using namespace vantor;
using vantor::audio_engine::Resampler;

namespace {

std::vector<float> stereo_sine(std::uint32_t rate, double hz, std::size_t frames) {
    std::vector<float> out(2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        out[2 * i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
        out[2 * i + 1] = -out[2 * i];
    }
    return out;
}

}  // namespace

TEST(ResamplerTest, GathersWholeChunksAndYieldsTheRatioOfFrames) {
    auto r = Resampler::create(44100, 48000, 1024);
    ASSERT_TRUE(r);
    // 256 input frames come to about 278.6 at this ratio, so the bound leaves a few frames of
    // headroom.
    EXPECT_EQ(r->max_out(), 288u);
    auto block = stereo_sine(44100, 440, 1024);
    EXPECT_TRUE(r->process_interleaved({block.data(), 255}).empty()) << "less than a chunk";
    auto rest = r->process_interleaved({block.data() + 2 * 255, 1024 - 255});
    EXPECT_NEAR(static_cast<double>(rest.size() / 2), 1024 * 48000.0 / 44100, 3) << "all four chunks now";
    EXPECT_EQ(Resampler::create(48000, 44100, 256).value().max_out(), 245u);
}

TEST(ResamplerTest, KeepsPitchAndLevelAndChannelsApartWithoutAllocating) {
    for (auto [from, to] : {std::pair{48000u, 44100u}, {44100u, 48000u}, {48000u, 96000u}}) {
        auto r = Resampler::create(from, to, 512);
        ASSERT_TRUE(r);
        auto in = stereo_sine(from, 1000, from);
        std::vector<float> out;
        {
            realtime::AudioThreadScope scope;
            realtime::reset_audio_allocations();
            // A step of 1024 samples is 512 frames, the block size given to create; the last block
            // is shorter.
            for (std::size_t at = 0; at < in.size(); at += 1024) {
                r->process(
                    dsp::ConstStereoBlock::of_samples(in.data() + at, std::min<std::size_t>(1024, in.size() - at)),
                    [&](const float* chunk, std::size_t n) {
                        for (std::size_t i = 0; i < n; ++i) out.push_back(chunk[i]);
                    });
            }
            // The callback's push_back may allocate inside the scope, so the counters start again
            // and cover only the next call.
            realtime::reset_audio_allocations();
            r->process_interleaved({in.data(), 512});
            EXPECT_EQ(realtime::audio_allocations(), 0u);
            EXPECT_EQ(realtime::audio_frees(), 0u);
        }
        // Skipping a tenth of a second leaves out the start-up, and keeps i - 1 in range below.
        std::size_t frames = out.size() / 2, skip = to / 10, crossings = 0;
        double energy = 0, side = 0;
        for (std::size_t i = skip; i < frames; ++i) {
            crossings += (out[2 * (i - 1)] < 0) != (out[2 * i] < 0);
            energy += out[2 * i] * out[2 * i];
            side += std::fabs(out[2 * i] + out[2 * i + 1]);
        }
        auto counted = static_cast<double>(frames - skip);
        // A sine crosses zero twice a cycle: 1800 crossings in 0.9 s give 1000 Hz.
        EXPECT_NEAR(static_cast<double>(crossings) / (counted / to) / 2, 1000, 5) << from << " → " << to;
        EXPECT_NEAR(std::sqrt(energy / counted), 0.5 / std::sqrt(2.0), 0.01);
        EXPECT_LT(side / counted, 1e-5) << "right stays the negated left";
    }
}
