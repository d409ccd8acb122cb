// The reverb's commands. The reverb takes send 1 for itself: its add empties the chain first, so
// a second add replaces the reverb by a new one in its defaults.

#include "commands/builtin.hpp"

namespace vantor::commands {
namespace {

using builtin::given;
using K = audio_engine::builtin::VelourVerb;

void apply(velour_verb::VelourVerbShared& r, const Arguments& args) {
    given(args.optional_text("mode"),
          [&](const std::string& v) { r.set_mode(velour_verb::parse_velour_verb_mode(v)); });
    given(args.optional_text("color"),
          [&](const std::string& v) { r.set_color(velour_verb::parse_velour_verb_color(v)); });
    given(args.optional_f32("preDelayMs"), [&](float v) { r.set_pre_delay_ms(v); });
    given(args.optional_f32("size"), [&](float v) { r.set_size(v); });
    given(args.optional_f32("decay"), [&](float v) { r.set_decay(v); });
    given(args.optional_f32("bassFreq"), [&](float v) { r.set_bass_freq(v); });
    given(args.optional_f32("bassMult"), [&](float v) { r.set_bass_mult(v); });
    given(args.optional_f32("highFreq"), [&](float v) { r.set_high_freq(v); });
    given(args.optional_f32("highMult"), [&](float v) { r.set_high_mult(v); });
    given(args.optional_f32("modDepth"), [&](float v) { r.set_mod_depth(v); });
    given(args.optional_f32("modRate"), [&](float v) { r.set_mod_rate(v); });
    given(args.optional_f32("diffusion"), [&](float v) { r.set_diffusion(v); });
    given(args.optional_f32("attack"), [&](float v) { r.set_attack(v); });
    given(args.optional_f32("mix"), [&](float v) { r.set_mix(v); });
    given(args.optional_boolean("bypass"), [&](bool v) { r.set_bypass(v); });
}

Status check(const Arguments& args) {
    namespace vv = velour_verb;
    if (auto mode = builtin::check_choice(args, "mode", vv::parameters::mode); !mode) return mode;
    // The colour's other spellings are not offered, only taken.
    auto color = args.optional_text("color");
    if (color && !vv::find_velour_verb_color(*color))
        return builtin::check_choice(args, "color", vv::parameters::color);
    return ok();
}

/// Whatever send 1 held goes first: a plug-in there is closed and torn down as a removal does.
Result<json::Value> add_to_send(Context& context, const Arguments&) {
    std::vector<vst3_host::ChainSlot> cleared;
    auto answer = on_pipeline(context, [&](audio_engine::AudioPipeline& p) -> Result<json::Value> {
        auto added = p.chain_of<K>()->with([&](vst3_host::EffectChain& chain) {
            cleared = audio_engine::builtin::empty_chain(
                chain, "[send1] failed to clear existing plugin before add_velour_verb");
            return audio_engine::builtin::add_to<K>(chain, p.builtins());
        });
        if (!added) return tl::unexpected(added.error());
        return json::Value();
    });
    retire_slots(context, std::move(cleared));
    return answer;
}

}  // namespace

void bind_velour_verb_commands(HandlerTable& table) {
    table.bind("velour_verb_add_to_send", add_to_send);
    table.bind("velour_verb_remove_from_send", builtin::remove<K>);
    table.bind("velour_verb_in_send", builtin::in_chain<K>);
    table.bind("velour_verb_get_state", builtin::state<K>);
    table.bind("velour_verb_set_params", builtin::update<K, apply, check>);
}

}  // namespace vantor::commands
