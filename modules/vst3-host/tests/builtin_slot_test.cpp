/*
 * Runs a steady 440 Hz sine through a compressor wrapped as a chain slot and compares the energy
 * going in with the energy coming out. The chain processes in place, so the input energy is summed
 * while each block is filled, before the call overwrites it.
 */
#include "vantor/vst3-host/builtin_slot.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "vantor/vcomp/vcomp_processor.hpp"
#include "vantor/vst3-host/effect_chain.hpp"

using namespace vantor;
using namespace vantor::vst3_host;

TEST(BuiltinSlotTest, TheCompressorRunsInTheChainAtTheChainsRate) {
    EffectChain chain(44100, 256);
    auto shared = std::make_shared<vcomp::VCompShared>();
    ASSERT_TRUE(chain.add(std::make_unique<BuiltinSlot>("VComp", std::make_unique<vcomp::VCompProcessor>(shared), true),
                          "builtin:vcomp"));
    chain.set_bypass(false);
    EXPECT_EQ(chain.slot_infos()[0].name, "VComp");
    EXPECT_EQ(chain.slot_infos()[0].format, "Built-in");

    std::vector<float> block(512);
    double in = 0, out = 0;
    // The first 100 blocks, about 0.58 s, are processed but not measured, so the compressor can
    // settle. Both sums then cover the same left-channel samples, so sqrt(out / in) is the RMS
    // gain.
    for (std::size_t b = 0; b < 200; ++b) {
        for (std::size_t i = 0; i < 256; ++i) {
            float x = 0.9f * static_cast<float>(
                                 std::sin(2 * std::numbers::pi * 440 * static_cast<double>(b * 256 + i) / 44100));
            block[2 * i] = block[2 * i + 1] = x;
            if (b >= 100) in += static_cast<double>(x) * x;
        }
        chain.process({block.data(), block.size() / 2});
        if (b < 100) continue;
        for (std::size_t i = 0; i < 256; ++i) out += static_cast<double>(block[2 * i]) * block[2 * i];
    }
    EXPECT_LT(std::sqrt(out / in), 0.5) << "a loud voice is turned down well below threshold and ratio 4";
}
