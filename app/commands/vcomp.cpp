// The compressor's commands.

#include "commands/builtin.hpp"

namespace vantor::commands {
namespace {

using builtin::given;

void apply(vcomp::VCompShared& c, const Arguments& args) {
    given(args.optional_f32("thresholdDb"), [&](float v) { c.set_threshold_db(v); });
    given(args.optional_f32("ratio"), [&](float v) { c.set_ratio(v); });
    given(args.optional_f32("attackMs"), [&](float v) { c.set_attack_ms(v); });
    given(args.optional_f32("releaseMs"), [&](float v) { c.set_release_ms(v); });
    given(args.optional_f32("outputGainDb"), [&](float v) { c.set_output_gain_db(v); });
    given(args.optional_boolean("bypass"), [&](bool v) { c.bypass.store(v); });
    given(args.optional_boolean("releaseManual"), [&](bool v) { c.release_manual.store(v); });
    given(args.optional_boolean("charPunchy"), [&](bool v) { c.char_punchy.store(v); });
    given(args.optional_boolean("charWarm"), [&](bool v) { c.char_warm.store(v); });
}

}  // namespace

void bind_vcomp_commands(HandlerTable& table) {
    using K = audio_engine::builtin::VComp;
    builtin::bind_family<K>(table, "vcomp_add_to_chain", "vcomp_remove_from_chain", "vcomp_in_chain",
                            "vcomp_get_state");
    table.bind("vcomp_set_params", builtin::update<K, apply>);
}

}  // namespace vantor::commands
