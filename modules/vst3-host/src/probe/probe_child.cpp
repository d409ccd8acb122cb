// The child's side of the probe: everything here runs in a throw-away process, so a plug-in
// that crashes or hangs anywhere on the way the program would take it (load, set-up, a few
// seconds of sound, a rate change, teardown) takes only this process with it.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include "vantor/base/log.hpp"
#include "vantor/base/realtime.hpp"
#include "vantor/plugin-library/shared_library.hpp"
#include "vantor/vst3-host/probe.hpp"
#include "vantor/vst3-host/vst2_instance.hpp"
#include "vantor/vst3-host/vst3_instance.hpp"

namespace vantor::vst3_host {
namespace {

int status(std::FILE* stream, const std::string& line, int code) {
    std::fprintf(stream, "%s\n", line.c_str());
    std::fflush(stream);
    return code;
}

/// The sound the plug-in is given, in blocks of the largest size: silence, then a few seconds of
/// noise within ±0.5 (about −6 dBFS peak), then one shorter block, as a device that delivers less
/// may. A plug-in that fails only after some hundred blocks fails here, not on air.
constexpr int kSilentBlocks = 2;
constexpr double kNoiseSeconds = 3;
/// At least this many blocks of noise, also when the blocks are long: a fault that comes after
/// some hundred calls is the child's, not the show's.
constexpr int kLeastNoiseBlocks = 1000;
/// After the rate changes, as when a device is restarted at another: blocks at the new rate.
constexpr int kBlocksAfterRateChange = 16;

/// Runs `blocks` blocks through the processor as the chain's audio thread would; why its output
/// is refused, or empty.
std::string run_blocks(SlotProcessor& processor, std::size_t max_block_frames, int blocks, int silent,
                       std::uint32_t& noise) {
    realtime::AudioThreadScope audio;  // denormals flushed, as in the audio callback
    std::vector<float> block(2 * max_block_frames);
    for (int index = 0; index < blocks; ++index) {
        bool last = index == blocks - 1;
        std::size_t frames = last ? max_block_frames / 2 + 1 : max_block_frames;
        for (float& sample : block) {
            noise = noise * 1664525U + 1013904223U;
            sample = index < silent ? 0.0F : static_cast<float>(noise >> 8) / 16777216.0F - 0.5F;
        }
        if (!processor.process({block.data(), frames})) return fmt::format("the plug-in threw in block {}", index + 1);
        auto end = block.begin() + static_cast<std::ptrdiff_t>(2 * frames);
        if (!std::all_of(block.begin(), end, [](float sample) { return std::isfinite(sample); })) {
            return fmt::format("output is not finite (NaN or infinity) in block {} ({})", index + 1,
                               index < silent ? "silence" : "noise");
        }
    }
    return {};
}

/// The rate a restart would most likely move the session to.
std::uint32_t other_rate(std::uint32_t rate) {
    return rate == 48000 ? 44100 : 48000;
}

/// Silence and noise at the session's rate, then the set-up again at another rate and more
/// noise. The step that failed and why, or empty.
std::string exercise(SlotProcessor& processor, const ProbeSetup& setup, const char*& step) {
    const std::size_t frames = std::max<std::size_t>(1, setup.max_block_frames);
    std::uint32_t noise = 0x12345678;  // a fixed seed: a refusal can be replayed
    const int noise_blocks =
        std::max(kLeastNoiseBlocks, static_cast<int>(kNoiseSeconds * setup.sample_rate / static_cast<double>(frames)));
    step = "process";
    if (auto refused = run_blocks(processor, frames, kSilentBlocks + noise_blocks + 1, kSilentBlocks, noise);
        !refused.empty()) {
        return refused;
    }
    step = "rate change";
    const std::uint32_t rate = other_rate(setup.sample_rate);
    if (auto prepared = processor.prepare(rate, frames); !prepared) return prepared.error().message;
    if (auto refused = run_blocks(processor, frames, kBlocksAfterRateChange, 0, noise); !refused.empty()) {
        return fmt::format("at {} Hz: {}", rate, refused);
    }
    return {};
}

/// Where the child is on the way, for the status line of a failure thrown out of plug-in code.
struct Step {
    const char* name = "load";
};

std::string check_vst3(const std::string& module_path, const ProbeSetup& setup, Step& step) {
    // The export is looked for before the loader calls anything, so that its absence has a line
    // of its own. This handle keeps the library loaded until the check is over: the loader's own
    // opening then finds it in place, and the unload at the end is the last.
    auto library = plugin_library::SharedLibrary::open(module_path);
    if (!library) return "FAIL:load:" + library.error().message;
    if (library->symbol("GetPluginFactory") == nullptr) return "FAIL:GetPluginFactory not found";
    auto module = load_vst3_module(module_path);
    if (!module) return "FAIL:load:" + module.error().message;
    if ((*module)->classes.empty()) return "FAIL:load:No audio classes in plugin";
    step.name = "setup";
    auto instance = make_vst3_instance(std::move(*module), setup.sample_rate, setup.max_block_frames);
    if (!instance) return "FAIL:setup:" + instance.error().message;
    if (auto refused = exercise(**instance, setup, step.name); !refused.empty()) {
        return fmt::format("FAIL:{}:{}", step.name, refused);
    }
    step.name = "teardown";
    instance->reset();  // deactivates, terminates, and lets the module (the last owner) unload
    return "OK:VST3";
}

std::string check_vst2(const std::string& module_path, const ProbeSetup& setup, Step& step) {
    auto library = plugin_library::SharedLibrary::open(module_path);
    if (!library) return "FAIL:load:" + library.error().message;
    if (library->symbol("VSTPluginMain") == nullptr && library->symbol("main") == nullptr) {
        return "FAIL:No VST2 entry point";
    }
    auto instance = Vst2Instance::load(module_path);
    if (!instance) return "FAIL:load:" + instance.error().message;
    step.name = "setup";
    if (auto prepared = (*instance)->prepare(setup.sample_rate, setup.max_block_frames); !prepared) {
        return "FAIL:setup:" + prepared.error().message;
    }
    if (auto refused = exercise(**instance, setup, step.name); !refused.empty()) {
        return fmt::format("FAIL:{}:{}", step.name, refused);
    }
    step.name = "teardown";
    instance->reset();  // switched off, closed and unloaded
    return "OK:VST2";
}

}  // namespace

int probe_child_main(const std::string& module_path, const std::string& kind, ProbeSetup setup) {
    plugin_library::disable_core_dumps();
    // The child's only words are its status line: the loader's and the instance's records would
    // otherwise reach the parent as part of a failure's reason.
    log::set_filter("off");
    if (module_path.empty()) return status(stdout, "FAIL:load:no plug-in path", 1);
    Step step;
    std::string line;
    try {
        line = kind == "vst2" || kind == "Vst2" ? check_vst2(module_path, setup, step)
                                                : check_vst3(module_path, setup, step);
    } catch (const std::exception& error) {
        line = fmt::format("FAIL:{}:the plug-in threw: {}", step.name, error.what());
    } catch (...) {
        line = fmt::format("FAIL:{}:the plug-in threw", step.name);
    }
    return status(stdout, line, line.starts_with("OK:") ? 0 : 1);
}

int probe_vendor_main(const std::string& module_path) {
    plugin_library::disable_core_dumps();
    log::set_filter("off");
    auto module = load_vst3_module(module_path);
    if (!module) return status(stdout, "FAIL:load:" + module.error().message, 1);
    std::string vendor = (*module)->vendor;
    std::replace_if(
        vendor.begin(), vendor.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, ' ');
    // The loader's stand-in for a factory that answers nothing names no maker.
    if (vendor != "Unknown") status(stdout, "VENDOR:" + vendor, 0);
    // As the connection probe: what the factory says is all this mode is for.
    std::_Exit(0);
}

int probe_connection_point(const std::string& module_path) {
    plugin_library::disable_core_dumps();
    auto module = load_vst3_module(module_path);
    if (!module) return status(stderr, "FAIL:load:" + module.error().message, 1);
    if ((*module)->classes.empty()) return status(stderr, "FAIL:no_classes", 1);
    auto parts = create_vst3_parts(**module, (*module)->classes.front().cid);
    if (!parts) return status(stderr, "FAIL:create_processor:" + parts.error().message, 1);
    if (parts->controller_is_component) return status(stdout, "SKIP:same_object", 0);
    if (!parts->controller) return status(stdout, "SKIP:no_controller", 0);
    if (vst3::tresult result = parts->component->initialize(nullptr); result != vst3::kResultOk) {
        return status(stderr, "FAIL:component_init:" + std::to_string(result), 1);
    }
    auto* from = vst3::query<vst3::IConnectionPoint>(parts->component.get(), vst3::kIConnectionPointIid);
    auto* to = vst3::query<vst3::IConnectionPoint>(parts->controller.get(), vst3::kIConnectionPointIid);
    if (from == nullptr || to == nullptr) {
        status(stdout, "SKIP:no_connection_point", 0);
    } else {
        vst3::tresult there = from->connect(to);
        vst3::tresult back = to->connect(from);
        status(stdout, "OK:" + std::to_string(there) + "," + std::to_string(back), 0);
    }
    // Ends at once, tearing nothing down: the point of this mode is what the connection does,
    // not whether the plug-in survives its teardown.
    std::_Exit(0);
}

}  // namespace vantor::vst3_host
