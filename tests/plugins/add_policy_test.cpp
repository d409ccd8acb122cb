#include <gtest/gtest.h>

#include <stdlib.h>

#include <unistd.h>

#include <chrono>
#include <fstream>

#include "vantor/vst3-host/add_policy.hpp"
#include "vantor/vst3-host/effect_chain.hpp"

namespace vantor::plugins {
namespace {

const std::filesystem::path kChild = VANTOR_PROBE_CHILD;
const std::filesystem::path kFixtures = VANTOR_FIXTURES;

TEST(AddPolicy, RefusesWhatTheProbeCondemnsWithTheUsersTexts) {
#if defined(__SANITIZE_ADDRESS__)
    ::setenv("ASAN_OPTIONS", "handle_segv=0:handle_abort=0", 1);  // crashes as the system delivers them
#endif
    struct Case {
        std::filesystem::path path;
        ChainTarget target;
        bool restoring;
        std::string_view message;  // empty: let through
    };
    const Case cases[] = {
        {"/x/WaveShell1-VST3.vst3", ChainTarget::Insert, false, "Wavesプラグインは現在サポートされていません。"},
        {"/x/StudioRack.vst3", ChainTarget::Insert, false, "Wavesプラグインは現在サポートされていません。"},
        {"/x/WaveShell1-VST3.vst3", ChainTarget::Send1, false,
         "Direct loading of WaveShell plugins is not supported. Please load the plugin through Waves StudioRack."},
        {kFixtures / "crash.so", ChainTarget::Insert, false,
         "プラグインの事前チェック中にクラッシュしたため、読み込みを中止しました。このプラグインは互換性がない可能性が"
         "あります。"},
        {kFixtures / "no_factory.so", ChainTarget::Insert, false,
         "プラグインの事前チェックに失敗したため、読み込みを中止しました: FAIL:GetPluginFactory not found"},
        {kFixtures / "hang.so", ChainTarget::Insert, false, "プラグインが応答しないため読み込みを中止しました。"},
        {kFixtures / "hang.so", ChainTarget::Insert, true, ""},
        {kFixtures / "hang.so", ChainTarget::Send2, true, "プラグインが応答しないため読み込みを中止しました。"},
        {kFixtures / "good.so", ChainTarget::Insert, false, ""},
    };
    for (const auto& c : cases) {
        PluginRequest request{c.path, PluginFormat::Vst3, c.restoring, c.target};
        auto vetted = vet_plugin(kChild, request, {.deadline = std::chrono::milliseconds(500)});
        if (c.message.empty()) {
            EXPECT_TRUE(vetted) << c.path << ": " << vetted.error().message;
        } else {
            ASSERT_FALSE(vetted) << c.path;
            EXPECT_EQ(vetted.error().message, c.message);
        }
    }
}

TEST(AddPolicy, OnlyTheTwoSpellingsOfVst2ChooseVst2) {
    const std::pair<std::optional<std::string>, PluginFormat> cases[] = {
        {std::nullopt, PluginFormat::Vst3}, {"vst2", PluginFormat::Vst2}, {"Vst2", PluginFormat::Vst2},
        {"VST2", PluginFormat::Vst3},       {"vst3", PluginFormat::Vst3}, {"au", PluginFormat::Vst3},
    };
    for (const auto& [text, format] : cases) EXPECT_EQ(parse_plugin_format(text), format) << text.value_or("absent");
}

TEST(AddPolicy, AVettedPluginRunsInAChainAndComesOutAgain) {
    const std::filesystem::path bundle = "/usr/lib/vst3/ZamCompX2.vst3";
    if (!std::filesystem::exists(bundle)) GTEST_SKIP() << "zam-plugins is not installed";
    PluginRequest request{bundle};
    ASSERT_TRUE(vet_plugin(kChild, request));
    Guarded<EffectChain> chain(48000u, std::size_t{256});
    auto admitted = admit_plugin(chain, request);
    ASSERT_TRUE(admitted) << admitted.error().message;
    ASSERT_TRUE(chain.with([&](EffectChain& c) {
        c.set_bypass(false);
        EXPECT_EQ(c.slot_infos().at(0).format, "VST3");
        std::vector<float> block(2 * 512, 0.5F);
        c.process(block.data(), block.size());
        return c.remove(admitted->index);
    }));
    EXPECT_FALSE(load_plugin({kFixtures / "no_factory.so"}, {48000, 256}));
}

TEST(AddPolicy, APluginThatThrowsWhileLoadingIsRefusedWithTheCrashText) {
    auto loaded = load_plugin({kFixtures / "throw.so"}, {48000, 256});
    ASSERT_FALSE(loaded);
    EXPECT_EQ(
        loaded.error().message,
        "このプラグインの読み込みに失敗しました (読み込み中にクラッシュを検出)。このプラグインは互換性がない可能性"
        "があります。");
}

std::size_t children_of_this_process() {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string pid, command, state, parent;
        if (stat >> pid >> command >> state >> parent && parent == std::to_string(::getpid())) ++count;
    }
    return count;
}

TEST(AddPolicy, AHundredAddAndRemoveRoundsLeakNoDescriptorAndNoChild) {
    const std::filesystem::path bundle = "/usr/lib/vst3/ZamCompX2.vst3";
    if (!std::filesystem::exists(bundle)) GTEST_SKIP() << "zam-plugins is not installed";
    auto descriptors = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator());
    };
    auto before = descriptors();
    Guarded<EffectChain> chain(48000u, std::size_t{256});
    (void)chain.with([](EffectChain& c) { c.set_bypass(false); });
    std::vector<float> block(2 * 480, 0.25F);
    for (int round = 0; round < 100; ++round) {
        PluginRequest request{bundle};
        ASSERT_TRUE(vet_plugin(kChild, request));
        auto admitted = admit_plugin(chain, request);
        ASSERT_TRUE(admitted);
        ASSERT_TRUE(chain.with([&](EffectChain& c) {
            c.process(block.data(), block.size());
            return c.remove(admitted->index);
        }));
    }
    EXPECT_EQ(descriptors(), before);
    EXPECT_EQ(children_of_this_process(), 0U);
}

}  // namespace
}  // namespace vantor::plugins
