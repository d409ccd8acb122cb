#pragma once
/// What a plug-in goes through before it reaches a chain: refused by name when it is a shell,
/// vetted in a child, then loaded and set up in this process. The answers are the texts the
/// user sees.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vantor/base/guarded.hpp"
#include "vantor/base/result.hpp"
#include "vantor/vst3-host/effect_chain.hpp"
#include "vantor/vst3-host/probe.hpp"
#include "vantor/vst3-host/scanner.hpp"
#include "vantor/vst3-host/slot_processor.hpp"
#include "vantor/vst3-host/vst3_module.hpp"

namespace vantor::vst3_host {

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

/// The refusal of a saved plug-in whose code was running when the program died.
inline constexpr std::string_view kEndedLastRun =
    "前回このプラグインの実行中にプログラムが終了したため、復元しませんでした。もう一度追加すると読み込みます。";

/// Refuses shell plug-ins by name and paths that name no file, and, while a saved chain is
/// restored, the plug-in the program last ended inside (`plugin_that_ended_last_run`); the
/// user's own add of that plug-in forgives it. Then runs the probe at the
/// chain's rate and largest block (`setup`). Anything short of the probe's success refuses the
/// add, a probe that could not run at all and a time-out while restoring included. Blocks for up
/// to the probe's deadline: call it with no lock held and off the main and audio threads where
/// the caller can.
[[nodiscard]] Status vet_plugin(const std::filesystem::path& executable, const PluginRequest& request,
                                ProbeLimits limits = {}, ProbeSetup setup = {});

/// A plug-in loaded and set up, not yet in a chain.
struct LoadedPlugin {
    std::unique_ptr<SlotProcessor> processor;  // keeps its library loaded while it lives
};

/// Loads the vetted plug-in, sets it up for `setup` and switches it on. Runs plug-in code: on
/// the plug-in thread.
[[nodiscard]] Result<LoadedPlugin> load_plugin(const PluginRequest& request, ProcessorSetup setup);

/// Where an admitted plug-in went, and what a send gave up for it.
struct AdmittedPlugin {
    std::size_t index = 0;
    std::uint64_t id = 0;  // the slot's id, which finds it again after other edits
    /// The slots the plug-in took the place of, for the caller to close and tear down.
    std::vector<ChainSlot> replaced;
};

/// Loads the vetted plug-in and puts it in `chain`: appended to the insert chain, in place of
/// whatever a send holds. The chain's lock is taken only to read its set-up and, once the
/// plug-in is loaded and switched on, for a swap that takes constant time, so the chain goes on
/// processing through the load. A refusal or a failed load leaves the chain as it was. Runs
/// plug-in code: on the plug-in thread, with no other lock held.
[[nodiscard]] Result<AdmittedPlugin> admit_plugin(Guarded<EffectChain>& chain, const PluginRequest& request);

}  // namespace vantor::vst3_host
