#include "vantor/vst3-host/add_policy.hpp"

#include <algorithm>
#include <cctype>

#include "vantor/base/log.hpp"
#include "vantor/vst3-host/plugin_fault.hpp"
#include "vantor/vst3-host/vst2_instance.hpp"
#include "vantor/vst3-host/vst3_instance.hpp"

// The page shows the failures below in the user's language by matching their Japanese text, whole
// or up to its colon (frontend/src/shared/i18n/backendError.ts): a change of wording needs the same change there.

namespace vantor::vst3_host {
namespace {

constexpr log::Target kLog{"audio_engine::pipeline"};
constexpr log::Target kChainLog{"vst3_host::chain"};

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return text;
}

Status refuse_shell(const PluginRequest& request) {
    std::string path = lower(request.path.string());
    bool shell = path.find("waveshell") != std::string::npos;
    if (request.target == ChainTarget::Insert) {
        if (shell || path.find("studiorack") != std::string::npos) {
            return fail_text("Wavesプラグインは現在サポートされていません。");
        }
    } else if (shell) {
        return fail_text(
            "Direct loading of WaveShell plugins is not supported. Please load the plugin through Waves StudioRack.");
    }
    return ok();
}

}  // namespace

PluginFormat parse_plugin_format(const std::optional<std::string>& text) {
    return text && (*text == "vst2" || *text == "Vst2") ? PluginFormat::Vst2 : PluginFormat::Vst3;
}

Status vet_plugin(const std::filesystem::path& executable, const PluginRequest& request, ProbeLimits limits,
                  ProbeSetup setup) {
    if (auto refused = refuse_shell(request); !refused) return refused;
    // A plug-in whose code was running when the program died would end the show again at every
    // start: a saved chain does not bring it back; the user's own add does, and forgives it.
    if (ended_last_run(request.path)) {
        if (request.restoring) {
            kLog.warn("Not restored: the program ended inside this plugin when it last ran: {}", request.path.string());
            return fail_text(std::string(kEndedLastRun));
        }
        kLog.info("Loading again at the user's request a plugin the program ended inside: {}", request.path.string());
        forgive_plugin_that_ended_last_run();
    }
    bool vst2 = request.format == PluginFormat::Vst2;
    // Only a file is a plug-in: an empty path would open the program itself, whose own `main`
    // then passes for a VST2 entry point, and a folder, pipe or device is no library. Nothing is
    // opened before this holds; a path that names nothing is left to the probe's load to report.
    std::error_code error;
    auto module = std::filesystem::status(probe_module_path(request.path, vst2 ? "vst2" : "vst3"), error);
    if (request.path.empty() || (std::filesystem::exists(module) && !std::filesystem::is_regular_file(module))) {
        kLog.warn("Not a plugin file: '{}'", request.path.string());
        return fail("プラグインのファイルが見つからないため、読み込みを中止しました: {}", request.path.string());
    }
    if (request.target == ChainTarget::Insert) {
        kLog.info("Loading plugin: {} (format: {})", request.path.string(), vst2 ? "Vst2" : "Vst3");
    }
    ProbeOutcome outcome = run_probe(executable, request.path, vst2 ? "vst2" : "vst3", limits, setup);
    if (const auto* failed = std::get_if<ProbeFailed>(&outcome)) {
        return fail("プラグインの事前チェックに失敗したため、読み込みを中止しました: {}", failed->reason);
    }
    if (std::holds_alternative<ProbeCrashed>(outcome)) {
        kLog.warn("Plugin crashed during probe: {}", request.path.string());
        return fail_text(
            "プラグインの事前チェック中にクラッシュしたため、読み込みを中止しました。"
            "このプラグインは互換性がない可能性があります。");
    }
    if (std::holds_alternative<ProbeTimedOut>(outcome)) {
        // Also while a saved chain is restored: loaded anyway, a plug-in that hangs would hold
        // the add, and the audio state with it, at every start.
        if (request.restoring) {
            kLog.warn("Probe timed out during session restore, plugin skipped: {}", request.path.string());
        }
        return fail_text("プラグインが応答しないため読み込みを中止しました。");
    }
    if (std::holds_alternative<ProbeNotRun>(outcome)) {
        return fail_text(
            "プラグインの事前チェックを実行できなかったため、読み込みを中止しました。プログラムを再起動してください。");
    }
    if (request.target == ChainTarget::Insert)
        kLog.info("Probe OK, loading in main process: {}", request.path.string());
    return ok();
}

Result<LoadedPlugin> load_plugin(const PluginRequest& request, ProcessorSetup setup) {
    // A plug-in that throws out of its own code while loading costs the add, not the audio
    // state, whose lock it would otherwise poison for the rest of the run.
    constexpr std::string_view kLoadCrash =
        "このプラグインの読み込みに失敗しました "
        "(読み込み中にクラッシュを検出)。このプラグインは互換性がない可能性があります。";
    constexpr std::string_view kSetupCrash =
        "このプラグインの初期化に失敗しました "
        "(初期化中にクラッシュを検出)。このプラグインは互換性がない可能性があります。";
    const std::string_view chain = request.target == ChainTarget::Send1   ? " (send chain)"
                                   : request.target == ChainTarget::Send2 ? " (send2 chain)"
                                                                          : "";
    const std::string path = request.path.string();
    if (request.format == PluginFormat::Vst2) {
        try {
            auto instance = Vst2Instance::load(request.path);
            if (!instance) return fail("このプラグインの読み込みに失敗しました: {}", instance.error().message);
            if (auto prepared = (*instance)->prepare(setup.sample_rate, setup.max_block_frames); !prepared)
                return tl::unexpected(prepared.error());
            return LoadedPlugin{std::move(*instance)};
        } catch (...) {
            kLog.error("VST2 load panicked{}: {}", chain, path);
            return fail_text(std::string(kLoadCrash));
        }
    }
    Result<std::shared_ptr<Vst3Module>> module = fail_text("");
    try {
        module = load_vst3_module(request.path);
    } catch (...) {
        kLog.error("VST3 load panicked{}: {}", chain, path);
        return fail_text(std::string(kLoadCrash));
    }
    if (!module) return fail("このプラグインの読み込みに失敗しました: {}", module.error().message);
    if ((*module)->classes.empty()) return fail_text("No audio classes in plugin");
    try {
        auto instance = make_vst3_instance(*module, setup.sample_rate, setup.max_block_frames);
        if (!instance) return fail("このプラグインの初期化に失敗しました: {}", instance.error().message);
        return LoadedPlugin{std::move(*instance)};
    } catch (...) {
        kLog.error("VST3 instance creation panicked{}: {}", chain, path);
        return fail_text(std::string(kSetupCrash));
    }
}

Result<AdmittedPlugin> admit_plugin(Guarded<EffectChain>& chain, const PluginRequest& request) {
    const bool replaces = request.target != ChainTarget::Insert;
    auto setup = chain.with([&](EffectChain& c) { return replaces ? c.setup() : c.reserve_slot(); });
    if (!setup) return tl::unexpected(setup.error());
    auto loaded = load_plugin(request, *setup);
    if (!loaded) return tl::unexpected(loaded.error());

    PreparedSlot slot{std::move(loaded->processor), request.path.string(), *setup, {}};
    slot.replaced.reserve(1);  // a send's plug-in, or a held place the new slot takes
    const std::string name(slot.processor->display_name()), format(slot.processor->format_name());
    std::uint64_t id = 0;
    auto index = chain.with([&](EffectChain& c) -> Result<std::size_t> {
        auto at = replaces ? c.replace_all(slot) : c.append(slot);
        if (at) id = c.slot_id(*at).value_or(0);
        return at;
    });
    // What failed to go in is torn down here, with the lock free.
    if (!index) return tl::unexpected(index.error());
    for (std::size_t at = 0; at < slot.replaced.size(); ++at) {
        const SlotProcessor& gone = *slot.replaced[at].processor;
        kChainLog.info("Removed {} plugin from chain slot {}: {}", gone.format_name(), at, gone.display_name());
    }
    kChainLog.info("Added {} plugin to chain slot {}: {}", format, *index, name);
    return AdmittedPlugin{*index, id, std::move(slot.replaced)};
}

}  // namespace vantor::vst3_host
