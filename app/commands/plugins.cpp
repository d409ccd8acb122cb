// Plug-in commands: scan, adding, removing and bypassing plug-ins in the three chains, their
// editor windows, and the sweep that adds and removes every installed one.
// An add vets the plug-in on its task's thread and loads and sets it up on the plug-in thread,
// with no lock held: the window, the meters and every other command go on meanwhile, and the
// chain's lock is taken only to swap the ready slot in. A removal takes the slot out at once and
// closes its editor here; the plug-in is switched off and unloaded on the plug-in thread. Editors
// are shown and closed on the main thread.

#include <fmt/format.h>

#include <chrono>
#include <future>
#include <thread>

#include "commands/pipeline.hpp"
#include "commands/plugin_scan.hpp"
#include "vantor/base/guarded.hpp"
#include "vantor/base/log.hpp"
#include "vantor/process/environment.hpp"
#include "vantor/vst3-host/add_policy.hpp"
#include "vantor/vst3-host/held_plugin.hpp"
#include "vantor/vst3-host/plugin_fault.hpp"

namespace vantor::commands {
namespace {

using audio_engine::AudioPipeline;
using vst3_host::ChainTarget;

/// The maker of a bundle whose information names none, from its factory in a child copy of the
/// program: no plug-in code runs in this one. Nothing is asked without the program's own path.
vst3_host::VendorReader factory_vendor() {
    auto executable = process::executable_path();
    if (!executable) return {};
    return [executable = *executable](const std::filesystem::path& bundle) {
        return vst3_host::read_factory_vendor(executable, bundle);
    };
}

Result<json::Value> scan(Context& context, const Arguments&) {
    return scan_within(context.runtime, kScanLimit, [] { return vst3_host::scan_plugins(factory_vendor()); });
}

/// What the probe sets a plug-in up for: the rate and largest block the chains run at, which
/// follow the pipeline's configuration (a block of 0 leaves the chains at 1024 frames).
vst3_host::ProbeSetup probe_setup(const AudioPipeline& p) {
    const audio_engine::AudioConfig& config = p.config();
    return {config.sample_rate, config.buffer_size != 0 ? config.buffer_size : 1024};
}

/// The probe, with no lock held: meters and other commands go on while a plug-in is vetted.
/// Without the program's own path no child can run, and the add is refused.
Status vet(Context& context, vst3_host::PluginRequest& request) {
    std::error_code error;
    if (auto absolute = std::filesystem::absolute(request.path, error); !error) request.path = absolute;
    auto setup = context.states.audio().with([](AudioPipeline& p) { return probe_setup(p); });
    if (!setup) return tl::unexpected(setup.error());
    auto executable = process::executable_path();
    return vst3_host::vet_plugin(executable.value_or(std::filesystem::path{}), request, context.states.probe_limits,
                                 *setup);
}

/// Runs `job` on the main thread's loop, where plug-ins are set up, shown and torn down, and
/// waits for it; nullopt when this front has no main loop. An exception in the job reaches the
/// caller.
template <class Job>
auto on_main_loop(Context& context, Job job) -> std::optional<decltype(job())> {
    using Answer = decltype(job());
    auto promise = std::make_shared<std::promise<Answer>>();
    auto answer = promise->get_future();
    bool posted = context.app.post_to_main([promise, job] {
        try {
            promise->set_value(job());
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    if (!posted) return std::nullopt;
    // A job still queued when the window's loop ends never runs: the command gives up then.
    while (answer.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        if (!context.app.has_main_loop()) throw std::runtime_error("The window closed before the plug-in was set up");
    }
    return answer.get();
}

/// As `on_main_loop`, running the job inline where there is no main loop.
template <class Job>
auto on_main_thread(Context& context, Job job) -> decltype(job()) {
    if (auto answer = on_main_loop(context, job)) return std::move(*answer);
    return job();
}

/// Closes the editors of slots that left a chain, on the main thread, where they live: after any
/// opening that is showing one there now.
void close_editors(Context& context, std::vector<vst3_host::ChainSlot>& slots) {
    if (slots.empty()) return;
    on_main_thread(context, [&slots] {
        for (auto& slot : slots) slot.processor->close_editor();
        return true;
    });
}

/// Loads the vetted plug-in on the plug-in thread and swaps it into the chain; the slots a send
/// gave up are closed and torn down without being waited for.
Result<vst3_host::AdmittedPlugin> admit(Context& context, const vst3_host::PluginRequest& request) {
    auto chain = context.states.audio().with([&](AudioPipeline& p) { return p.chain(request.target); });
    if (!chain) return tl::unexpected(chain.error());
    auto admitted = context.states.plugin_thread().run([&] { return vst3_host::admit_plugin(**chain, request); });
    if (!admitted) return admitted;
    close_editors(context, admitted->replaced);
    context.states.plugin_thread().retire(std::move(admitted->replaced));
    return admitted;
}

/// Keeps the place of a saved plug-in that the program ended inside when it last ran: bypassed and
/// not loaded, shown in its chain and saved with it, until the singer removes it or adds it again.
void hold(Context& context, const vst3_host::PluginRequest& request) {
    auto chain = context.states.audio().with([&](AudioPipeline& p) { return p.chain(request.target); });
    if (!chain) return;
    auto held = vst3_host::make_held_plugin(request.path.string(), request.format);
    auto replaced = (*chain)->with([&](vst3_host::EffectChain& c) {
        return c.hold(std::move(held), request.path.string(), request.target != ChainTarget::Insert);
    });
    if (!replaced) return;
    close_editors(context, *replaced);
    context.states.plugin_thread().retire(std::move(*replaced));
}

template <ChainTarget target>
Result<json::Value> add(Context& context, const Arguments& args) {
    const vst3_host::PluginFormat format = vst3_host::parse_plugin_format(args.optional_text("format"));
    vst3_host::PluginRequest request{args.text("path"), format, args.optional_boolean("fromRestore").value_or(false),
                                     target};
    if (auto vetted = vet(context, request); !vetted) {
        if (request.restoring && vst3_host::ended_last_run(request.path)) hold(context, request);
        return tl::unexpected(vetted.error());
    }
    auto admitted = admit(context, request);
    if (!admitted) return tl::unexpected(admitted.error());
    return json::Value(admitted->index);
}

/// A plug-in that the sweep took out again, and how the audio ran while it was in.
struct SweptSlot {
    std::string status;
    std::vector<vst3_host::ChainSlot> slots;
};

/// One line per scanned plug-in: each goes the way of a user's addition to the insert chain and
/// comes out again at once, found by its slot's id, so that commands in between may edit the
/// chain. The scan has the page's time limit.
Result<json::Value> test_all(Context& context, const Arguments&) {
    constexpr log::Target kLog = log::kCommands;
    auto scanned = scan_list_within(context.runtime, kScanLimit, [] { return vst3_host::scan_plugins(); });
    if (!scanned) return tl::unexpected(scanned.error());
    const auto& found = *scanned;
    kLog.info("=== VST Plugin Auto-Test: {} plugins found ===", found.size());
    json::Array lines;
    for (const auto& plugin : found) {
        std::string format = plugin.format == vst3_host::PluginFormat::Vst3 ? "Vst3" : "Vst2";
        vst3_host::PluginRequest request{plugin.path, plugin.format};
        Result<std::string> line = vet(context, request).and_then([&]() -> Result<std::string> {
            auto admitted = admit(context, request);
            if (!admitted) return tl::unexpected(admitted.error());
            auto removed = context.states.audio().with([&](AudioPipeline& p) -> Result<SweptSlot> {
                SweptSlot taken{p.running() ? "OK" : "OK (audio stopped?)", {}};
                auto slot = p.insert_chain()->with([&](vst3_host::EffectChain& c) -> Result<vst3_host::ChainSlot> {
                    auto index = c.slot_index(admitted->id);
                    if (!index) return fail_text("the slot was removed by another command");
                    return c.remove(*index);
                });
                if (!slot) return tl::unexpected(slot.error());
                taken.slots.push_back(std::move(*slot));
                return taken;
            });
            if (!removed && removed.error().message == kPoisonedLock) return tl::unexpected(removed.error());
            if (!removed) {
                kLog.warn("[TEST] UNLOAD_FAIL [{}]: {} — {}", format, plugin.name, removed.error().message);
                return fmt::format("UNLOAD_FAIL: {} [{}] — {}", plugin.name, format, removed.error().message);
            }
            close_editors(context, removed->slots);
            context.states.plugin_thread().retire(std::move(removed->slots));
            kLog.info("[TEST] {} [{}]: {} → loaded at index {} → unloaded", removed->status, format, plugin.name,
                      admitted->index);
            return fmt::format("{}: {} [{}]", removed->status, plugin.name, format);
        });
        if (!line && line.error().message == kPoisonedLock) return tl::unexpected(line.error());
        if (!line) {
            kLog.warn("[TEST] LOAD_FAIL [{}]: {} — {}", format, plugin.name, line.error().message);
            line = fmt::format("LOAD_FAIL: {} [{}] — {}", plugin.name, format, line.error().message);
        }
        lines.emplace_back(std::move(*line));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    kLog.info("=== VST Plugin Auto-Test Complete: {} results ===", lines.size());
    return json::Value(std::move(lines));
}

template <ChainTarget target>
Result<json::Value> remove(Context& context, const Arguments& args) {
    auto removed = context.states.audio().with([&](AudioPipeline& p) {
        return p.chain(target)->with(
            [&](vst3_host::EffectChain& chain) { return chain.remove(args.unsigned_integer("index")); });
    });
    if (!removed) return tl::unexpected(removed.error());
    std::vector<vst3_host::ChainSlot> slots;
    slots.push_back(std::move(*removed));
    retire_slots(context, std::move(slots));
    return json::Value(nullptr);
}

template <ChainTarget target>
Result<json::Value> bypass(Context& context, const Arguments& args) {
    return on_pipeline(context, [&](AudioPipeline& p) -> Result<json::Value> {
        return p.chain(target)->with([&](vst3_host::EffectChain& chain) -> Result<json::Value> {
            auto set = chain.set_slot_bypass(args.unsigned_integer("index"), args.boolean("bypass"));
            if (!set) return tl::unexpected(set.error());
            return json::Value(nullptr);
        });
    });
}

/// Opens the slot's editor. The slot is named by index here and found by its id on the main
/// thread, which checks it again, makes the window and keeps it in the slot in one job under
/// the audio state's lock: a removal or a move in between cannot hand the window to another
/// slot, and two overlapping openings cannot both show one.
template <ChainTarget target>
Result<json::Value> open_editor(Context& context, const Arguments& args) {
    const std::size_t index = args.unsigned_integer("index");
    auto id = context.states.audio().with([&](AudioPipeline& p) {
        return p.chain(target)->with([&](vst3_host::EffectChain& c) { return c.editor_target(index); });
    });
    if (!id) return tl::unexpected(id.error());
    auto opened = on_main_loop(context, [&context, id = *id, index] {
        return context.states.audio().with(
            [&](AudioPipeline& p) -> Status { return vst3_host::open_slot_editor(*p.chain(target), id, index); });
    });
    if (!opened) return fail_text("run_on_main_thread: this front has no main loop to show a window on");
    if (!*opened) return tl::unexpected(opened->error());
    return json::Value(nullptr);
}

/// Closes the slot's editor at once; a slot without one, a built-in slot and an index past the
/// end answer null all the same. The audio state's lock keeps the slot in place meanwhile.
template <ChainTarget target>
Result<json::Value> close_editor(Context& context, const Arguments& args) {
    return on_pipeline(context, [&](AudioPipeline& p) -> Result<json::Value> {
        vst3_host::close_slot_editor(*p.chain(target), args.unsigned_integer("index"));
        return json::Value(nullptr);
    });
}

}  // namespace

void retire_slots(Context& context, std::vector<vst3_host::ChainSlot> slots) {
    for (auto& slot : slots) slot.processor->close_editor();
    context.states.plugin_thread().retire(std::move(slots));
}

void bind_plugin_commands(HandlerTable& table) {
    table.bind("scan_vst3_plugins", scan);
    table.bind("test_all_plugins", test_all);
    table.bind("add_vst3_plugin", add<ChainTarget::Insert>);
    table.bind("add_send_plugin", add<ChainTarget::Send1>);
    table.bind("add_send2_plugin", add<ChainTarget::Send2>);
    table.bind("remove_vst3_plugin", remove<ChainTarget::Insert>);
    table.bind("remove_send_plugin", remove<ChainTarget::Send1>);
    table.bind("remove_send2_plugin", remove<ChainTarget::Send2>);
    table.bind("set_plugin_bypass", bypass<ChainTarget::Insert>);
    table.bind("set_send_plugin_bypass", bypass<ChainTarget::Send1>);
    table.bind("open_plugin_editor", open_editor<ChainTarget::Insert>);
    table.bind("open_send_plugin_editor", open_editor<ChainTarget::Send1>);
    table.bind("open_send2_plugin_editor", open_editor<ChainTarget::Send2>);
    table.bind("close_plugin_editor", close_editor<ChainTarget::Insert>);
    table.bind("close_send_plugin_editor", close_editor<ChainTarget::Send1>);
    table.bind("close_send2_plugin_editor", close_editor<ChainTarget::Send2>);
}

}  // namespace vantor::commands
