/*
 * Checks the conversion between interleaved stereo floats and a device's raw buffer, in both
 * directions. One test sends the same samples out and back through three formats, the other
 * compares a mono device's integers exactly.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "alsa/samples.hpp"

namespace vantor::audio_device::alsa {
namespace {

TEST(AlsaSamples, ConvertEachLayoutBothWaysAndClipIntegersAtFullScale) {
    const std::array<float, 6> stereo{0.5f, -0.25f, 1.5f, -1.5f, 0.0f, 1.0f};
    for (SampleFormat format : {SampleFormat::f32, SampleFormat::s32, SampleFormat::s16}) {
        const alsa::Setup setup{format, 2, 3};
        // Three frames of two channels at four bytes, the widest sample; s16 fills only half of
        // it.
        std::vector<unsigned char> raw(3 * 2 * 4);
        samples::to_device(stereo.data(), setup, raw.data());
        std::array<float, 6> back{};
        samples::from_device(raw.data(), setup, back.data());
        // Floats keep 1.5, integers stop at full scale. The tolerance of one 16-bit step lets 1.0
        // come back as 32767/32768.
        const float clip = format == SampleFormat::f32 ? 1.5f : 1.0f;
        const std::array<float, 6> expected{0.5f, -0.25f, clip, -clip, 0.0f, 1.0f};
        for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(back[i], expected[i], 1.0 / 32768) << i;
    }
}

TEST(AlsaSamples, HearAMonoDeviceOnBothChannelsAndGiveItTheMid) {
    const alsa::Setup mono{SampleFormat::s16, 1, 2};
    const std::array<std::int16_t, 2> captured{16384, -8192};
    std::array<unsigned char, 4> raw{};
    std::memcpy(raw.data(), captured.data(), raw.size());
    std::array<float, 4> stereo{};
    samples::from_device(raw.data(), mono, stereo.data());
    EXPECT_EQ(stereo, (std::array<float, 4>{0.5f, 0.5f, -0.25f, -0.25f}));

    const std::array<float, 4> out{0.5f, 0.0f, -0.5f, -0.5f};
    samples::to_device(out.data(), mono, raw.data());
    std::array<std::int16_t, 2> played{};
    std::memcpy(played.data(), raw.data(), raw.size());
    // The mean of 0.5 and 0 is 0.25, or 8192 of 32768; two channels at -0.5 stay at -16384.
    EXPECT_EQ(played, (std::array<std::int16_t, 2>{8192, -16384}));
}

}  // namespace
}  // namespace vantor::audio_device::alsa
