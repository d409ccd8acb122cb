// Every VST2 build of the plug-in packages the machine has: loaded, run, unloaded.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "vantor/vst3-host/vst2_instance.hpp"

namespace vantor::vst3_host {
namespace {

constexpr std::size_t kBlock = 480;  // longer than the 256 frames the plug-ins are promised

TEST(InstalledVst2Plugins, EveryEffectLoadsProcessesAndUnloads) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/vst", error)) {
        if (entry.path().extension() == ".so") files.push_back(entry.path());
    }
    if (files.empty()) GTEST_SKIP() << "no VST2 plug-ins in /usr/lib/vst";
    // Instruments wait for notes, visualisers draw, and the imposer takes its level from a
    // second input pair, which a chain leaves silent: these may rightly stay silent.
    const std::set<std::string> silent{"Kars-vst", "Nekobi-vst", "glBars-vst", "AmplitudeImposer-vst"};
    std::vector<float> block(2 * kBlock);
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        auto instance = Vst2Instance::load(file);
        ASSERT_TRUE(instance) << instance.error().message;
        ASSERT_TRUE((*instance)->prepare(48000, 256));
        double energy = 0;
        for (std::size_t round = 0; round < 20; ++round) {
            for (std::size_t i = 0; i < kBlock; ++i) {
                block[2 * i] = block[2 * i + 1] = 0.3F * std::sin(0.0576F * static_cast<float>(round * kBlock + i));
            }
            (*instance)->process({block.data(), kBlock});
            for (float sample : block) {
                ASSERT_TRUE(std::isfinite(sample));
                energy += static_cast<double>(sample) * sample;
            }
        }
        EXPECT_EQ((*instance)->format_name(), "VST2");
        if (!silent.contains(file.stem().string())) {
            EXPECT_GT(energy, 0.0) << (*instance)->display_name();
        }
    }
}

TEST(Vst2Instance, RefusesALibraryWithoutAnEntryPoint) {
    auto instance = Vst2Instance::load(std::filesystem::path(VANTOR_FIXTURES) / "good.so");
    ASSERT_FALSE(instance);
    EXPECT_EQ(instance.error().message, "No VST2 entry point (VSTPluginMain/main) found");
}

}  // namespace
}  // namespace vantor::vst3_host
