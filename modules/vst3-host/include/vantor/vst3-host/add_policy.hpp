#pragma once
/// What a plug-in goes through before it reaches a chain: refused by name when it is a shell,
/// vetted in a child, then loaded and set up in this process. The answers are the texts the
/// user sees.

#include <filesystem>
#include <memory>
#include <string>

#include "vantor/base/result.hpp"
#include "vantor/vst3-host/probe.hpp"
#include "vantor/vst3-host/scanner.hpp"
#include "vantor/vst3-host/slot_processor.hpp"

namespace vantor::plugins {

enum class ChainTarget { Insert, Send1, Send2 };

struct PluginRequest {
    std::filesystem::path path;
    PluginFormat format = PluginFormat::Vst3;
    bool restoring = false;  // re-adding a saved chain (only the log tells it apart)
    ChainTarget target = ChainTarget::Insert;
};

/// "vst2" and "Vst2" choose VST2, exactly as the page and stored sessions spell it; anything else,
/// absent included, chooses VST3 (so "VST2" loads the file as a VST3 module).
[[nodiscard]] PluginFormat parse_plugin_format(const std::optional<std::string>& text);

/// Refuses shell plug-ins by name and paths that name no file, then runs the probe at the
/// chain's rate and largest block (`setup`). Anything short of the probe's success refuses the
/// add, a probe that could not run at all and a time-out while restoring included. Blocks for up
/// to the probe's deadline: call it with no lock held and off the main and audio threads where
/// the caller can.
[[nodiscard]] Status vet_plugin(const std::filesystem::path& executable, const PluginRequest& request,
                                ProbeLimits limits = {}, ProbeSetup setup = {});

/// Loads the vetted plug-in and sets it up at the chain's rate and block; the processor keeps
/// its module loaded. Runs plug-in code: on the main thread.
[[nodiscard]] Result<std::unique_ptr<SlotProcessor>> load_plugin(const PluginRequest& request,
                                                                 std::uint32_t sample_rate, std::size_t max_block);

}  // namespace vantor::plugins
