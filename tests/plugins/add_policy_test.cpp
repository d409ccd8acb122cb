/*
 * Checks how a plug-in request is vetted through a probe child process and how a vetted plug-in
 * enters and leaves an effect chain. The refusal tests compare the whole text, so a reworded user
 * message fails here. Two tests take a request the full way: vet, admit into a guarded chain,
 * process a block, then remove by the index that the admission returned. Loading is also called
 * without vetting, to show that it refuses bad modules by its own means. The chain tests skip
 * themselves where their plug-in bundle is not installed.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <unistd.h>

#include <chrono>
#include <fstream>

#include "vantor/vst3-host/add_policy.hpp"
#include "vantor/vst3-host/effect_chain.hpp"

namespace vantor::vst3_host {
namespace {

// Both paths are macros that the build must define. The child is the executable vet_plugin is
// given to run as the probe.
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
        std::string message;  // empty: let through
    };
    // The expected text depends on more than the file: the same shell path gives one message for
    // Insert and another for Send1. The rows with hang.so expect one text whatever the target and
    // the restoring flag.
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
        // Restoring a saved chain skips a plug-in that does not answer, rather than hang on it.
        {kFixtures / "hang.so", ChainTarget::Insert, true, "プラグインが応答しないため読み込みを中止しました。"},
        {kFixtures / "hang.so", ChainTarget::Send1, true, "プラグインが応答しないため読み込みを中止しました。"},
        {kFixtures / "hang.so", ChainTarget::Send2, true, "プラグインが応答しないため読み込みを中止しました。"},
        {kFixtures / "process_fault.so", ChainTarget::Insert, true,
         "プラグインの事前チェック中にクラッシュしたため、読み込みを中止しました。このプラグインは互換性がない可能性が"
         "あります。"},
        {kFixtures / "nan.so", ChainTarget::Send1, false,
         "プラグインの事前チェックに失敗したため、読み込みを中止しました: FAIL:process:output is not finite (NaN or "
         "infinity) in block 3 (noise)"},
        {kFixtures / "good.so", ChainTarget::Insert, false, ""},
        {kFixtures, ChainTarget::Insert, false,
         "プラグインのファイルが見つからないため、読み込みを中止しました: " + kFixtures.string()},
    };
    for (const auto& c : cases) {
        PluginRequest request{c.path, PluginFormat::Vst3, c.restoring, c.target};
        // The four hang.so rows each run into this deadline, so 500 ms keeps them to about two
        // seconds in all. The good fixture has to answer within the same time.
        auto vetted = vet_plugin(kChild, request, {.deadline = std::chrono::milliseconds(500)});
        if (c.message.empty()) {
            // The streamed text is evaluated only when the expectation fails, so error() is not
            // read from a result that holds none.
            EXPECT_TRUE(vetted) << c.path << ": " << vetted.error().message;
        } else {
            ASSERT_FALSE(vetted) << c.path;
            EXPECT_EQ(vetted.error().message, c.message);
        }
    }
}

/// An empty path would open the program itself, and its own `main` would pass for a VST2
/// entry point; a folder that holds no module, or a device, is no plug-in either. None reaches
/// the probe, whose executable here would not even start.
TEST(AddPolicy, RefusesAPathThatNamesNoFileBeforeOpeningAnything) {
    for (auto [path, format] : {std::pair{std::filesystem::path{}, PluginFormat::Vst2},
                                {std::filesystem::path{}, PluginFormat::Vst3},
                                {kFixtures, PluginFormat::Vst2},
                                {kFixtures, PluginFormat::Vst3},
                                {std::filesystem::path{"/dev/zero"}, PluginFormat::Vst2}}) {
        auto vetted = vet_plugin("/nonexistent/child", {path, format, false, ChainTarget::Send1});
        ASSERT_FALSE(vetted) << path;
        // The path is appended as given, so for the empty path the text ends with the colon and a
        // space.
        EXPECT_EQ(vetted.error().message,
                  "プラグインのファイルが見つからないため、読み込みを中止しました: " + path.string());
    }
}

/// After an upgrade has replaced or deleted the running program, no probe child can start: the
/// plug-in is refused, never loaded unvetted.
TEST(AddPolicy, RefusesWhatNoProbeCouldVet) {
    // Linux adds " (deleted)" to the target of /proc/self/exe once the running file is unlinked,
    // hence the second spelling. The plug-in is the fixture that passes with a working child, so
    // the refusal comes from the probe and not from the plug-in.
    for (std::filesystem::path executable : {"", "/nonexistent/vantor-desk (deleted)"}) {
        auto vetted = vet_plugin(executable, {kFixtures / "good.so"});
        ASSERT_FALSE(vetted) << executable;
        EXPECT_EQ(
            vetted.error().message,
            "プラグインの事前チェックを実行できなかったため、読み込みを中止しました。プログラムを再起動してください。");
    }
}

TEST(AddPolicy, OnlyTheTwoSpellingsOfVst2ChooseVst2) {
    // The match is exact, case included: "VST2" falls back to Vst3, just as an absent or unknown
    // text does.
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
        // Interleaved stereo of 512 frames, twice the 256 the chain was built with, so one call
        // hands over more than that size.
        std::vector<float> block(2 * 512, 0.5F);
        c.process({block.data(), block.size() / 2});
        return c.remove(admitted->index);
    }));
    EXPECT_FALSE(load_plugin({kFixtures / "no_factory.so"}, {48000, 256}));
}

TEST(AddPolicy, APluginThatThrowsWhileLoadingIsRefusedWithTheCrashText) {
    // Nothing is vetted here, so the throw happens in this process and has to come back as an
    // error value.
    auto loaded = load_plugin({kFixtures / "throw.so"}, {48000, 256});
    ASSERT_FALSE(loaded);
    EXPECT_EQ(
        loaded.error().message,
        "このプラグインの読み込みに失敗しました (読み込み中にクラッシュを検出)。このプラグインは互換性がない可能性"
        "があります。");
}

// Counts the processes whose parent is this one. A child that has ended but was not waited for
// still has its entry in /proc, so it counts too.
std::size_t children_of_this_process() {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string pid, command, state, parent;
        // The parent's id is the fourth field of stat. Entries of /proc that are no process give
        // no such fields, so the extraction fails and they are passed over.
        if (stat >> pid >> command >> state >> parent && parent == std::to_string(::getpid())) ++count;
    }
    return count;
}

TEST(AddPolicy, AHundredAddAndRemoveRoundsLeakNoDescriptorAndNoChild) {
    const std::filesystem::path bundle = "/usr/lib/vst3/ZamCompX2.vst3";
    if (!std::filesystem::exists(bundle)) GTEST_SKIP() << "zam-plugins is not installed";
    auto descriptors = [] {
        // The iterator holds a descriptor on the folder while it counts. Both readings include it,
        // so it cancels out.
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                             std::filesystem::directory_iterator());
    };
    // Read before the chain exists and again while it still lives, so a descriptor held by the
    // chain itself would also show.
    auto before = descriptors();
    Guarded<EffectChain> chain(48000u, std::size_t{256});
    (void)chain.with([](EffectChain& c) { c.set_bypass(false); });
    std::vector<float> block(2 * 480, 0.25F);
    // One descriptor lost in each round would add 100 to the second reading, well clear of chance.
    for (int round = 0; round < 100; ++round) {
        PluginRequest request{bundle};
        ASSERT_TRUE(vet_plugin(kChild, request));
        auto admitted = admit_plugin(chain, request);
        ASSERT_TRUE(admitted);
        ASSERT_TRUE(chain.with([&](EffectChain& c) {
            c.process({block.data(), block.size() / 2});
            return c.remove(admitted->index);
        }));
    }
    EXPECT_EQ(descriptors(), before);
    EXPECT_EQ(children_of_this_process(), 0U);
}

}  // namespace
}  // namespace vantor::vst3_host
