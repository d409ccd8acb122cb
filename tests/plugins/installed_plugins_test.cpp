// Every VST3 bundle of the plug-in packages the machine has: loaded, run over real blocks,
// unloaded. Blocks longer than the promised maximum go in whole.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "vantor/vst3-host/scanner.hpp"
#include "vantor/vst3-host/vst3_instance.hpp"

namespace vantor::vst3_host {
namespace {

constexpr std::uint32_t kRate = 48000;
constexpr std::size_t kMaxBlock = 256;
constexpr std::size_t kBlock = 480;  // what a device often delivers: more than promised

std::vector<std::filesystem::path> installed_bundles() {
    return collect_vst3_bundles({"/usr/lib/vst3"});
}

TEST(InstalledPlugins, EveryBundleLoadsProcessesAndUnloads) {
    auto bundles = installed_bundles();
    if (bundles.empty()) GTEST_SKIP() << "no VST3 bundles in /usr/lib/vst3";
    EXPECT_GE(bundles.size(), 17U);
    std::vector<float> block(2 * kBlock);
    for (const auto& bundle : bundles) {
        SCOPED_TRACE(bundle.string());
        auto module = load_vst3_module(bundle);
        ASSERT_TRUE(module) << module.error().message;
        ASSERT_FALSE((*module)->classes.empty());
        auto instance = make_vst3_instance(*module, kRate, kMaxBlock);
        ASSERT_TRUE(instance) << instance.error().message;
        double energy = 0;
        for (std::size_t round = 0; round < 20; ++round) {
            for (std::size_t i = 0; i < kBlock; ++i) {
                double t = static_cast<double>(round * kBlock + i) / kRate;
                float sample = static_cast<float>(0.3 * std::sin(2 * std::numbers::pi * 440 * t));
                block[2 * i] = block[2 * i + 1] = sample;
            }
            (*instance)->process({block.data(), kBlock});
            for (float sample : block) {
                ASSERT_TRUE(std::isfinite(sample));
                energy += static_cast<double>(sample) * sample;
            }
        }
        EXPECT_EQ((*instance)->format_name(), "VST3");
        EXPECT_FALSE((*instance)->display_name().empty());
        // A gate or a delay may hold back a quiet start; none of these is silent for 200 ms.
        EXPECT_GT(energy, 0.0) << (*instance)->display_name();
    }
}

}  // namespace
}  // namespace vantor::vst3_host
