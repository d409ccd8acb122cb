// The plug-in host: scanning a large plug-in folder (no plug-in code runs), and adding a sound
// plug-in from the command's start to a set-up slot, probe child included. The add needs the
// plug-in packages and vantor-desk beside this program, whose child mode runs the probe.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "vantor/process/environment.hpp"
#include "vantor/vst3-host/add_policy.hpp"

namespace fs = std::filesystem;
namespace plugins = vantor::plugins;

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
        auto found = plugins::scan_plugins({folder.root});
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
        plugins::PluginRequest request{bundle};
        if (!plugins::vet_plugin(desk, request)) state.SkipWithError("the probe refused the plug-in");
        auto processor = plugins::load_plugin(request, 48000, 256);
        if (!processor) state.SkipWithError("the plug-in did not load");
        benchmark::DoNotOptimize(processor);
    }
}
BENCHMARK(PluginAddSoundPlugin)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
