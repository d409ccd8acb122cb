// The noise gate's commands: the family's five, learning, the state file and the presets. A
// learned profile is written to the state file by the first state read that sees the learn
// ended, so it survives the run even when no setting changes afterwards.

#include "commands/builtin_files.hpp"
#include "vantor/quincegate/quincegate_files.hpp"

namespace vantor::commands {
namespace {

namespace qg = quincegate;
using builtin::given;
using K = audio_engine::builtin::QuinceGate;
using audio_engine::AudioPipeline;
// The gate's lines are logged under the pipeline's target, not under the commands' target that the
// plug-in scan uses.
constexpr log::Target kLog{"audio_engine::pipeline"};

// Carries a partial update into the gate's shared settings: each argument is optional and handled
// by itself, so a call with only `reductionDb` is a change of that one value. The bypass flag is
// stored directly, while the other settings go through the gate's setters.
void apply(qg::QuinceGateShared& g, const Arguments& args) {
    given(args.optional_boolean("bypass"), [&](bool v) { g.bypass.store(v); });
    given(args.optional_f32("masterThresholdDb"), [&](float v) { g.set_master_threshold_db(v); });
    given(args.optional_f32("reductionDb"), [&](float v) { g.set_reduction_db(v); });
    given(args.optional_f32("attackMs"), [&](float v) { g.set_attack_ms(v); });
    given(args.optional_f32("releaseMs"), [&](float v) { g.set_release_ms(v); });
    given(args.optional_f32("sensitivity"), [&](float v) { g.set_sensitivity(v); });
    // The two modes arrive as texts and are set as flags, with opposite fallbacks: any noise mode
    // but "manual" gives true, and any optimise mode but "music" gives false. A text outside the
    // known choices would therefore still select something here, which is why `check` is bound to
    // the same command.
    given(args.optional_text("noiseMode"), [&](const std::string& v) { g.set_noise_mode(v != "manual"); });
    given(args.optional_text("optimizeMode"), [&](const std::string& v) { g.set_optimize_mode(v == "music"); });
}

// Holds the two texts to the choices the gate's parameters list. The noise mode comes first and
// its error is returned at once, so when both texts are wrong the answer speaks of `noiseMode`
// alone; `optimizeMode` is looked at only after the first has passed.
Status check(const Arguments& args) {
    auto noise = builtin::check_choice(args, "noiseMode", qg::parameters::noise_mode);
    return noise ? builtin::check_choice(args, "optimizeMode", qg::parameters::optimize_mode) : noise;
}

// What the shared file commands need to know of this gate, given as a type: the functions that
// save, list, find and delete, and the texts for a missing gate or preset. The shared templates
// take it as a parameter, both when `bind_files` binds the commands and when `state` saves a
// learned profile, so both use the same save function.
struct Files {
    using Kind = K;
    static constexpr std::string_view absent_for_state = "QuinceGate not in chain";
    static constexpr std::string_view absent_for_preset = absent_for_state;
    static std::string not_found(std::string_view name) { return fmt::format("Preset not found: {}", name); }
    static constexpr auto save_state = qg::save_quincegate_state;
    static constexpr auto list = qg::load_quincegate_presets;
    static constexpr auto find = qg::find_quincegate_preset;
    static constexpr auto save_preset = qg::save_quincegate_preset;
    static constexpr auto delete_preset = qg::delete_quincegate_preset;
};

// Puts the gate into its chain and hands the shared `add` a callback that brings back the settings
// of the state file. All of it runs inside one `on_pipeline` call, so the chain, the saved count
// and the restored settings are dealt with together.
Result<json::Value> add(Context& context, const Arguments&) {
    return on_pipeline(context, [](AudioPipeline& p) -> Result<json::Value> {
        auto restore = [&](qg::QuinceGateShared& g) {
            // Starts the saved count afresh, because `state` compares it with the gate's own count
            // of captured profiles. With 2 left over from an earlier gate, a new one that has
            // captured 0 would look different and have its state written although nothing had been
            // learned.
            p.builtins().gate_profiles_saved = 0;
            // Without a state to load, the gate keeps the settings it was made with, and the add
            // goes on just the same.
            if (auto saved = qg::load_quincegate_state(app::app_data_dir())) {
                g.apply_preset_data(*saved);
                kLog.info("[QuinceGate] Restored previous state from disk");
            }
        };
        if (auto added = audio_engine::builtin::add<K>(p.chain_of<K>(), p.builtins(), restore); !added) {
            return tl::unexpected(added.error());
        }
        return json::Value();
    });
}

Result<json::Value> in_chain(Context& context, const Arguments& args) {
    // Once the audio state is poisoned the question is answered with a plain false instead of an
    // error; otherwise the shared version decides.
    if (context.states.audio().poisoned()) return json::Value(false);
    return builtin::in_chain<K>(context, args);
}

// Answers the gate's snapshot and, on the way, notices a finished learn. This read has a side
// effect: it compares two counts and may write the state file, so a learned profile is stored here
// only if something asks for the state after the learn has ended.
Result<json::Value> state(Context& context, const Arguments&) {
    return on_pipeline(context, [](AudioPipeline& p) -> Result<json::Value> {
        auto shared = p.builtins().get<K>();
        // Without a gate in the chain the answer is an empty value, not an error, and nothing is
        // saved.
        if (!shared) return json::Value();
        // Loaded once, so that the count compared is also the count recorded. With 0 saved and 1
        // captured, this read saves and records 1, and the next one finds them equal and skips the
        // file. A capture that lands after this load differs again at the next read.
        const auto captured = shared->profiles_captured.load();
        if (captured != p.builtins().gate_profiles_saved) {
            // Recorded before the save and whatever becomes of it: a save that fails gives one
            // attempt and one warning for that capture, not a new one at every read of the state.
            p.builtins().gate_profiles_saved = captured;
            if (auto saved = builtin::save_state<Files>(p); saved) {
                kLog.info("[QuinceGate] Learn finished; profile saved");
            } else {
                // A failed save is only logged; the caller still gets the state, since the learned
                // profile is in use in the running gate either way.
                kLog.warn("[QuinceGate] Learn finished; saving the profile failed: {}", saved.error().message);
            }
        }
        return records::effect_state(shared->snapshot());
    });
}

// One body for the gate's actions that take no argument, with the member function chosen at
// compile time. Its type fixes the shape: only a `void` member without parameters that is declared
// `noexcept` fits. Without a gate in the chain nothing is called, and the answer is the same empty
// value as after a call.
template <void (qg::QuinceGateShared::*action)() noexcept>
Result<json::Value> on_gate(Context& context, const Arguments&) {
    return on_pipeline(context, [](AudioPipeline& p) -> Result<json::Value> {
        if (auto shared = p.builtins().get<K>()) ((*shared).*action)();
        return json::Value();
    });
}

// Only begins a learn and adds the log line; nothing here waits for the profile or saves it. That
// falls to `state`, which finds the raised capture count on a later read.
Result<json::Value> start_learn(Context& context, const Arguments& args) {
    kLog.info("[QuinceGate] Learn started");
    return on_gate<&qg::QuinceGateShared::start_learning>(context, args);
}

}  // namespace

// Binds the page's command names to their handlers. `remove` is the shared one as it stands, while
// `in_chain` is the wrapper above with its answer for a poisoned state.
void bind_quince_gate_commands(HandlerTable& table) {
    table.bind("quince_gate_add_to_chain", add);
    table.bind("quince_gate_remove_from_chain", builtin::remove<K>);
    table.bind("quince_gate_in_chain", in_chain);
    table.bind("quince_gate_get_state", state);
    // `apply` and `check` go in as template arguments, so the shared update is built for this
    // gate; a new setting needs its line in `apply` and, if it is a text with fixed choices, one
    // in `check`.
    table.bind("quince_gate_set_params", builtin::update<K, apply, check>);
    table.bind("quince_gate_start_learn", start_learn);
    table.bind("quince_gate_clear_profile", on_gate<&qg::QuinceGateShared::clear_profile>);
    // Adds the commands for the state file and the presets, built from the members of `Files` and
    // given this prefix.
    builtin::bind_files<Files>(table, "quince_gate");
}

}  // namespace vantor::commands
