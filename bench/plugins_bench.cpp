// The plug-in host: scanning a large plug-in folder (no plug-in code runs), adding a sound
// plug-in from the command's start to a set-up slot, probe child included, and the memory that
// adding and removing plug-ins again and again leaves behind. The adds need the plug-in
// packages; the first also vantor-desk beside this program, whose child mode runs the probe.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "figures.hpp"
#include "vantor/audio-engine/pipeline/audio_pipeline.hpp"
#include "vantor/process/environment.hpp"
#include "vantor/vst3-host/add_policy.hpp"

namespace fs = std::filesystem;
namespace vst3_host = vantor::vst3_host;

namespace {

/// 500 bundles in 50 vendor folders, each with its shared object, removed afterwards.
struct PluginFolder {
    fs::path root = fs::temp_directory_path() / ("vantor-plugins-bench-" + std::to_string(::getpid()));
    PluginFolder() {
        for (int bundle = 0; bundle < 500; ++bundle) {
            fs::path contents = root / ("Vendor " + std::to_string(bundle % 50)) /
                                ("Effect " + std::to_string(bundle) + ".vst3") / "Contents" / "x86_64-linux";
            fs::create_directories(contents);
            std::ofstream(contents / "Effect.so") << "x";
        }
    }
    ~PluginFolder() { fs::remove_all(root); }
};

void PluginScan500Bundles(benchmark::State& state) {
    PluginFolder folder;
    for (auto _ : state) {
        auto found = vst3_host::scan_plugins({folder.root});
        if (found.size() != 500) state.SkipWithError("the scan missed bundles");
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(PluginScan500Bundles)->Unit(benchmark::kMillisecond);

void PluginAddSoundPlugin(benchmark::State& state) {
    const fs::path bundle = "/usr/lib/vst3/ZamCompX2.vst3";
    auto own = vantor::process::executable_path();
    fs::path desk = own ? own->parent_path() / "vantor-desk" : fs::path();
    if (!fs::exists(bundle) || !fs::exists(desk)) {
        state.SkipWithError("needs zam-plugins and vantor-desk beside vantor-bench");
        return;
    }
    for (auto _ : state) {
        vst3_host::PluginRequest request{bundle};
        if (!vst3_host::vet_plugin(desk, request)) state.SkipWithError("the probe refused the plug-in");
        auto loaded = vst3_host::load_plugin(request, {48000, 256});
        if (!loaded) state.SkipWithError("the plug-in did not load");
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(PluginAddSoundPlugin)->Unit(benchmark::kMillisecond)->Iterations(10);

/// Two plug-ins added to the insert chain and removed again, 100 rounds after one to warm up;
/// the growth of resident memory per round.
void PluginAddRemoveRounds(benchmark::State& state) {
    const fs::path bundles[] = {"/usr/lib/vst3/ZamVerb.vst3", "/usr/lib/vst3/ZamDelay.vst3"};
    for (const auto& bundle : bundles) {
        if (!fs::exists(bundle)) {
            state.SkipWithError("needs zam-plugins");
            return;
        }
    }
    vantor::audio_engine::AudioPipeline pipeline({});
    auto round = [&] {
        for (const auto& bundle : bundles) {
            auto index = pipeline.admit_plugin({bundle});
            if (!index) {
                state.SkipWithError("a plug-in did not load");
                return;
            }
            (void)pipeline.insert_chain()->with([&](vst3_host::EffectChain& c) { return c.remove(*index); });
        }
    };
    constexpr int kRounds = 100;
    for (auto _ : state) {
        round();
        const double before = vantor::bench::resident_mb();
        for (int i = 0; i < kRounds; ++i) round();
        state.counters["growth_mib_per_round"] = (vantor::bench::resident_mb() - before) / kRounds;
    }
}
BENCHMARK(PluginAddRemoveRounds)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
