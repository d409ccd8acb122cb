// The plug-in host: scanning a large plug-in folder (no plug-in code runs), adding a sound
// plug-in from the command's start to a set-up slot, probe child included, and the memory that
// adding and removing plug-ins again and again leaves behind, two in turn and one alone. The adds need the plug-in
// packages; the first also vantor-desk beside this program, whose child mode runs the probe.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "figures.hpp"
#include "vantor/audio-engine/pipeline/audio_pipeline.hpp"
#include "vantor/process/environment.hpp"
#include "vantor/vst3-host/add_policy.hpp"
#include "vantor/vst3-host/plugin_thread.hpp"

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

/// Adds each plug-in to the insert chain and removes it again the way the commands do: loaded
/// on the plug-in thread, torn down there after its removal; false when one did not load.
class AddRemoveRounds {
public:
    template <std::size_t N>
    bool round(const fs::path (&bundles)[N]) {
        for (const auto& bundle : bundles) {
            auto admitted = thread_.run([&] { return vst3_host::admit_plugin(*pipeline_.insert_chain(), {bundle}); });
            if (!admitted) return false;
            auto removed =
                pipeline_.insert_chain()->with([&](vst3_host::EffectChain& c) { return c.remove(admitted->index); });
            if (!removed) return false;
            std::vector<vst3_host::ChainSlot> slots;
            slots.push_back(std::move(*removed));
            thread_.retire(std::move(slots));
        }
        return thread_.run([] { return true; });  // after the teardowns queued before it
    }

    /// The growth of resident memory (MiB) over `rounds` rounds after one to warm up, which may
    /// be below zero when the heap gave back more than the rounds took; nullopt when a plug-in
    /// did not load.
    template <std::size_t N>
    std::optional<double> growth(const fs::path (&bundles)[N], int rounds) {
        if (!round(bundles)) return std::nullopt;
        const double before = vantor::bench::resident_mb();
        for (int i = 0; i < rounds; ++i) {
            if (!round(bundles)) return std::nullopt;
        }
        return vantor::bench::resident_mb() - before;
    }

private:
    vantor::audio_engine::AudioPipeline pipeline_{{}};
    vst3_host::PluginThread thread_;
};

template <std::size_t N>
bool installed(benchmark::State& state, const fs::path (&bundles)[N]) {
    for (const auto& bundle : bundles) {
        if (!fs::exists(bundle)) {
            state.SkipWithError("needs zam-plugins");
            return false;
        }
    }
    return true;
}

constexpr int kRounds = 100;

/// Two plug-ins added and removed in turn, 100 rounds; the growth of resident memory per round.
void PluginAddRemoveRounds(benchmark::State& state) {
    const fs::path bundles[] = {"/usr/lib/vst3/ZamVerb.vst3", "/usr/lib/vst3/ZamDelay.vst3"};
    if (!installed(state, bundles)) return;
    for (auto _ : state) {
        const auto growth = AddRemoveRounds().growth(bundles, kRounds);
        if (!growth) state.SkipWithError("a plug-in did not load");
        state.counters["growth_mib_per_round"] = growth.value_or(0) / kRounds;
    }
}
BENCHMARK(PluginAddRemoveRounds)->Unit(benchmark::kMillisecond)->Iterations(1);

/// One reverb plug-in added and removed 100 times; the growth of resident memory over them.
void PluginAddRemoveSamePlugin(benchmark::State& state) {
    const fs::path bundles[] = {"/usr/lib/vst3/ZamVerb.vst3"};
    if (!installed(state, bundles)) return;
    for (auto _ : state) {
        const auto growth = AddRemoveRounds().growth(bundles, kRounds);
        if (!growth) state.SkipWithError("the plug-in did not load");
        state.counters["growth_mib"] = growth.value_or(0);
    }
}
BENCHMARK(PluginAddRemoveSamePlugin)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
